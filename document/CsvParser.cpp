// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CsvParser.h"

#include "document/CsvMessages.h"
#include "document/CsvQuickPath.h"
#include "document/TextEncoding.h"

#include <algorithm>
#include <limits>

namespace {

bool isLineEnd(unsigned char c) { return c == '\n' || c == '\r'; }
bool isDigit(unsigned char c) { return unsigned(c - '0') < 10u; }

} // namespace

CCsvParser::CCsvParser(CArray<std::int32_t>& values, std::string column)
    : m_values(values), m_column(std::move(column)), m_start(m_layout), m_split(m_layout)
{
    m_values.RemoveAll();
    m_layout.column = m_column.Text();
}

bool CCsvParser::Feed(const char* data, std::size_t size)
{
    if (!m_failed)
        m_start.Feed(data, size, [this](const char* p, std::size_t n) {
            if (!m_failed)
                process(p, n);
        });
    return !m_failed;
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
    if (m_prelude.size() < CCsvPrelude::kLooked && !lineEnded)
        return;
    // Past what is held, the prelude decides from what it has.
    CCsvPrelude::Decision decision;
    if (!CCsvPrelude::Decide(m_prelude, false, decision) && m_prelude.size() < CCsvPrelude::kLooked)
        return;
    endPrelude(decision);
}

void CCsvParser::endPrelude(const CCsvPrelude::Decision& decision)
{
    m_preludeDone = true;
    m_forceHeader = decision.header;
    m_wholeHeader = decision.wholeLine;
    m_split.SetDecimalComma(m_split.DecimalComma() || decision.decimalComma);
    m_blanksFixed = decision.blanksSplit;
    // A line end never splits a line's cells: the first line is one cell.
    if (m_wholeHeader)
        m_split.SetSplitter('\n');
    std::string text;
    text.swap(m_prelude);
    run(text.data(), text.size());
}

void CCsvParser::run(const char* data, std::size_t size)
{
    std::size_t i = 0;
    while (i < size && !m_failed) {
        m_split.SeeNext((unsigned char)data[i]);
        if (m_separator.Holding()) {
            bool complete = false;
            i += m_separator.Hold(data + i, size - i, complete);
            if (complete)
                endHold();
            continue;
        }
        if (m_split.AtLineStart() && !isLineEnd((unsigned char)data[i])) {
            // A gap waits for the long way, which refuses it at the next value.
            if (m_quick && m_gapLine == 0 && (m_shape == Shape::list || m_shape == Shape::table))
                if (const std::size_t taken = quickLines(data + i, size - i)) {
                    i += taken;
                    continue;
                }
            if (m_separator.Holds(data + i, size - i, m_split.Line(), m_blanksFixed)) {
                m_split.ForgetCR();
                continue;
            }
        }
        i += split(data + i, size - i);
    }
}

std::size_t CCsvParser::quickLines(const char* data, std::size_t size)
{
    CCsvQuickPath::Rows rows;
    rows.table = m_shape == Shape::table;
    rows.columns = m_columns;
    rows.valueColumn = m_valueColumn - 1;
    rows.counting = m_counting;
    rows.splitter = m_split.Splitter();
    rows.separatorKnown = m_separator.Told() != 0;
    rows.trailingSeparator = m_trailingSeparator;
    rows.decimalComma = m_split.DecimalComma();
    bool afterCR = m_split.AfterCR();
    const CCsvQuickPath::Taken taken = CCsvQuickPath::Take(rows, data, size, m_values, m_nextX, afterCR);
    m_split.SkipLines(taken.lines, afterCR);
    return taken.bytes;
}

// Splits the bytes up to the end of a line outside quotes (taking the line end) or of
// the bytes, taking the splitter's events. Returns the bytes taken.
std::size_t CCsvParser::split(const char* data, std::size_t size)
{
    std::size_t i = 0;
    while (!m_failed) {
        std::size_t taken = 0;
        const CCsvLineSplitter::Event event = m_split.Split(data + i, size - i, taken);
        i += taken;
        if (event == CCsvLineSplitter::Event::cell) {
            takeCell();
            continue;
        }
        if (event == CCsvLineSplitter::Event::lastCell) {
            takeCell();
            if (m_failed)
                break;
            m_split.EndLine();
        }
        if (event != CCsvLineSplitter::Event::none)
            endLine();
        break;
    }
    return i;
}

