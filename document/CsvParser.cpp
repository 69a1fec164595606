// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CsvParser.h"

#include "document/TextEncoding.h"
#include "framework/core/Translate.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

namespace {

constexpr std::size_t kHeld = 64 * 1024;  // the most of a line held before its separator is known

std::string at(std::int64_t line, int cell)
{
    return AfxFormatText(AfxTranslate("CCsvParser", "line %1, cell %2"), std::to_string(line), std::to_string(cell));
}

// The refusals that name a cell by its place.
std::string isEmpty(const std::string& place)
{
    return AfxFormatText(AfxTranslate("CCsvParser", "%1 is empty"), place);
}

std::string isMissing(const std::string& place)
{
    return AfxFormatText(AfxTranslate("CCsvParser", "%1 is missing"), place);
}

bool isLineEnd(unsigned char c) { return c == '\n' || c == '\r'; }
bool isDigit(unsigned char c) { return unsigned(c - '0') < 10u; }

// Whether the line that begins the bytes ends within them holding no quote and none of
// the bytes that may separate cells (tab, semicolon, comma).
bool tellsNoSeparator(const char* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        switch (data[i]) {
        case '\n':
        case '\r':
            return true;
        case '"':
        case '\t':
        case ';':
        case ',':
            return false;
        default:
            break;
        }
    }
    return false;
}

// Whether the cell from cell up to its end (a quote, a line end or where splits says)
// holds a whole number within 32 bits in any notation, read as a cell is read byte by
// byte; q is left at its end, v is the number.
template <class Splits>
[[gnu::noinline]] bool wholeNumberCell(const char* cell, const char* end, const Splits& splits, const char*& q,
                                       std::int32_t& v, bool decimalComma)
{
    // Digits end no cell: the quick way takes no separator that is one.
    const CCsvNumber::Scanned read = CCsvNumber::ScanUntil(cell, end, decimalComma, [&splits](unsigned char c) {
        return c == '"' || isLineEnd(c) || splits(c);
    });
    q = read.end;
    v = read.number.value;
    return read.number.kind == CCsvNumber::Kind::number && q < end && *q != '"';
}

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

CCsvParser::CCsvParser(CArray<std::int32_t>& values, std::string column) : m_values(values), m_column(std::move(column))
{
    m_values.RemoveAll();
    while (!m_column.empty() && (m_column.back() == ' ' || m_column.back() == '\t'))
        m_column.pop_back();
    m_column.erase(0, std::min(m_column.find_first_not_of(" \t"), m_column.size()));
    if (!m_column.empty() && m_column.size() <= 9
        && std::all_of(m_column.begin(), m_column.end(), [](unsigned char c) { return isDigit(c); }))
        m_columnNumber = std::stoi(m_column);
    m_layout.column = m_column;
}

bool CCsvParser::Feed(const char* data, std::size_t size)
{
    // The first three bytes wait until a byte-order mark can be told from text.
    while (!m_started && size > 0 && !m_failed) {
        m_head[m_headSize++] = (unsigned char)*data++;
        --size;
        if (m_headSize == sizeof m_head)
            start();
    }
    if (!m_failed && size > 0) {
        if (m_utf16)
            decode(data, size, false);
        else
            process(data, size);
    }
    return !m_failed;
}

void CCsvParser::decode(const char* data, std::size_t size, bool last)
{
    m_decoded.clear();
    m_decoder.Decode(data, size, m_decoded);
    if (last)
        m_decoder.Finish(m_decoded);
    if (!m_decoded.empty())
        process(m_decoded.data(), m_decoded.size());
}

void CCsvParser::start()
{
    m_started = true;
    const unsigned char* h = m_head;
    std::size_t skip = 0;
    if (m_headSize >= 2 && ((h[0] == 0xFF && h[1] == 0xFE) || (h[0] == 0xFE && h[1] == 0xFF))) {
        // Excel's "Unicode Text" and LibreOffice's UTF-16: read as their UTF-8.
        m_utf16 = true;
        m_decoder = CUtf16Decoder(h[0] == 0xFE);
        m_layout.utf16 = true;
        m_layout.utf16BigEndian = h[0] == 0xFE;
        decode(reinterpret_cast<const char*>(m_head) + 2, m_headSize - 2, false);
        return;
    }
    if (m_headSize == 3 && h[0] == 0xEF && h[1] == 0xBB && h[2] == 0xBF) {
        skip = 3;
        m_layout.byteOrderMark = true;
    }
    process(reinterpret_cast<const char*>(m_head) + skip, m_headSize - skip);
}

// The first lines are held until CCsvPrelude can tell how they are read, then read.
void CCsvParser::process(const char* data, std::size_t size)
{
    if (size > 0)
        m_lastByte = (unsigned char)data[size - 1];
    if (m_preludeDone) {
        run(data, size);
        return;
    }
    m_prelude.append(data, size);
    const bool lineEnded = std::any_of(data, data + size, [](char c) { return isLineEnd((unsigned char)c); });
    if (m_prelude.size() < kHeld && !lineEnded)
        return;
    // Past what is held, the prelude decides from what it has.
    CCsvPrelude::Decision decision;
    if (!CCsvPrelude::Decide(m_prelude, false, decision) && m_prelude.size() < kHeld)
        return;
    endPrelude(decision);
}

