// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CsvLineSplitter.h"

namespace {

bool isLineEnd(unsigned char c) { return c == '\n' || c == '\r'; }

} // namespace

// Works as a state machine whose state lives in the members, so a piece may end anywhere, even
// between the two quotes of "" or within a CRLF. The first switch deals with the states in which
// separators and blanks have no meaning of their own. What leaves it by break is then tried as a
// line end, a separator, a blank and last as text of a cell. After an event the caller goes on
// from taken.
CCsvLineSplitter::Event CCsvLineSplitter::Split(const char* data, std::size_t size, std::size_t& taken)
{
    std::size_t i = 0;
    while (i < size) {
        const auto c = (unsigned char)data[i];
        SeeNext(c);
        // Holds just for an LF directly after a CR, as the flag is cleared at each byte and set
        // again by a CR.
        const bool lfAfterCR = m_afterCR && c == '\n';
        m_afterCR = false;
        // A first line is kept as it stands while it may be the header.
        if (m_keep && (!isLineEnd(c) || m_state == State::inQuotes) && m_lineText.size() < kHeld)
            m_lineText += char(c);

        switch (m_state) {
        case State::inQuotes:
            if (c == '"') {
                m_state = State::quoteInQuotes;
            } else {
                // Line ends within quotes belong to the cell, and count as lines.
                if (c == '\r' || (c == '\n' && !lfAfterCR))
                    ++m_line;
                m_afterCR = c == '\r';
                m_cell.Show(c, true);
                take(c);
            }
            ++i;
            continue;
        case State::quoteInQuotes:
            if (c == '"') {
                // Both quotes are shown as they stood, but the number takes one.
                m_cell.Show('"', true);
                m_cell.Show('"', true);
                take('"');
                m_state = State::inQuotes;
                ++i;
                continue;
            }
            // The quote before this byte closed the cell. The byte itself is still to be dealt
            // with, so it goes on to the checks below.
            m_cell.Show('"', true);
            m_state = State::afterQuoted;
            break;
        case State::comment:
        case State::skipLine:
            if (isLineEnd(c))
                break;
            if (m_state == State::comment && m_keep && m_lineText.size() < kHeld)
                m_commentText += char(c);
            ++i;
            continue;
        case State::hash:
            if (c == ' ' || c == '\t' || c == '#' || isLineEnd(c)) {
                // The byte is not passed over: the loop comes back to it in the comment state,
                // which adds it to the text or ends the line.
                m_state = State::comment;
                m_commentText = "#";
                continue;
            }
            // '#' began a cell, such as Excel's #N/A.
            beginCell('#');
            // Puts back the '#' held since the line's start. The current byte then follows as the
            // next one of the cell, or ends it.
            m_cell.Show('#', true);
            take('#');
            m_state = State::inCell;
            break;
        default:
            break;
        }

        if (isLineEnd(c)) {
            taken = i + 1;
            if (lfAfterCR)
                return Event::none;  // the LF of a CRLF whose CR ended the line
            if (!m_lineEndSeen) {
                m_lineEndSeen = true;
                // An LF settles the kind at once. A CR may be half of a CRLF, so SeeNext decides
                // at the next byte, which may come with the next piece.
                if (c == '\n')
                    m_layout.lineEnd = CCsvLayout::LineEnd::lf;
                else
                    m_crPending = true;
            }
            m_afterCR = c == '\r';
            // Counted before the line is closed, because endLine takes m_line as the start of the
            // next row.
            ++m_line;
            return CloseLine();
        }
        // A splitter of '\n' matches nothing here, since line ends have been dealt with above.
        if (m_splitter != 0 && c == m_splitter) {
            const bool filled = m_state == State::inCell || m_state == State::afterQuoted;
            m_state = State::beforeCell;
            taken = i + 1;
            if (filled)
                return endCell();
            emptyCell();
            ++i;
            continue;
        }
        if (isBlank(c)) {
            ++i;
            if (m_state == State::inCell || m_state == State::afterQuoted) {
                // With blanks as separators the first one ends the cell, and those after it are
                // passed over in beforeCell, so a run separates once and makes no empty cells.
                if (m_splitter == 0) {
                    m_state = State::beforeCell;
                    taken = i;
                    return endCell();
                }
                if (m_state == State::inCell) {
                    m_cell.Show(c, false);
                    take(c);
                }
            }
            continue;
        }
        switch (m_state) {
        case State::lineStart:
            // A '#' is looked at this way just as the first non-blank of a line. After a separator
            // it begins an ordinary cell.
            if (c == '#') {
                m_state = State::hash;
                ++i;
                continue;
            }
            [[fallthrough]];
        case State::beforeCell:
            beginCell(c);
            if (c == '"') {
                m_cell.MarkQuoted();
                m_cell.Show('"', true);
                m_state = State::inQuotes;
                ++i;
                continue;
            }
            m_state = State::inCell;
            break;
        case State::afterQuoted:
            // Text after the closing quote: the cell is no number.
            m_cell.Show(c, true);
            m_number.Spoil();
            ++i;
            continue;
        default:
            break;
        }
        // While the line's text is kept, each byte has to pass the top of the loop, where it is
        // added. The run below skips that step.
        if (m_keep) {
            m_cell.Show(c, true);
            take(c);
            ++i;
            continue;
        }
        // The rest of the cell in this piece, in one run.
        for (; i < size; ++i) {
            const auto b = (unsigned char)data[i];
            if (isLineEnd(b) || (m_splitter != 0 && b == m_splitter) || isBlank(b))
                break;
            m_cell.Show(b, true);
            take(b);
        }
    }
    taken = i;
    return Event::none;
}

