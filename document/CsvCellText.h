// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The cell being read as a refusal shows it: its first bytes as they stand, the line it
// began on, whether it was quoted, and the first byte of its text that is not a blank
// (which tells a cell that begins like a number).
class CCsvCellText {
public:
    // A cell beginning on line with the byte first (a quote begins none of its text).
    void Begin(std::int64_t line, unsigned char first)
    {
        m_line = line;
        m_length = 0;
        m_trimmed = 0;
        m_quoted = false;
        m_firstContent = first == '"' ? 0 : first;
    }
    void MarkQuoted() { m_quoted = true; }
    // The next byte as it stands; content is false for a blank that may end the cell.
    void Show(unsigned char c, bool content)
    {
        if (m_length < kShown)
            m_text[m_length] = char(c);
        ++m_length;
        if (content)
            m_trimmed = m_length;
    }
    // The next byte of the cell's text, within quotes or not.
    void Note(unsigned char c)
    {
        if (m_firstContent == 0 && c != ' ' && c != '\t')
            m_firstContent = c;
    }

    std::int64_t Line() const { return m_line; }
    bool Quoted() const { return m_quoted; }
    unsigned char FirstContent() const { return m_firstContent; }
    // The cell as far as it was kept, in quotes unless it had its own: bytes that are not
    // printable ASCII as \xNN, a longer cell cut with "...".
    std::string Shown() const;

private:
    static constexpr std::size_t kShown = 24;
    std::array<char, kShown> m_text{};
    std::size_t m_length = 0;   // bytes of the cell as it stands
    std::size_t m_trimmed = 0;  // the same less blanks at its end
    std::int64_t m_line = 1;
    bool m_quoted = false;
    unsigned char m_firstContent = 0;  // 0 until a byte that is not a blank
};