void CCsvParser::endPrelude(const CCsvPrelude::Decision& decision)
{
    m_preludeDone = true;
    m_forceHeader = decision.header;
    m_wholeHeader = decision.wholeLine;
    m_decimalComma = m_decimalComma || decision.decimalComma;
    m_blanksFixed = decision.blanksSplit;
    // A line end never splits a line's cells: the first line is one cell.
    if (m_wholeHeader)
        m_splitter = '\n';
    std::string text;
    text.swap(m_prelude);
    run(text.data(), text.size());
}

void CCsvParser::run(const char* data, std::size_t size)
{
    std::size_t i = 0;
    while (i < size && !m_failed) {
        if (m_crPending) {
            m_crPending = false;
            m_layout.lineEnd = data[i] == '\n' ? CCsvLayout::LineEnd::crlf : CCsvLayout::LineEnd::cr;
        }
        if (m_sniffing) {
            i += sniff(data + i, size - i);
            continue;
        }
        if (m_state == State::lineStart && !isLineEnd((unsigned char)data[i])) {
            if (m_quick && (m_shape == Shape::list || m_shape == Shape::table))
                if (const std::size_t taken = takePlainLines(data + i, size - i)) {
                    i += taken;
                    continue;
                }
            // A line after the first (which may be a sep= line) that ends within the
            // bytes with no quote and no byte that tells a separator would be held and
            // then read unchanged: it is read at once.
            if (m_separator == 0 && !m_lineSniffed && (m_blanksFixed || (m_line > 1 && tellsNoSeparator(data + i, size - i))))
                m_lineSniffed = true;
            if (m_separator == 0 && !m_lineSniffed) {
                m_sniffing = true;
                m_sniffQuoted = false;
                m_afterCR = false;
                continue;
            }
        }
        i += tokenize(data + i, size - i);
    }
}

// Holds the line up to its end outside quotes (or kHeld bytes of it), so that its
// separator can be told before its cells are read. Returns the bytes taken.
std::size_t CCsvParser::sniff(const char* data, std::size_t size)
{
    std::size_t i = 0;
    for (; i < size; ++i) {
        if (data[i] == '"')
            m_sniffQuoted = !m_sniffQuoted;
        else if (isLineEnd((unsigned char)data[i]) && !m_sniffQuoted)
            break;
    }
    const std::size_t taken = std::min(i, kHeld - m_pending.size());
    m_pending.append(data, taken);
    if (taken < i || i < size)
        endSniff();
    return taken;
}

void CCsvParser::endSniff()
{
    m_sniffing = false;
    m_lineSniffed = true;
    std::string text;
    text.swap(m_pending);
    if (m_line == 1 && takeSeparatorLine(text)) {
        m_state = State::skipLine;
        return;
    }
    if (!CCsvPrelude::IsComment(text))
        if (const char separator = CCsvPrelude::MostFrequentSeparator(text))
            takeSeparator(separator);
    // The tokenizer decides where lines end: a quote within a cell is no quoting.
    for (std::size_t at = 0; at < text.size() && !m_failed;)
        at += tokenize(text.data() + at, text.size() - at);
}

// Excel's first line "sep=X" names the separator (its cells left empty may follow it).
bool CCsvParser::takeSeparatorLine(const std::string& line)
{
    const char separator = CCsvPrelude::NamedSeparator(line);
    if (separator == 0)
        return false;
    m_layout.separatorLine = line;
    takeSeparator(separator);
    return true;
}

void CCsvParser::takeSeparator(char separator)
{
    m_layout.separator = separator;
    m_separator = separator;
    m_splitter = separator == ' ' ? 0 : (unsigned char)separator;
    // A semicolon separator leaves the comma to be the decimal point.
    m_decimalComma = m_decimalComma || separator == ';';
}

