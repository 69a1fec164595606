// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// How a text file of values was laid out, as CCsvParser read it: enough to write the
// series back the way the file had it. Only the column read is kept as values; the
// labels and the other columns of a table are not (a label that counts can be written
// again from the position).
struct CCsvLayout {
    enum class Shape {
        empty,         // no value at all (nothing, or a header alone)
        valuePerLine,  // one value a line
        oneLine,       // one line of several values
        table          // rows of several columns, one of which is the series
    };
    enum class LineEnd { none, lf, crlf, cr };
    // The first column of a table, when it is no value but a label that is set aside.
    enum class Label {
        none,
        countsFromZero,  // 0, 1, 2, ... (pandas' index)
        countsFromOne,   // 1, 2, 3, ... (R's row names, vistrel-render's X)
        text             // not a number: dates, times, names
    };
    enum class Notation {
        plain,      // 5, -12
        fixed,      // 5.0, 5.000 (decimals digits after the point)
        scientific  // 5e0, 5.000000000000000000e+00
    };

    bool byteOrderMark = false;    // a UTF-8 byte-order mark began the file
    bool utf16 = false;            // the file was UTF-16 after its byte-order mark (the rest is of its UTF-8)
    bool utf16BigEndian = false;
    std::string separatorLine;     // Excel's "sep=;" line as it stood, without its line end; empty if none
    std::vector<std::string> leadingComments;  // "# ..." lines before the header or the first values, as they stood
    // ',', ';', '\t', another byte that a sep= line named, or ' ' for runs of blanks;
    // 0 when no line had two cells.
    char separator = 0;

    std::string titleLine;  // a line of one cell above the header, as data loggers write, as it stood
    bool hasHeader = false;
    std::string headerLine;               // the header as it stood, without its line end
    std::vector<std::string> columnNames;  // its cells, unquoted; "" for a column it does not name
    bool headerQuoted = false;            // a header cell was quoted

    Shape shape = Shape::empty;
    int columns = 0;       // the table's columns; 1 for one value a line; the cells of one line
    int valueColumn = 0;   // the column read, from 1; 1 for one value a line, 0 for one line
    bool needsColumn = false;   // refused because more than one column was left to read
    bool columnChosen = false;  // the column was named by the caller (--column), not told from the file
    std::string column;         // the column asked for (--column) as given, trimmed; empty if none
    Label label = Label::none;  // the table's first column (told even when a column was chosen)
    bool labelsQuoted = false;  // the first label was quoted, as R quotes its row names
    bool valuesQuoted = false;  // the first value was quoted
    bool trailingSeparator = false;  // the first line of values ended in a separator ("1,5,")

    std::int64_t firstValueLine = 0;  // the line of the first row of values, or 0
    LineEnd lineEnd = LineEnd::none;  // the first line end outside quotes
    bool finalLineEnd = false;        // the text ended with a line end

    // How the first value was written, so that others can be written alike.
    Notation notation = Notation::plain;
    int decimals = 0;         // digits after the point (fixed and scientific)
    bool decimalComma = false;  // the point was a comma ("5,0")
    bool upperCaseE = false;  // "5E0"
    bool exponentSign = false;  // the exponent had a sign ("e+00"); a negative one always has
    int exponentDigits = 1;   // the exponent's digits, at least ("e+00": 2)

    // The columns of a table other than the one read, by their names ("time, humidity"),
    // a column without a name by its number.
    std::string OtherColumns() const;

    // A value written in the notation of the first value read: 5 in numpy's form is
    // "5.000000000000000000e+00".
    std::string FormatValue(std::int32_t value) const;
};
