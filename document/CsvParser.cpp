#include "document/CsvParser.h"

#include <cstdio>
#include <limits>

namespace {

constexpr std::uint64_t kMagnitudeCap = std::uint64_t(1) << 32;  // beyond any 32-bit value

bool isSeparator(unsigned char c) { return c == ',' || c == ';' || c == '\t'; }

std::string at(std::int64_t line, int cell) { return "line " + std::to_string(line) + ", cell " + std::to_string(cell); }

} // namespace

CCsvParser::CCsvParser(CArray<std::int32_t>& values) : m_values(values) { m_values.RemoveAll(); }

bool CCsvParser::Feed(const char* data, std::size_t size)
{
    // The first three bytes wait until a byte-order mark can be told from text.
    while (!m_started && size > 0 && !m_failed) {
        m_head[m_headSize++] = (unsigned char)*data++;
        --size;
        if (m_headSize == sizeof m_head)
            start();
    }
    if (!m_failed && size > 0)
        process(data, size);
    return !m_failed;
}

bool CCsvParser::Finish()
{
    if (!m_started && !m_failed)
        start();
    if (!m_failed && (m_state != State::lineStart || m_cells > 0))
        endLine();
    // A first data line of two cells with nothing after it is a row of two values.
    if (!m_failed && m_shape == Shape::undecided)
        m_shape = Shape::list;
    return !m_failed;
}

void CCsvParser::start()
{
    m_started = true;
    const unsigned char* h = m_head;
    std::size_t skip = 0;
    if (m_headSize >= 2 && ((h[0] == 0xFF && h[1] == 0xFE) || (h[0] == 0xFE && h[1] == 0xFF))) {
        refuse("line 1: the text is UTF-16; save it as UTF-8 or plain ASCII text");
        return;
    }
    if (m_headSize == 3 && h[0] == 0xEF && h[1] == 0xBB && h[2] == 0xBF)
        skip = 3;
    process(reinterpret_cast<const char*>(m_head) + skip, m_headSize - skip);
}

void CCsvParser::process(const char* data, std::size_t size)
{
    for (std::size_t i = 0; i < size && !m_failed;) {
        const auto c = (unsigned char)data[i];
        if (c == '\n' || c == '\r') {
            // CRLF is one line end; a CR alone ends a line too.
            const bool second = c == '\n' && m_afterCR;
            m_afterCR = c == '\r';
            if (!second)
                endLine();
            ++i;
            continue;
        }
        m_afterCR = false;
        if (c == ' ') {
            if (m_state == State::inCell) {
                endCell();
                m_state = State::afterCell;
            }
            ++i;
            continue;
        }
        if (isSeparator(c)) {
            switch (m_state) {
            case State::inCell:
                endCell();
                break;
            case State::lineStart:
            case State::afterSeparator:
                // Nothing since the last separator: an empty cell, refused only when a
                // filled cell follows it on the line.
                ++m_cells;
                if (m_firstEmpty == 0)
                    m_firstEmpty = m_cells;
                break;
            case State::afterCell:
                break;
            }
            m_state = State::afterSeparator;
            ++i;
            continue;
        }
        if (m_state == State::lineStart && (m_shape == Shape::list || m_shape == Shape::table))
            if (const std::size_t taken = takePlainLines(data + i, size - i)) {
                i += taken;
                continue;
            }
        if (m_state != State::inCell) {
            beginCell();
            if (m_failed)
                break;
        }
        // The rest of the cell in this piece, in one run.
        std::size_t length = m_length;
        std::uint64_t magnitude = m_magnitude;
        int digits = m_digits;
        bool numeric = m_numeric;
        for (; i < size; ++i) {
            const auto b = (unsigned char)data[i];
            if (b == '\n' || b == '\r' || b == ' ' || isSeparator(b))
                break;
            if (length < kShown)
                m_text[length] = char(b);
            ++length;
            if (const unsigned d = b - unsigned('0'); d < 10) {
                ++digits;
                magnitude = std::min(magnitude * 10 + d, kMagnitudeCap);
            } else if ((b == '+' || b == '-') && length == 1) {
                m_negative = b == '-';
            } else {
                numeric = false;
            }
        }
        m_length = length;
        m_magnitude = magnitude;
        m_digits = digits;
        m_numeric = numeric;
    }
}