// Reads cells up to the end of a line outside quotes (taking the line end) or of the
// bytes. Returns the bytes taken.
std::size_t CCsvParser::tokenize(const char* data, std::size_t size)
{
    std::size_t i = 0;
    while (i < size && !m_failed) {
        const auto c = (unsigned char)data[i];
        if (m_crPending) {
            m_crPending = false;
            m_layout.lineEnd = c == '\n' ? CCsvLayout::LineEnd::crlf : CCsvLayout::LineEnd::cr;
        }
        const bool lfAfterCR = m_afterCR && c == '\n';
        m_afterCR = false;
        // A first line is kept as it stands while it may be the header.
        const bool keep = mayBeHeader() && (!m_lineHasNumber || m_forceHeader);
        if (keep && (!isLineEnd(c) || m_state == State::inQuotes) && m_lineText.size() < kHeld)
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
                showByte(c, true);
                cellByte(c);
            }
            ++i;
            continue;
        case State::quoteInQuotes:
            if (c == '"') {
                showByte('"', true);
                showByte('"', true);
                cellByte('"');
                m_state = State::inQuotes;
                ++i;
                continue;
            }
            showByte('"', true);
            m_state = State::afterQuoted;
            break;
        case State::comment:
        case State::skipLine:
            if (isLineEnd(c))
                break;
            if (m_state == State::comment && m_shape == Shape::start && m_lineText.size() < kHeld)
                m_commentText += char(c);
            ++i;
            continue;
        case State::hash:
            if (c == ' ' || c == '\t' || c == '#' || isLineEnd(c)) {
                m_state = State::comment;
                m_commentText = "#";
                continue;
            }
            // '#' began a cell, such as Excel's #N/A.
            beginCell('#');
            showByte('#', true);
            cellByte('#');
            m_state = State::inCell;
            break;
        default:
            break;
        }

        if (isLineEnd(c)) {
            ++i;
            if (lfAfterCR)
                return i;  // the LF of a CRLF whose CR ended the line
            lineEnd(c);
            return i;
        }
        if (m_splitter != 0 && c == m_splitter) {
            if (m_state == State::inCell || m_state == State::afterQuoted)
                endCell();
            else
                emptyCell();
            m_state = State::beforeCell;
            ++i;
            continue;
        }
        if (isBlank(c)) {
            if (m_state == State::inCell || m_state == State::afterQuoted) {
                if (m_splitter == 0) {
                    endCell();
                    m_state = State::beforeCell;
                } else if (m_state == State::inCell) {
                    showByte(c, false);
                    cellByte(c);
                }
            }
            ++i;
            continue;
        }
        switch (m_state) {
        case State::lineStart:
            if (c == '#') {
                m_state = State::hash;
                ++i;
                continue;
            }
            [[fallthrough]];
        case State::beforeCell:
            beginCell(c);
            if (c == '"') {
                m_quoted = true;
                showByte('"', true);
                m_state = State::inQuotes;
                ++i;
                continue;
            }
            m_state = State::inCell;
            break;
        case State::afterQuoted:
            // Text after the closing quote: the cell is no number.
            showByte(c, true);
            m_number.Spoil();
            ++i;
            continue;
        default:
            break;
        }
        if (keep) {
            showByte(c, true);
            cellByte(c);
            ++i;
            continue;
        }
        // The rest of the cell in this piece, in one run.
        for (; i < size; ++i) {
            const auto b = (unsigned char)data[i];
            if (isLineEnd(b) || (m_splitter != 0 && b == m_splitter) || isBlank(b))
                break;
            showByte(b, true);
            cellByte(b);
        }
    }
    return i;
}