void CCsvLineSplitter::beginCell(unsigned char first)
{
    m_cell.Begin(m_line, first);
    m_number.Begin(m_decimalComma);
}

CCsvLineSplitter::Event CCsvLineSplitter::endCell()
{
    m_lastFilledCell = ++m_cells;
    // An empty cell becomes a gap when a filled one follows it: "5,,7" has its gap at 2, while
    // "5,," has none.
    if (m_firstEmpty != 0 && m_gap == 0)
        m_gap = m_firstEmpty;
    return Event::cell;
}

// After lastCell the line's counts still stand, so that the caller can use the cell. It must then
// call EndLine before it splits further, or the next line would add to them.
CCsvLineSplitter::Event CCsvLineSplitter::CloseLine()
{
    switch (m_state) {
    case State::inCell:
    case State::afterQuoted:
        endCell();
        return Event::lastCell;
    case State::beforeCell:
        // "5," thus has two cells, one of them filled. Blanks at the end of a line split by blanks
        // add none.
        if (m_splitter != 0)
            emptyCell();  // after the last separator
        break;
    // Reached when the text ends right after the '#', as Split itself turns a '#' before a line
    // end into a comment.
    case State::hash:
        m_commentText = "#";
        return endLine(true);
    case State::comment:
        return endLine(true);
    default:
        break;
    }
    return endLine(false);
}

CCsvLineSplitter::Event CCsvLineSplitter::endLine(bool comment)
{
    // Empty cells after the last filled one are ignored.
    m_ended = EndedLine{m_rowLine, m_lastFilledCell, m_cells, m_gap, comment};
    m_rowLine = m_line;
    m_state = State::lineStart;
    m_cells = 0;
    m_lastFilledCell = 0;
    m_firstEmpty = 0;
    m_gap = 0;
    m_endedText.clear();
    m_endedText.swap(m_lineText);
    return Event::line;
}

bool CCsvLineSplitter::EndQuotes()
{
    // No byte can follow to make this quote the first of "". This must come before CloseLine,
    // which does not take a cell in this state as one to end.
    if (m_state == State::quoteInQuotes) {
        m_cell.Show('"', true);
        m_state = State::afterQuoted;
    }
    return m_state == State::inQuotes;
}
