// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/CsvCellText.h"
#include "document/CsvLayout.h"
#include "document/CsvNumber.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Splits a text into lines and the lines into cells, as its pieces come: quotes (a
// separator or a line end inside them belongs to the cell, "" is one quote), blanks
// around a cell, comment lines ('#' followed by a blank, another '#' or the line end),
// line ends LF, CRLF and CR (the first one told to the layout). It keeps no more of a
// cell than its number (CCsvNumber) and its first bytes for a refusal (CCsvCellText),
// and of a line no more than its counts, unless it is asked to keep the line's text
// while it may be a header.
//
// Split stops at each event: a filled cell ended (its number then read), a line ended.
class CCsvLineSplitter {
public:
    enum class Event : std::uint8_t {
        none,      // the bytes were taken, or stopped after a CRLF's LF: a line is to begin
        cell,      // a cell that held something ended: Cells() is its place
        lastCell,  // the same, and with it its line, which EndLine then ends
        line       // a line ended: Ended() tells of it
    };
    // The line that ended, as an event tells it.
    struct EndedLine {
        std::int64_t line = 0;  // the line it began on
        int filled = 0;         // the last cell that held something, or 0
        int cells = 0;          // its cells, empty ones included
        int gap = 0;            // the first empty cell that a filled one followed, or 0
        bool comment = false;
    };

    explicit CCsvLineSplitter(CCsvLayout& layout) : m_layout(layout) {}

    // Reads from data up to the next event or the end of the bytes; taken says how many
    // bytes it took.
    Event Split(const char* data, std::size_t size, std::size_t& taken);
    // Ends the line in progress as its line end would, at the text's end: lastCell when a
    // cell was open, else line.
    Event CloseLine();
    // Ends the line after a lastCell event, which Ended() then tells of.
    void EndLine() { endLine(false); }
    // At the text's end: a quote that may have closed a quoted cell closes it; true when
    // a quoted cell is left open.
    bool EndQuotes();

    // The byte that splits cells: a separator, 0 for runs of blanks, '\n' for none.
    unsigned char Splitter() const { return m_splitter; }
    void SetSplitter(unsigned char splitter) { m_splitter = splitter; }
    bool DecimalComma() const { return m_decimalComma; }
    void SetDecimalComma(bool decimalComma) { m_decimalComma = decimalComma; }
    // Keeps the line's text as it stands (up to kHeld bytes) while keep holds, and the
    // text of a comment line.
    void Keep(bool keep) { m_keep = keep; }
    // Makes the rest of the line one to skip (the sep= line).
    void SkipLine() { m_state = State::skipLine; }
    // Tells the first line end's kind from the byte after its CR, which a caller that
    // takes bytes itself shows first.
    void SeeNext(unsigned char c)
    {
        if (m_crPending) {
            m_crPending = false;
            m_layout.lineEnd = c == '\n' ? CCsvLayout::LineEnd::crlf : CCsvLayout::LineEnd::cr;
        }
    }
    // At the text's end: a CR that ended the first line was the whole line end.
    void EndLineEnd()
    {
        if (m_crPending) {
            m_crPending = false;
            m_layout.lineEnd = CCsvLayout::LineEnd::cr;
        }
    }
    // Lines taken whole by a caller; afterCR whether the last ended in a CR whose LF may
    // begin the next bytes.
    void SkipLines(std::int64_t lines, bool afterCR)
    {
        m_line += lines;
        m_rowLine = m_line;
        m_afterCR = afterCR;
    }
    void ForgetCR() { m_afterCR = false; }

    bool AtLineStart() const { return m_state == State::lineStart; }
    bool AfterCR() const { return m_afterCR; }
    std::int64_t Line() const { return m_line; }        // the line of the next byte
    std::int64_t RowLine() const { return m_rowLine; }  // the line the current row began on
    int Cells() const { return m_cells; }
    int Gap() const { return m_gap; }
    const CCsvCellText& Cell() const { return m_cell; }
    const CCsvNumber& Number() const { return m_number; }
    const EndedLine& Ended() const { return m_ended; }
    // The text of the line that ended, as far as it was kept, or of the comment line.
    std::string TakeLineText() { return std::move(m_endedText); }
    const std::string& CommentText() const { return m_commentText; }

    static constexpr std::size_t kHeld = 64 * 1024;  // the most of a line kept

private:
    enum class State : std::uint8_t {
        lineStart,      // nothing of this line yet but blanks
        hash,           // a '#' began the line: a comment, or a cell, by the next byte
        comment,        // the rest of a comment line
        skipLine,       // the rest of the sep= line
        beforeCell,     // after a separator (or, with blanks as separators, after blanks)
        inCell,         // within a cell without quotes
        inQuotes,       // within a quoted cell
        quoteInQuotes,  // a quote within quotes: a closing one, or the first of ""
        afterQuoted     // after the closing quote
    };

    bool isBlank(unsigned char c) const { return c == ' ' || (c == '\t' && m_splitter != '\t'); }
    void beginCell(unsigned char first);
    // One byte of the cell's text into its number.
    [[gnu::always_inline]] void take(unsigned char c)
    {
        m_cell.Note(c);
        m_number.Take(c);
    }
    void emptyCell()
    {
        ++m_cells;
        if (m_firstEmpty == 0)
            m_firstEmpty = m_cells;
    }
    Event endCell();
    Event endLine(bool comment);

    CCsvLayout& m_layout;
    unsigned char m_splitter = 0;
    bool m_decimalComma = false;
    bool m_keep = true;
    State m_state = State::lineStart;

    std::int64_t m_line = 1;
    std::int64_t m_rowLine = 1;
    bool m_afterCR = false;
    bool m_lineEndSeen = false;
    bool m_crPending = false;  // the first line end was a CR; the next byte tells CR from CRLF

    int m_cells = 0;
    int m_lastFilledCell = 0;
    int m_firstEmpty = 0;
    int m_gap = 0;
    CCsvCellText m_cell;
    CCsvNumber m_number;

    std::string m_lineText;
    std::string m_endedText;
    std::string m_commentText;
    EndedLine m_ended;
};