// Most lines of a long file are plain: a value alone or, in a table, cells of anything
// but quotes between single separators, with the value a whole number and a counting
// first column in digits. Such lines, as far as they run whole within this piece, are
// taken here with their line ends, as the cell-by-cell steps would take them; anything
// else (quotes, blanks that begin a row, a value that is no whole number within 32 bits,
// an X out of turn, a line cut by the piece's end) goes the long way, which also words
// the refusals. Returns the bytes taken.
std::size_t CCsvParser::takePlainLines(const char* p, std::size_t n)
{
    const bool table = m_shape == Shape::table;
    const int columns = table ? m_columns : 1;
    const int valueColumn = table ? m_valueColumn - 1 : 0;
    const bool counting = table && m_counting;
    const unsigned char splitter = m_splitter;
    const bool blanks = splitter == 0;
    // A gap waits for the long way, which refuses it at the next value.
    if (m_gapLine != 0)
        return 0;
    const bool trailing = table && m_trailingSeparator;
    // Before any line has told the separator, a line that the long way would split
    // tells it: only lines of one cell are plain.
    if (m_separator == 0 && columns > 1)
        return 0;
    // A separator that a plain value can hold (a sep= line may name a digit or '-') is
    // split the long way, which looks for it before it reads a number.
    if (isDigit(splitter) || splitter == '-')
        return 0;
    const char* const end = p + n;
    const auto splits = [blanks, splitter](unsigned char b) { return blanks ? b == ' ' || b == '\t' : b == splitter; };
    // A value, taken up to where its cell ends: mostly '-' and up to nine digits (within
    // 32 bits whatever they are); otherwise a whole number in any other notation ("5.0",
    // "+5", numpy's "5.000000000000000000e+00"), read as the long way reads a cell.
    const bool decimalComma = m_decimalComma;
    const auto value = [end, &splits, decimalComma](const char*& q, std::int32_t& v) {
        const char* const cell = q;
        const bool negative = q < end && *q == '-';
        q += negative;
        const char* const from = q;
        std::uint32_t r = 0;  // wraps past nine digits, which are refused
        for (; q < end && isDigit((unsigned char)*q); ++q)
            r = r * 10 + std::uint32_t(*q - '0');
        v = std::int32_t(negative ? 0u - r : r);
        if (q > from && q - from <= 9 && (q >= end || isLineEnd((unsigned char)*q) || splits((unsigned char)*q)))
            return true;
        return q < end && *q != '"' && wholeNumberCell(cell, end, splits, q, v, decimalComma);
    };
    // The values go to the array a run at a time, not one call a value. The document's
    // count is a 32-bit number: a value that would pass it goes the long way, which
    // refuses it.
    constexpr std::size_t kRun = 512;
    std::int32_t run[kRun];
    std::size_t held = 0;
    std::int64_t room = std::numeric_limits<std::int32_t>::max() - m_values.GetSize();
    const char* taken = p;
    std::int64_t lines = 0;
    std::int64_t nextX = m_nextX;
    const auto keep = [&](std::int32_t y) {
        run[held++] = y;
        --room;
        if (held == kRun) {
            m_values.Append(run, std::int64_t(held));
            held = 0;
        }
    };
    // One value a line, the loop of most long files. While 16 bytes are left, a line
    // (a sign, at most nine digits and a line end of at most two bytes) ends within the
    // piece, and no byte is checked against its end.
    if (!table && n > 16) {
        for (const char* const last = end - 16; room > 0 && taken < last;) {
            const char* q = taken + (*taken == '-');
            std::uint32_t r = std::uint32_t((unsigned char)*q - '0');
            if (r > 9)
                break;
            const char* const nine = q + 9;
            for (++q; q < nine && isDigit((unsigned char)*q); ++q)
                r = r * 10 + std::uint32_t(*q - '0');
            if (*q == '\r')
                q += 1 + (q[1] == '\n');
            else if (*q == '\n')
                ++q;
            else
                break;  // ten digits, another notation, or another byte
            keep(std::int32_t(*taken == '-' ? 0u - r : r));
            ++lines;
            taken = q;
        }
        // Its lines end within the piece: no CR waits for an LF.
        if (lines > 0)
            m_afterCR = false;
    }
    while (room > 0 && taken < end) {
        const char* q = taken;
        std::int32_t y = 0;
        if (!table) {
            if (!value(q, y))
                break;
        } else {
            // Blanks that begin a line are skipped before a comment's '#' is looked for,
            // which the long way does.
            if (*q == '#' || *q == ' ' || *q == '\t')
                break;
            bool plain = true;
            for (int c = 0; c < columns && plain; ++c) {
                if (c > 0) {
                    if (q >= end || !splits((unsigned char)*q)) {
                        plain = false;
                        break;
                    }
                    ++q;
                }
                if (c == valueColumn) {
                    plain = value(q, y);
                } else if (c == 0 && counting) {
                    const char* const from = q;
                    std::uint64_t x = 0;  // wraps past 18 digits, which are refused
                    for (; q < end && isDigit((unsigned char)*q); ++q)
                        x = x * 10 + std::uint64_t(*q - '0');
                    plain = q > from && q - from <= 18 && std::int64_t(x) == nextX;
                } else {
                    // A cell not read: anything but quotes, line ends and separators.
                    const char* const from = q;
                    while (q < end && *q != '"' && !isLineEnd((unsigned char)*q) && !splits((unsigned char)*q))
                        ++q;
                    plain = q < end && *q != '"' && (!blanks || q > from);
                }
            }
            if (!plain)
                break;
            if (trailing && q < end && (unsigned char)*q == splitter)
                ++q;
        }
        if (q >= end || !isLineEnd((unsigned char)*q))
            break;
        keep(y);
        // CRLF is one line end; a CR at the end of the piece waits for what follows.
        m_afterCR = *q++ == '\r';
        if (m_afterCR && q < end && *q == '\n') {
            m_afterCR = false;
            ++q;
        }
        ++lines;
        nextX += counting;
        taken = q;
    }
    if (held > 0)
        m_values.Append(run, std::int64_t(held));
    m_line += lines;
    m_nextX = nextX;
    m_recordLine = m_line;
    return std::size_t(taken - p);
}

void CCsvParser::beginCell(unsigned char first)
{
    m_cellLine = m_line;
    m_length = 0;
    m_trimmed = 0;
    m_quoted = false;
    m_firstContent = first == '"' ? 0 : first;
    m_number.Begin(m_decimalComma);
}

[[gnu::always_inline]] inline void CCsvParser::showByte(unsigned char c, bool content)
{
    if (m_length < kShown)
        m_text[m_length] = char(c);
    ++m_length;
    if (content)
        m_trimmed = m_length;
}

// One byte of a cell's text into its number.
[[gnu::always_inline]] inline void CCsvParser::cellByte(unsigned char c)
{
    if (m_firstContent == 0 && c != ' ' && c != '\t')
        m_firstContent = c;
    m_number.Take(c);
}

void CCsvParser::emptyCell()
{
    ++m_cells;
    if (m_firstEmpty == 0)
        m_firstEmpty = m_cells;
}

void CCsvParser::endCell()
{
    const int index = ++m_cells;
    m_lastFilledCell = index;
    const CCsvNumber::Result number = m_number.Read();
    takeCell(index, number.kind, number.value);
}

void CCsvParser::lineEnd(unsigned char c)
{
    if (!m_lineEndSeen) {
        m_lineEndSeen = true;
        if (c == '\n')
            m_layout.lineEnd = CCsvLayout::LineEnd::lf;
        else
            m_crPending = true;
    }
    m_afterCR = c == '\r';
    ++m_line;
    finishLine();
}