// Most lines of a long file are plain: digits alone, or in a table digits, one separator
// and digits. Such lines, as far as they run whole within this piece, are taken here with
// their line ends, as the cell-by-cell steps would take them; anything else (signs,
// blanks, ten digits or more, an X out of turn, a line cut by the piece's end) goes the
// long way, which also words the refusals. Returns the bytes taken.
std::size_t CCsvParser::takePlainLines(const char* p, std::size_t n)
{
    const bool table = m_shape == Shape::table;
    std::size_t k = 0;
    auto number = [&](std::int32_t& v) {
        int digits = 0;
        std::int32_t r = 0;
        for (; k < n && unsigned(p[k] - '0') < 10u; ++k) {
            if (++digits > 9)
                return false;
            r = r * 10 + (p[k] - '0');
        }
        v = r;
        return digits > 0;
    };
    // The values go to the array a run at a time, not one call a value. The document's
    // count is a 32-bit number: a value that would pass it goes the long way, which
    // refuses it.
    constexpr std::size_t kRun = 512;
    std::int32_t run[kRun];
    std::size_t held = 0;
    std::int64_t room = std::numeric_limits<std::int32_t>::max() - m_values.GetSize();
    std::size_t taken = 0;
    while (room > 0) {
        k = taken;
        std::int32_t x = 0, y = 0;
        if (!number(x))
            break;
        if (table) {
            if (k >= n || !isSeparator((unsigned char)p[k]) || x != m_nextX)
                break;
            ++k;
            if (!number(y))
                break;
        }
        if (k >= n || (p[k] != '\n' && p[k] != '\r'))
            break;
        run[held++] = table ? y : x;
        --room;
        if (held == kRun) {
            m_values.Append(run, std::int64_t(held));
            held = 0;
        }
        // CRLF is one line end; a CR at the end of the piece waits for what follows.
        m_afterCR = p[k++] == '\r';
        if (m_afterCR && k < n && p[k] == '\n') {
            m_afterCR = false;
            ++k;
        }
        ++m_line;
        if (table)
            ++m_nextX;
        taken = k;
    }
    if (held > 0)
        m_values.Append(run, std::int64_t(held));
    return taken;
}

// The steps of each cell are inlined into the reading loop: they run once a value.
[[gnu::always_inline]] inline void CCsvParser::beginCell()
{
    if (m_firstEmpty != 0) {
        refuse(at(m_line, m_firstEmpty) + " is empty");
        return;
    }
    m_state = State::inCell;
    m_length = 0;
    m_negative = false;
    m_numeric = true;
    m_digits = 0;
    m_magnitude = 0;
}

[[gnu::always_inline]] inline void CCsvParser::endCell()
{
    const int index = ++m_cells;
    m_lastFilledCell = index;
    Kind kind = Kind::text;
    std::int32_t value = 0;
    if (m_numeric && m_digits > 0) {
        const std::uint64_t limit = m_negative ? std::uint64_t(1) << 31 : (std::uint64_t(1) << 31) - 1;
        if (m_magnitude <= limit) {
            kind = Kind::number;
            value = m_negative ? std::int32_t(-std::int64_t(m_magnitude)) : std::int32_t(m_magnitude);
        } else {
            kind = Kind::outOfRange;
        }
    }
    takeCell(index, kind, value);
}

[[gnu::always_inline]] inline void CCsvParser::takeCell(int index, Kind kind, std::int32_t value)
{
    switch (m_shape) {
    case Shape::firstLine:
        // A header holds no number, nor a cell that begins like one ("1.5", "-"); whether
        // this line is one is known at its end.
        if (kind != Kind::text || beginsLikeANumber())
            m_lineHasNumber = true;
        if (kind == Kind::number) {
            append(value, index);
        } else if (m_badCell == 0) {
            m_badCell = index;
            m_badKind = kind;
            m_badText = cellText();
        }
        return;
    case Shape::undecided:
        // A second data line: the first one's two cells were X and Y.
        if (index == 1)
            becomeTable();
        if (m_failed)
            return;
        break;
    case Shape::firstData:
    case Shape::list:
    case Shape::table:
        break;
    }
    if (kind != Kind::number) {
        refuseCell(m_line, index, kind);
        return;
    }
    if (m_shape != Shape::table) {
        append(value, index);
        return;
    }
    if (index == 1) {
        if (value != m_nextX)
            refuseX(m_line, value, m_nextX);
    } else if (index == 2) {
        append(value, index);
    } else {
        refuse(at(m_line, index) + ": \"" + cellText() + "\" is one cell too many for a table of two columns, X and Y");
    }
}

