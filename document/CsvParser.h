// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/CsvColumnChoice.h"
#include "document/CsvLayout.h"
#include "document/CsvLineSplitter.h"
#include "document/CsvNumber.h"
#include "document/CsvPrelude.h"
#include "document/CsvSeparator.h"
#include "document/CsvTextStart.h"
#include "framework/core/Array.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads a value series from text fed in pieces of any size, keeping nothing per line, and
// tells the layout it read (CCsvLayout). The rules, which README.md states for users:
//
// - Cells are split by one separator for the whole text: a "sep=X" first line names it;
//   otherwise the first line (not a comment) with a tab, semicolon or comma outside quotes
//   gives it (the most frequent of them); otherwise runs of blanks split cells. Blanks
//   around a cell are ignored. A cell in double quotes is its text without them, "" inside
//   being one quote; a separator or a line end inside quotes belongs to the cell.
// - A UTF-8 byte-order mark is skipped; after a UTF-16 one the text is read as its UTF-8; lines end in LF, CRLF or CR; empty lines, lines
//   of separators alone, empty cells at the end of a line and comment lines ('#' followed
//   by a blank, another '#' or the line end) are ignored, but for an empty line among the
//   values of one column, which is an empty cell.
// - A first line none of whose cells begins like a number (a digit, sign or point) is a
//   header: it names the columns. So is one that CCsvPrelude tells from the lines under
//   it, which also tells a title of one cell and decimal commas.
// - A value is a whole number within 32 bits in any plain notation: 5, +5, -5, 5.0, 5.,
//   5e0, 5.000000000000000000e+00, 0.5e1, and 5,0 where commas are decimal points.
// - One value a line, or one line of values (no header, or a header of one cell, and no
//   second line), is the series.
// - Otherwise the lines are the rows of a table. Without a chosen column, the first column
//   is set aside when it is a label: on the first row either not a number at all (a date,
//   a time, a name) or a whole number 0 or 1, counting on by one on every later row; the
//   one column left is the series, and where more than one is left the text is refused
//   naming the columns. A header one cell shorter than the rows names the columns after
//   the first, as R writes them. A chosen column (by its name in the header, or by its
//   number from 1) is the series whatever the others hold. A row may not have more cells
//   than the table has columns.
//
// A refusal names the line and the cell, or the columns (CCsvMessages); the values are
// then emptied.
//
// The reader in its parts: CCsvTextStart tells the byte-order mark and decodes UTF-16;
// CCsvPrelude decides how the first lines are read; CCsvLineSplitter splits lines into
// cells, each cell's number read by CCsvNumber and its first bytes kept for a refusal by
// CCsvCellText; CCsvMessages words the refusals; CCsvQuickPath takes runs of plain lines
// with the same scan; CCsvSeparator holds a line until it tells the separator;
// CCsvColumnChoice is the column asked for. This class feeds them and holds the rules of
// the table: header, title, one value a line or a table, its label and value columns,
// the gaps and the blocks.
class CCsvParser {
public:
    // The values go to values, which is emptied first; on refusal it is emptied again.
    // column, when not empty, chooses the table's column to read: a name of the header
    // (exactly, or else in any case when one name alone matches) or else a number from 1.
    // With a column chosen every text of values is a table, one value a line being a table
    // of one column.
    explicit CCsvParser(CArray<std::int32_t>& values, std::string column = std::string());

    // Takes the next bytes; false once the text has been refused (later bytes are ignored).
    // Values arrive as their lines end, apart from those of the first line of values while
    // it is not yet known to be a table's first row.
    bool Feed(const char* data, std::size_t size);
    // Ends the text; true when it gave a series.
    bool Finish();
    // On refusal, the values keep those of the rows before the refused one instead of
    // being emptied (a reader of a growing text keeps every good line before a bad one).
    void KeepValuesBeforeRefusal() { m_keepBeforeRefusal = true; }

    // Why the text was refused, without the file's name: "line 3, cell 2: ..." or, for
    // the text as a whole, "has 3 columns (time, temp, humidity); choose one with --column".
    const std::string& Error() const { return m_error; }
    // The line that Error names, or 0 when it speaks of the text as a whole.
    std::int64_t ErrorLine() const { return m_errorLine; }
    // The refusal as a sentence naming the file: "values.csv, line 3, cell 2: ..." or
    // "sensor.csv has 3 columns (time, temp, humidity); choose one with --column."
    std::string Message(const std::string& fileName) const;
    // Refused because more than one column was left to read: Layout() then holds the
    // columns and their names, for a caller that would offer a choice.
    bool NeedsColumn() const { return m_needsColumn; }

    // Whether runs of plain lines take the quick way (the default); without it every line
    // goes cell by cell, which the differential test compares with.
    void SetQuickPath(bool quick) { m_quick = quick; }