// Ends the cell in progress and then the line.
void CCsvParser::finishLine()
{
    switch (m_state) {
    case State::inCell:
    case State::afterQuoted:
        endCell();
        break;
    case State::beforeCell:
        if (m_splitter != 0)
            emptyCell();  // after the last separator
        break;
    case State::hash:
        m_commentText = "#";
        [[fallthrough]];
    case State::comment:
        if (m_shape == Shape::start && m_layout.leadingComments.size() < 1000)
            m_layout.leadingComments.push_back(m_commentText);
        endLine(true);
        return;
    default:
        break;
    }
    endLine(false);
}

void CCsvParser::endLine(bool comment)
{
    const int filled = m_lastFilledCell;  // empty cells after the last filled one are ignored
    const int cells = m_cells;
    const int gap = m_gap;
    const bool gotLabel = m_gotLabel;
    const bool gotValue = m_gotValue;
    const std::int64_t line = m_recordLine;
    m_recordLine = m_line;
    m_state = State::lineStart;
    m_cells = 0;
    m_lastFilledCell = 0;
    m_firstEmpty = 0;
    m_gap = 0;
    m_gotLabel = false;
    m_gotValue = false;
    m_lineSniffed = false;
    std::string text;
    text.swap(m_lineText);
    const bool hasNumber = m_lineHasNumber;
    m_lineHasNumber = false;
    if (m_failed)
        return;
    if (filled == 0) {
        // An empty line among the values of one column is an empty cell, as spreadsheets
        // write one; refused at the next value. In a table it is a break between blocks.
        if (cells == 0 && !comment && m_gapLine == 0
            && (m_shape == Shape::list || (m_shape == Shape::table && m_columns == 1)))
            m_gapLine = line;
        return;
    }
    switch (m_shape) {
    case Shape::start:
        if (m_wholeHeader)
            m_splitter = m_separator == ' ' ? 0 : (unsigned char)m_separator;
        if (!hasNumber || m_forceHeader) {
            m_forceHeader = false;
            m_layout.hasHeader = true;
            m_layout.headerLine = text;
            m_shape = Shape::afterHeader;
            m_titleOpen = true;
            m_first = m_second = m_bad = m_chosen = m_chosenShifted = Cell();
            return;
        }
        [[fallthrough]];
    case Shape::afterHeader:
        if (m_titleOpen) {
            // A line of one cell above a header of several is a title, as data loggers
            // write one.
            m_titleOpen = false;
            if (!hasNumber && filled >= 2 && headerCells().size() == 1) {
                m_wholeHeader = false;
                m_layout.titleLine = m_layout.headerLine;
                m_layout.headerLine = text;
                m_first = m_second = m_bad = m_chosen = m_chosenShifted = Cell();
                m_nameResolved = false;
                m_nameIndex = 0;
                return;
            }
        }
        endFirstDataLine(line, filled, cells, gap);
        return;
    case Shape::table:
        endRow(line, cells, gotLabel, gotValue);
        return;
    case Shape::firstData:
    case Shape::list:
        return;
    }
}

[[gnu::always_inline]] inline void CCsvParser::takeCell(int index, Kind kind, std::int32_t value)
{
    if (m_firstEmpty != 0 && m_gap == 0)
        m_gap = m_firstEmpty;
    switch (m_shape) {
    case Shape::start:
    case Shape::afterHeader:
        firstLineCell(index, kind, value);
        return;
    case Shape::firstData:
        // A second line of values: the first one was a table's first row.
        becomeTable();
        if (!m_failed)
            tableCell(index, kind, value);
        return;
    case Shape::list:
        listCell(index, kind, value);
        return;
    case Shape::table:
        tableCell(index, kind, value);
        return;
    }
}

void CCsvParser::firstLineCell(int index, Kind kind, std::int32_t value)
{
    // A header holds no number, nor a cell that begins like one ("1.5", "-").
    if (mayBeHeader()) {
        const unsigned char c = m_firstContent;
        if (kind != Kind::text || isDigit(c) || c == '+' || c == '-' || c == '.')
            m_lineHasNumber = true;
    }
    if (index == 1)
        m_first = record(index, kind, value);
    else if (index == 2)
        m_second = record(index, kind, value);
    if (!m_column.empty()) {
        if (m_shape == Shape::afterHeader && !m_nameResolved) {
            m_nameResolved = true;
            resolveColumnName();
        }
        const int wanted = m_nameIndex != 0 ? m_nameIndex : m_columnNumber;
        if (index == wanted)
            m_chosen = record(index, kind, value);
        else if (m_nameIndex != 0 && index == wanted + 1)
            m_chosenShifted = record(index, kind, value);
    }
    // As if the line were a row of values, which it is when no other line follows.
    if (kind == Kind::number)
        append(value, index);
    else if (m_bad.index == 0)
        m_bad = record(index, kind, value);
}

void CCsvParser::listCell(int index, Kind kind, std::int32_t value)
{
    if (m_gapLine != 0) {
        refuseGap();
        return;
    }
    if (m_gap != 0) {
        refuse(m_cellLine, isEmpty(at(m_cellLine, m_gap)));
        return;
    }
    if (index >= 2) {
        refuse(m_cellLine,
               AfxFormatText(AfxTranslate("CCsvParser", "%1: %2 is one cell too many where each line holds one value"),
                             at(m_cellLine, index), cellText()));
        return;
    }
    if (kind != Kind::number) {
        refuseCell(record(index, kind, value));
        return;
    }
    append(value, index);
}