void CCsvParser::endLine()
{
    if (m_state == State::inCell)
        endCell();
    const int cells = m_lastFilledCell;  // separators after the last filled cell are ignored
    const std::int64_t line = m_line;
    ++m_line;
    m_state = State::lineStart;
    m_cells = 0;
    m_lastFilledCell = 0;
    m_firstEmpty = 0;
    if (m_failed || cells == 0)
        return;
    switch (m_shape) {
    case Shape::firstLine:
        if (!m_lineHasNumber) {
            m_headerCells = cells;
            m_shape = Shape::firstData;
            m_badCell = 0;
            return;
        }
        if (m_badCell != 0) {
            // Numbers beside text: the first cell that is no value is named.
            refuse(at(line, m_badCell) + ": \"" + m_badText + notAValue(m_badKind));
            return;
        }
        [[fallthrough]];
    case Shape::firstData:
        m_firstDataLine = line;
        if (cells != 2)
            m_shape = Shape::list;
        else if (m_headerCells == 2)
            becomeTable();
        else
            m_shape = Shape::undecided;
        return;
    case Shape::table:
        if (cells < 2)
            refuse(at(line, 2) + ": the X " + std::to_string(m_nextX) + " has no Y value");
        ++m_nextX;
        return;
    case Shape::undecided:
    case Shape::list:
        return;
    }
}

void CCsvParser::becomeTable()
{
    // The first data line's two cells are X = 1 and its Y.
    m_shape = Shape::table;
    const std::int32_t x = m_values.GetAt(0);
    const std::int32_t y = m_values.GetAt(1);
    if (x != 1) {
        refuseX(m_firstDataLine, x, 1);
        return;
    }
    m_values[0] = y;
    m_values.SetSize(1);  // keeps the room made for the values
    m_nextX = 2;
}

[[gnu::always_inline]] inline void CCsvParser::append(std::int32_t value, int cell)
{
    // The document's count is a 32-bit number.
    if (m_values.GetSize() >= std::numeric_limits<std::int32_t>::max()) {
        refuse(at(m_line, cell) + ": more than " + std::to_string(std::numeric_limits<std::int32_t>::max()) + " values");
        return;
    }
    m_values.Add(value);
}

void CCsvParser::refuse(const std::string& message)
{
    m_failed = true;
    m_error = message;
    m_values.RemoveAll();
}

void CCsvParser::refuseCell(std::int64_t line, int cell, Kind kind)
{
    refuse(at(line, cell) + ": \"" + cellText() + notAValue(kind));
}

void CCsvParser::refuseX(std::int64_t line, std::int64_t x, std::int64_t expected)
{
    refuse(at(line, 1) + ": X is " + std::to_string(x) + " where " + std::to_string(expected)
           + " was expected (the X column counts 1, 2, 3, ...)");
}

const char* CCsvParser::notAValue(Kind kind)
{
    return kind == Kind::outOfRange ? "\" is not a whole number within 32 bits (-2147483648 to 2147483647)"
                                    : "\" is not a whole number";
}

bool CCsvParser::beginsLikeANumber() const
{
    const char c = m_text[0];
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// The cell as far as it was kept, printable: other bytes as \xNN, a longer cell cut with "...".
std::string CCsvParser::cellText() const
{
    std::string shown;
    for (std::size_t i = 0; i < std::min(m_length, kShown); ++i) {
        const auto c = (unsigned char)m_text[i];
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            shown += char(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        }
    }
    if (m_length > kShown)
        shown += "...";
    return shown;
}