    // Whether the values given so far stay as they are whatever text follows: the shape is
    // told (one value a line, or a table), so that a reader of a growing text may take them.
    bool ValuesSettled() const { return m_shape == Shape::list || m_shape == Shape::table; }
    // The layout read. Complete once Finish has returned true; as far as it is known before.
    const CCsvLayout& Layout() const { return m_layout; }

private:
    enum class Shape : std::uint8_t { start, afterHeader, firstData, list, table };
    using Kind = CCsvNumber::Kind;

    // A cell of the first line of values that the decisions at its end need.
    struct Cell {
        int index = 0;  // from 1; 0 when the line had no such filled cell
        std::int64_t line = 0;
        Kind kind = Kind::text;
        std::int32_t value = 0;
        bool quoted = false;
        std::string shown;
        CCsvNumber::Form form;
    };

    void process(const char* data, std::size_t size);
    void endPrelude(const CCsvPrelude::Decision& decision);
    void run(const char* data, std::size_t size);
    void endHold();
    bool takeSeparatorLine(const std::string& line);
    void takeSeparator(char separator);
    std::size_t quickLines(const char* data, std::size_t size);
    std::size_t split(const char* data, std::size_t size);
    void closeLine();
    // The splitter's events.
    void takeCell();
    void endLine();
    void endLineRules();
    bool takeHeaderLine(bool hasNumber, int filled);
    // The line's text is kept while it may be the header.
    void keepIfHeader() { m_split.Keep(mayBeHeader() && (!m_lineHasNumber || m_forceHeader)); }
    void takeCell(int index, Kind kind, std::int32_t value);
    void firstLineCell(int index, Kind kind, std::int32_t value);
    void listCell(int index, Kind kind, std::int32_t value);
    void tableCell(int index, Kind kind, std::int32_t value);
    void endFirstDataLine(std::int64_t line, int filled, int cells, int gap);
    void beginChosenColumn(std::int64_t line, int cells, bool shifted);
    bool finishHeaderAlone();
    bool finishOneLine();
    void refuseNoName();
    bool mayBeHeader() const { return m_shape == Shape::start || (m_shape == Shape::afterHeader && m_titleOpen); }
    void becomeTable();
    void endRow(std::int64_t line, int cells, bool gotLabel, bool gotValue);
    void append(std::int32_t value, int cell);
    static CCsvLayout::Label labelOf(const Cell& cell);
    Cell record(int index, Kind kind, std::int32_t value) const;
    bool beginTable(const Cell& cell);
    void takeValueForm(const Cell& cell);
    void refuse(std::int64_t line, const std::string& message);
    void refuseCell(const Cell& cell);
    void refuseColumns(const std::string& note);
    void refuseCount(std::int64_t line, const std::string& found);
    void refuseGap();
    void refuseNoColumn();
    // The header's names, as UTF-8 (a name in an 8-bit encoding read as Windows-1252), or
    // with raw as their bytes stand.
    std::vector<std::string> headerCells(bool* quoted = nullptr, bool raw = false) const;

    CArray<std::int32_t>& m_values;
    CCsvColumnChoice m_column;
    std::string m_error;
    std::int64_t m_errorLine = 0;
    bool m_failed = false;
    bool m_needsColumn = false;
    bool m_quick = true;
    bool m_keepBeforeRefusal = false;
    std::int64_t m_lastValueRow = 0;  // the row (its first line) of the last value appended
    CCsvLayout m_layout;

    CCsvTextStart m_start;
    unsigned char m_lastByte = 0;

    // The first lines, held until CCsvPrelude has decided how they are read.
    bool m_preludeDone = false;
    std::string m_prelude;
    bool m_forceHeader = false;  // the first line of cells is a header whatever it holds
    bool m_wholeHeader = false;  // the header is one cell, blanks and all
    bool m_blanksFixed = false;  // blanks split the cells; no later line tells a separator
    std::int64_t m_gapLine = 0;  // an empty line among the values of one column, or 0

    // While no line has told the separator, blanks split the cells.
    CCsvSeparator m_separator;

    CCsvLineSplitter m_split;

    // The shape of the text, told from its first lines.
    Shape m_shape = Shape::start;
    bool m_lineHasNumber = false;  // first line: a cell that is or begins like a number seen
    int m_headerCells = 0;
    bool m_titleOpen = false;  // the header so far has been the first line; the next may replace it
    bool m_nameResolved = false;
    int m_nameIndex = 0;  // the chosen column's place among the header's names, from 1, or 0
    std::int64_t m_firstDataLine = 0;
    Cell m_first, m_second, m_bad, m_chosen, m_chosenShifted;
    int m_filled = 0;    // filled cells of the first line of values
    int m_firstGap = 0;  // its first empty cell that a filled one followed, or 0

    // The table.
    int m_columns = 0;
    int m_valueColumn = 0;  // from 1
    bool m_counting = false;
    std::int64_t m_nextX = 0;
    bool m_gotLabel = false;
    bool m_gotValue = false;
    bool m_trailingSeparator = false;
};