[[gnu::always_inline]] inline void CCsvParser::tableCell(int index, Kind kind, std::int32_t value)
{
    if (index == m_valueColumn) {
        if (m_gapLine != 0) {
            refuseGap();
            return;
        }
        if (kind != Kind::number) {
            refuseCell(record(index, kind, value));
            return;
        }
        append(value, index);
        m_gotValue = true;
    } else if (index > m_columns) {
        refuse(m_cellLine,
               AfxFormatText(AfxTranslate("CCsvParser", "%1: %2 is one cell too many for a table of %3 columns"),
                             at(m_cellLine, index), cellText(), std::to_string(m_columns)));
    } else if (index == 1 && m_counting) {
        m_gotLabel = true;
        if (kind != Kind::number || value != m_nextX)
            refuseCount(m_cellLine, cellText());
    }
}

void CCsvParser::endFirstDataLine(std::int64_t line, int filled, int cells, int gap)
{
    m_firstDataLine = line;
    m_layout.firstValueLine = line;
    m_filled = filled;
    // A line of values split at blanks makes blanks the separator.
    if (m_separator == 0 && filled >= 2) {
        m_separator = ' ';
        m_layout.separator = ' ';
    }
    bool shifted = false;
    if (m_layout.hasHeader) {
        std::vector<std::string> names = headerCells(&m_layout.headerQuoted);
        m_headerCells = int(names.size());
        // R writes no name above its row names.
        if (m_headerCells == filled - 1 && filled >= 2) {
            names.insert(names.begin(), std::string());
            shifted = true;
        }
        m_layout.columnNames = names;
    }
    m_columns = std::max(int(m_layout.columnNames.size()), filled);
    m_trailingSeparator = m_splitter != 0 && cells > filled;
    m_layout.trailingSeparator = m_trailingSeparator;
    m_layout.columns = m_columns;
    m_layout.label = labelOf(m_first);
    m_layout.labelsQuoted = m_first.quoted;

    if (!m_column.empty()) {
        int chosen = 0;
        if (m_nameIndex != 0)
            chosen = shifted ? m_nameIndex + 1 : m_nameIndex;
        else if (m_columnNumber != 0)
            chosen = m_columnNumber;
        if (chosen == 0) {
            refuseNoName();
            return;
        }
        if (chosen > m_columns) {
            refuseNoColumn();
            return;
        }
        const Cell& cell = m_nameIndex != 0 && shifted ? m_chosenShifted : m_chosen;
        if (cell.index == 0) {
            refuse(line, chosen <= cells ? isEmpty(at(line, chosen)) : isMissing(at(line, chosen)));
            return;
        }
        if (!beginTable(cell))
            return;
        m_shape = Shape::table;
        m_valueColumn = chosen;
        m_layout.columnChosen = true;
        return;
    }
    if (filled == 1) {
        m_shape = Shape::list;
        m_columns = 1;
        m_layout.columns = 1;
        m_layout.label = CCsvLayout::Label::none;
        if (m_bad.index != 0)
            refuseCell(m_bad);
        else
            takeValueForm(m_first);
        return;
    }
    m_firstGap = gap;
    // A header of two cells or more tells a table at once; without one, a second line.
    if (m_headerCells >= 2)
        becomeTable();
    else
        m_shape = Shape::firstData;
}

CCsvLayout::Label CCsvParser::labelOf(const Cell& cell)
{
    if (cell.index != 1)
        return CCsvLayout::Label::none;
    if (cell.kind == Kind::text)
        return CCsvLayout::Label::text;
    if (cell.kind == Kind::number && cell.value == 0)
        return CCsvLayout::Label::countsFromZero;
    if (cell.kind == Kind::number && cell.value == 1)
        return CCsvLayout::Label::countsFromOne;
    return CCsvLayout::Label::none;
}

// The chosen column's place among the header's names, or 0.
void CCsvParser::resolveColumnName()
{
    const std::vector<std::string> names = headerCells();
    const std::vector<std::string> raw = headerCells(nullptr, true);
    int match = 0, matches = 0;
    // As shown, or as the bytes stand.
    for (std::size_t i = 0; i < names.size() && match == 0; ++i)
        if (names[i] == m_column || raw[i] == m_column)
            match = int(i) + 1;
    if (match == 0) {
        const std::string wanted = lower(m_column);
        for (std::size_t i = 0; i < names.size(); ++i)
            if (lower(names[i]) == wanted) {
                match = int(i) + 1;
                ++matches;
            }
        if (matches > 1)
            match = 0;
    }
    m_nameIndex = match;
}

void CCsvParser::refuseNoName()
{
    if (!m_layout.hasHeader) {
        refuse(0, AfxFormatText(AfxTranslate("CCsvParser", "has no column \"%1\": no header line names its columns"),
                                m_column));
        return;
    }
    std::string list;
    for (const std::string& name : headerCells())
        list += (list.empty() ? "" : ", ") + (name.empty() ? std::string("\"\"") : name);
    refuse(0, AfxFormatText(AfxTranslate("CCsvParser", "has no column \"%1\"; its columns are %2"), m_column, list));
}