// Ends the line in progress at the text's end.
void CCsvParser::closeLine()
{
    if (m_split.CloseLine() == CCsvLineSplitter::Event::lastCell) {
        takeCell();
        if (m_failed)
            return;
        m_split.EndLine();
    }
    endLine();
}

// The line held tells the separator, then is read.
void CCsvParser::endHold()
{
    const std::string text = m_separator.Release();
    if (m_split.Line() == 1 && takeSeparatorLine(text)) {
        m_split.SkipLine();
        return;
    }
    if (!CCsvPrelude::IsComment(text))
        if (const char separator = CCsvPrelude::MostFrequentSeparator(text))
            takeSeparator(separator);
    // The splitter decides where lines end: a quote within a cell is no quoting.
    for (std::size_t at = 0; at < text.size() && !m_failed;)
        at += split(text.data() + at, text.size() - at);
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
    m_separator.Take(separator);
    m_split.SetSplitter(separator == ' ' ? 0 : (unsigned char)separator);
    // A semicolon separator leaves the comma to be the decimal point.
    m_split.SetDecimalComma(m_split.DecimalComma() || separator == ';');
}

void CCsvParser::endLine()
{
    endLineRules();
    keepIfHeader();
}

void CCsvParser::endLineRules()
{
    const CCsvLineSplitter::EndedLine& ended = m_split.Ended();
    const int filled = ended.filled;  // empty cells after the last filled one are ignored
    const int cells = ended.cells;
    const int gap = ended.gap;
    const bool comment = ended.comment;
    const std::int64_t line = ended.line;
    if (comment && m_shape == Shape::start && m_layout.leadingComments.size() < 1000)
        m_layout.leadingComments.push_back(m_split.CommentText());
    const bool gotLabel = m_gotLabel;
    const bool gotValue = m_gotValue;
    m_gotLabel = false;
    m_gotValue = false;
    m_separator.LineEnded();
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
    case Shape::afterHeader:
        if (!takeHeaderLine(hasNumber, filled))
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

// Takes a first line that is a header, or a line of one cell above a header of several
// as its title (data loggers write one); false for the first line of values.
bool CCsvParser::takeHeaderLine(bool hasNumber, int filled)
{
    if (m_shape == Shape::start) {
        if (m_wholeHeader)
            m_split.SetSplitter(m_separator.Told() == ' ' ? 0 : (unsigned char)m_separator.Told());
        if (!hasNumber || m_forceHeader) {
            m_forceHeader = false;
            m_layout.hasHeader = true;
            m_layout.headerLine = m_split.TakeLineText();
            m_shape = Shape::afterHeader;
            m_titleOpen = true;
            m_first = m_second = m_bad = m_chosen = m_chosenShifted = Cell();
            return true;
        }
    }
    if (!m_titleOpen)
        return false;
    m_titleOpen = false;
    if (hasNumber || filled < 2 || headerCells().size() != 1)
        return false;
    m_wholeHeader = false;
    m_layout.titleLine = m_layout.headerLine;
    m_layout.headerLine = m_split.TakeLineText();
    m_first = m_second = m_bad = m_chosen = m_chosenShifted = Cell();
    m_nameResolved = false;
    m_nameIndex = 0;
    return true;
}

void CCsvParser::takeCell()
{
    const CCsvNumber::Result number = m_split.Number().Read();
    takeCell(m_split.Cells(), number.kind, number.value);
    keepIfHeader();
}

[[gnu::always_inline]] inline void CCsvParser::takeCell(int index, Kind kind, std::int32_t value)
{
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
        const unsigned char c = m_split.Cell().FirstContent();
        if (kind != Kind::text || isDigit(c) || c == '+' || c == '-' || c == '.')
            m_lineHasNumber = true;
    }
    if (index == 1)
        m_first = record(index, kind, value);
    else if (index == 2)
        m_second = record(index, kind, value);
    if (!m_column.Empty()) {
        if (m_shape == Shape::afterHeader && !m_nameResolved) {
            m_nameResolved = true;
            m_nameIndex = m_column.Find(headerCells(), headerCells(nullptr, true));
        }
        const int wanted = m_nameIndex != 0 ? m_nameIndex : m_column.Number();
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
    if (m_split.Gap() != 0) {
        refuse(m_split.Cell().Line(), CCsvMessages::IsEmpty(m_split.Cell().Line(), m_split.Gap()));
        return;
    }
    if (index >= 2) {
        refuse(m_split.Cell().Line(),
               CCsvMessages::TooManyForOneValue(m_split.Cell().Line(), index, m_split.Cell().Shown()));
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
        refuse(m_split.Cell().Line(),
               CCsvMessages::TooManyForTable(m_split.Cell().Line(), index, m_split.Cell().Shown(), m_columns));
    } else if (index == 1 && m_counting) {
        m_gotLabel = true;
        if (kind != Kind::number || value != m_nextX)
            refuseCount(m_split.Cell().Line(), m_split.Cell().Shown());
    }
}

void CCsvParser::endFirstDataLine(std::int64_t line, int filled, int cells, int gap)
{
    m_firstDataLine = line;
    m_layout.firstValueLine = line;
    m_filled = filled;
    // A line of values split at blanks makes blanks the separator.
    if (m_separator.Told() == 0 && filled >= 2) {
        m_separator.Take(' ');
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
    m_trailingSeparator = m_split.Splitter() != 0 && cells > filled;
    m_layout.trailingSeparator = m_trailingSeparator;
    m_layout.columns = m_columns;
    m_layout.label = labelOf(m_first);
    m_layout.labelsQuoted = m_first.quoted;

    if (!m_column.Empty()) {
        beginChosenColumn(line, cells, shifted);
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

// The chosen column of the table whose first row of values ended on line; shifted when
// the header names the columns after the first.
void CCsvParser::beginChosenColumn(std::int64_t line, int cells, bool shifted)
{
    int chosen = 0;
    if (m_nameIndex != 0)
        chosen = shifted ? m_nameIndex + 1 : m_nameIndex;
    else if (m_column.Number() != 0)
        chosen = m_column.Number();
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
        refuse(line, chosen <= cells ? CCsvMessages::IsEmpty(line, chosen) : CCsvMessages::IsMissing(line, chosen));
        return;
    }
    if (!beginTable(cell))
        return;
    m_shape = Shape::table;
    m_valueColumn = chosen;
    m_layout.columnChosen = true;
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

void CCsvParser::refuseNoName()
{
    refuse(0, CCsvMessages::NoColumnNamed(m_column.Text(), m_layout.hasHeader, headerCells()));
}

void CCsvParser::refuseNoColumn()
{
    refuse(0, CCsvMessages::NoColumnNumbered(m_column.Text(), m_columns, m_layout.hasHeader, m_layout.columnNames));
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
        refuse(m_firstDataLine, CCsvMessages::IsEmpty(m_firstDataLine, 2));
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
        refuseCount(line, CCsvMessages::EmptyCellFound());
        return;
    }
    if (!gotValue) {
        refuse(line, cells >= m_valueColumn ? CCsvMessages::IsEmpty(line, m_valueColumn)
                                          : CCsvMessages::IsMissing(line, m_valueColumn));
        return;
    }
    if (m_counting)
        ++m_nextX;
}

bool CCsvParser::Finish()
{
    if (!m_failed)
        m_start.Finish([this](const char* p, std::size_t n) {
            if (!m_failed)
                process(p, n);
        });
    if (!m_preludeDone && !m_failed) {
        CCsvPrelude::Decision decision;
        CCsvPrelude::Decide(m_prelude, true, decision);
        endPrelude(decision);
    }
    if (m_failed)
        return false;
    if (m_separator.Holding())
        endHold();
    m_split.EndLineEnd();
    if (m_split.EndQuotes()) {
        const CCsvCellText& cell = m_split.Cell();
        refuse(cell.Line(), CCsvMessages::NoClosingQuote(cell.Line(), m_split.Cells() + 1, cell.Shown()));
        return false;
    }
    const bool atLineStart = m_split.AtLineStart() && m_split.Cells() == 0;
    m_layout.finalLineEnd = atLineStart && isLineEnd(m_lastByte);
    if (!m_failed && !atLineStart)
        closeLine();
    if (m_failed)
        return false;
    switch (m_shape) {
    case Shape::start:
        m_layout.shape = CCsvLayout::Shape::empty;
        break;
    case Shape::afterHeader:
        return finishHeaderAlone();
    case Shape::firstData:
        return finishOneLine();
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

// A header alone: an empty series, of a column the header must have when one was chosen.
bool CCsvParser::finishHeaderAlone()
{
    m_layout.shape = CCsvLayout::Shape::empty;
    m_layout.columnNames = headerCells(&m_layout.headerQuoted);
    m_layout.columns = int(m_layout.columnNames.size());
    m_columns = m_layout.columns;
    if (m_column.Empty())
        return true;
    m_nameIndex = m_column.Find(headerCells(), headerCells(nullptr, true));
    if (m_nameIndex == 0 && m_column.Number() == 0) {
        refuseNoName();
        return false;
    }
    if (m_nameIndex == 0 && m_column.Number() > m_columns) {
        refuseNoColumn();
        return false;
    }
    return true;
}

// One line of several values, and no other: a row of values.
bool CCsvParser::finishOneLine()
{
    if (m_firstGap != 0 && (m_bad.index == 0 || m_firstGap < m_bad.index)) {
        refuse(m_firstDataLine, CCsvMessages::IsEmpty(m_firstDataLine, m_firstGap));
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
    return true;
}

[[gnu::always_inline]] inline void CCsvParser::append(std::int32_t value, int cell)
{
    // The document's count is a 32-bit number.
    if (m_values.GetSize() >= std::numeric_limits<std::int32_t>::max()) {
        refuse(m_split.Cell().Line(), CCsvMessages::MoreValuesThan(m_split.Cell().Line(), cell,
                                                                   std::numeric_limits<std::int32_t>::max()));
        return;
    }
    m_values.Add(value);
    m_lastValueRow = m_split.RowLine();
}

CCsvParser::Cell CCsvParser::record(int index, Kind kind, std::int32_t value) const
{
    Cell cell;
    cell.index = index;
    cell.line = m_split.Cell().Line();
    cell.kind = kind;
    cell.value = value;
    cell.quoted = m_split.Cell().Quoted();
    cell.shown = m_split.Cell().Shown();
    cell.form = m_split.Number().Written();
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
    if (m_values.GetSize() > 0 && (m_lastValueRow == m_split.RowLine() || m_lastValueRow == line))
        m_values.SetSize(m_values.GetSize() - 1);
}

void CCsvParser::refuseCell(const Cell& cell)
{
    refuse(cell.line, CCsvMessages::NotWhole(cell.line, cell.index, cell.shown, cell.kind == Kind::outOfRange));
}

void CCsvParser::refuseColumns(const std::string& note)
{
    m_needsColumn = true;
    m_layout.needsColumn = true;
    refuse(0, CCsvMessages::ChooseColumn(m_columns, m_layout.hasHeader, m_layout.columnNames, note));
}

void CCsvParser::refuseGap()
{
    refuse(m_gapLine, CCsvMessages::IsEmpty(m_gapLine, 1));
}

void CCsvParser::refuseCount(std::int64_t line, const std::string& found)
{
    refuseColumns(CCsvMessages::StopsCounting(line, found, m_nextX));
}

std::vector<std::string> CCsvParser::headerCells(bool* quoted, bool raw) const
{
    std::vector<CCsvPrelude::Cell> cells =
        CCsvPrelude::Split(m_layout.headerLine, m_wholeHeader ? '\n' : m_split.Splitter());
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
    return CCsvMessages::Sentence(fileName, m_error, m_errorLine != 0);
}
