// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The separator of a text's cells as its lines tell it: a "sep=X" first line names it;
// otherwise the first line (not a comment) with a tab, semicolon or comma outside quotes
// gives the one it holds most often (CCsvPrelude says which). Until one is told, a line
// that may tell it is held whole, up to kHeld bytes, before its cells are read.
class CCsvSeparator {
public:
    static constexpr std::size_t kHeld = 64 * 1024;

    // The separator told (' ' for runs of blanks), or 0 while none is.
    char Told() const { return m_separator; }
    void Take(char separator) { m_separator = separator; }

    // At the start of a line (line from 1) whose bytes begin at data: whether it is to be
    // held, as Hold then does. No line is once a separator is told, nor one that ends
    // within the bytes with no quote and no byte that tells a separator (it would be read
    // unchanged), nor any after the first when blanksFixed says no line tells one.
    bool Holds(const char* data, std::size_t size, std::int64_t line, bool blanksFixed);
    bool Holding() const { return m_holding; }
    // Holds the line's bytes up to its end outside quotes; returns the bytes taken, with
    // complete true once the line (or kHeld bytes of it) is held.
    std::size_t Hold(const char* data, std::size_t size, bool& complete);
    // The line held, which then counts as looked at until LineEnded.
    std::string Release();
    void LineEnded() { m_looked = false; }

private:
    char m_separator = 0;
    bool m_holding = false;
    bool m_looked = false;  // this line was held or needs no holding
    bool m_quoted = false;
    std::string m_held;
};