void CCsvParser::refuseNoColumn()
{
    std::string message =
        AfxFormatText(AfxTranslate("CCsvParser", "has no column %1; it has %2"), m_column, std::to_string(m_columns));
    if (m_layout.hasHeader)
        message += " (" + columnList() + ")";
    refuse(0, message);
}

void CCsvParser::becomeTable()
{
    const CCsvLayout::Label label = labelOf(m_first);
    m_counting = label == CCsvLayout::Label::countsFromZero || label == CCsvLayout::Label::countsFromOne;
    m_nextX = std::int64_t(m_first.value) + 1;
    const int left = m_columns - (label == CCsvLayout::Label::none ? 0 : 1);
    if (left >= 2) {
        refuseColumns(std::string());
        return;
    }
    // Two columns, the first a label: the second is the series.
    m_shape = Shape::table;
    m_valueColumn = 2;
    if (m_second.index == 0) {
        refuse(m_firstDataLine, isEmpty(at(m_firstDataLine, 2)));
        return;
    }
    beginTable(m_second);
}

// The table's values begin with the first row's cell of the series; false, refused, when
// it holds no whole number.
bool CCsvParser::beginTable(const Cell& cell)
{
    if (cell.kind != Kind::number) {
        refuseCell(cell);
        return false;
    }
    m_values.SetSize(1);  // keeps the room made for the values
    m_values[0] = cell.value;
    takeValueForm(cell);
    return true;
}

void CCsvParser::endRow(std::int64_t line, int cells, bool gotLabel, bool gotValue)
{
    if (m_counting && !gotLabel) {
        refuseCount(line, AfxTranslate("CCsvParser", "an empty cell"));
        return;
    }
    if (!gotValue) {
        refuse(line, cells >= m_valueColumn ? isEmpty(at(line, m_valueColumn)) : isMissing(at(line, m_valueColumn)));
        return;
    }
    if (m_counting)
        ++m_nextX;
}

bool CCsvParser::Finish()
{
    if (!m_started && !m_failed)
        start();
    if (m_utf16 && !m_failed)
        decode(nullptr, 0, true);
    if (!m_preludeDone && !m_failed) {
        CCsvPrelude::Decision decision;
        CCsvPrelude::Decide(m_prelude, true, decision);
        endPrelude(decision);
    }
    if (m_failed)
        return false;
    if (m_sniffing)
        endSniff();
    if (m_crPending) {
        m_crPending = false;
        m_layout.lineEnd = CCsvLayout::LineEnd::cr;
    }
    if (m_state == State::quoteInQuotes) {
        showByte('"', true);
        m_state = State::afterQuoted;
    }
    if (m_state == State::inQuotes) {
        refuse(m_cellLine, AfxFormatText(AfxTranslate("CCsvParser", "%1: the quoted cell %2 has no closing quote"),
                                         at(m_cellLine, m_cells + 1), cellText()));
        return false;
    }
    const bool atLineStart = m_state == State::lineStart && m_cells == 0;
    m_layout.finalLineEnd = atLineStart && isLineEnd(m_lastByte);
    if (!m_failed && !atLineStart)
        finishLine();
    if (m_failed)
        return false;
    switch (m_shape) {
    case Shape::start:
        m_layout.shape = CCsvLayout::Shape::empty;
        break;
    case Shape::afterHeader: {
        // A header alone: an empty series, of a column the header must have when one
        // was chosen.
        m_layout.shape = CCsvLayout::Shape::empty;
        m_layout.columnNames = headerCells(&m_layout.headerQuoted);
        m_layout.columns = int(m_layout.columnNames.size());
        m_columns = m_layout.columns;
        if (!m_column.empty()) {
            resolveColumnName();
            if (m_nameIndex == 0 && m_columnNumber == 0) {
                refuseNoName();
                return false;
            }
            if (m_nameIndex == 0 && m_columnNumber > m_columns) {
                refuseNoColumn();
                return false;
            }
        }
        break;
    }
    case Shape::firstData:
        // One line of several values, and no other: a row of values.
        if (m_firstGap != 0 && (m_bad.index == 0 || m_firstGap < m_bad.index)) {
            refuse(m_firstDataLine, isEmpty(at(m_firstDataLine, m_firstGap)));
            return false;
        }
        if (m_bad.index != 0) {
            refuseCell(m_bad);
            return false;
        }
        m_layout.shape = CCsvLayout::Shape::oneLine;
        m_layout.columns = m_filled;
        m_layout.valueColumn = 0;
        m_layout.label = CCsvLayout::Label::none;
        takeValueForm(m_first);
        break;
    case Shape::list:
        m_layout.shape = CCsvLayout::Shape::valuePerLine;
        m_layout.valueColumn = 1;
        break;
    case Shape::table:
        m_layout.shape = CCsvLayout::Shape::table;
        m_layout.valueColumn = m_valueColumn;
        break;
    }
    return true;
}

[[gnu::always_inline]] inline void CCsvParser::append(std::int32_t value, int cell)
{
    // The document's count is a 32-bit number.
    if (m_values.GetSize() >= std::numeric_limits<std::int32_t>::max()) {
        refuse(m_cellLine, AfxFormatText(AfxTranslate("CCsvParser", "%1: more than %2 values"), at(m_cellLine, cell),
                                         std::to_string(std::numeric_limits<std::int32_t>::max())));
        return;
    }
    m_values.Add(value);
    m_lastValueRow = m_recordLine;
}

CCsvParser::Cell CCsvParser::record(int index, Kind kind, std::int32_t value) const
{
    Cell cell;
    cell.index = index;
    cell.line = m_cellLine;
    cell.kind = kind;
    cell.value = value;
    cell.quoted = m_quoted;
    cell.shown = cellText();
    cell.form = m_number.Written();
    return cell;
}

void CCsvParser::takeValueForm(const Cell& cell)
{
    m_layout.valuesQuoted = cell.quoted;
    cell.form.WriteTo(m_layout);
}

void CCsvParser::refuse(std::int64_t line, const std::string& message)
{
    m_failed = true;
    m_error = message;
    m_errorLine = line;
    if (!m_keepBeforeRefusal) {
        m_values.RemoveAll();
        return;
    }
    // A row gives at most one value, appended as its cell is read: the refused row's goes.
    // (A row's cell refusal names the cell's line, its end the row's first line.)
    if (m_values.GetSize() > 0 && (m_lastValueRow == m_recordLine || m_lastValueRow == line))
        m_values.SetSize(m_values.GetSize() - 1);
}

void CCsvParser::refuseCell(const Cell& cell)
{
    const std::string pattern = cell.kind == Kind::outOfRange
        ? AfxTranslate("CCsvParser", "%1: %2 is not a whole number within 32 bits (-2147483648 to 2147483647)")
        : AfxTranslate("CCsvParser", "%1: %2 is not a whole number");
    refuse(cell.line, AfxFormatText(pattern, at(cell.line, cell.index), cell.shown));
}

void CCsvParser::refuseColumns(const std::string& note)
{
    m_needsColumn = true;
    m_layout.needsColumn = true;
    const std::string message = m_layout.hasHeader
        ? AfxFormatText(AfxTranslate("CCsvParser", "has %1 columns (%2); choose one with --column"),
                        std::to_string(m_columns), columnList())
        : AfxFormatText(
            AfxTranslate("CCsvParser", "has %1 columns, without names; choose one by its number with --column"),
            std::to_string(m_columns));
    refuse(0, message + note);
}

void CCsvParser::refuseGap()
{
    refuse(m_gapLine, isEmpty(at(m_gapLine, 1)));
}

void CCsvParser::refuseCount(std::int64_t line, const std::string& found)
{
    refuseColumns(AfxFormatText(AfxTranslate("CCsvParser", " (the first column stops counting the rows at line %1: "
                                                           "%2 where %3 was expected)"),
                                std::to_string(line), found, std::to_string(m_nextX)));
}

std::string CCsvParser::columnList() const
{
    std::string list;
    for (int i = 0; i < m_columns; ++i) {
        const std::string name = std::size_t(i) < m_layout.columnNames.size() ? m_layout.columnNames[std::size_t(i)] : "";
        list += (i == 0 ? "" : ", ") + (name.empty() ? std::string("\"\"") : name);
    }
    return list;
}

std::vector<std::string> CCsvParser::headerCells(bool* quoted, bool raw) const
{
    std::vector<CCsvPrelude::Cell> cells = CCsvPrelude::Split(m_layout.headerLine, m_wholeHeader ? '\n' : m_splitter);
    bool anyQuoted = false;
    std::vector<std::string> names;
    for (CCsvPrelude::Cell& cell : cells) {
        anyQuoted = anyQuoted || cell.quoted;
        // A name in an 8-bit encoding is shown as Windows-1252 has it.
        names.push_back(raw ? std::move(cell.text) : CTextEncoding::Utf8OrWindows1252(cell.text));
    }
    if (quoted != nullptr)
        *quoted = anyQuoted;
    return names;
}

std::string CCsvParser::Message(const std::string& fileName) const
{
    const std::string pattern =
        m_errorLine != 0 ? AfxTranslate("CCsvParser", "%1, %2.") : AfxTranslate("CCsvParser", "%1 %2.");
    return AfxFormatText(pattern, fileName, m_error);
}

// The cell as it stands as far as it was kept, in quotes unless it had its own: bytes
// that are not printable ASCII as \xNN, a longer cell cut with "...".
std::string CCsvParser::cellText() const
{
    std::string shown = m_quoted ? "" : "\"";
    const std::size_t length = std::min(m_trimmed, kShown);
    for (std::size_t i = 0; i < length; ++i) {
        const auto c = (unsigned char)m_text[i];
        if (c >= 0x20 && c < 0x7F) {
            shown += char(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        }
    }
    if (m_trimmed > kShown)
        shown += "...";
    if (!m_quoted)
        shown += '"';
    return shown;
}
