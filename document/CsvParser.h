#pragma once
#include "framework/core/Array.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Reads a value series from text fed in pieces of any size, keeping nothing per line.
// The text is one value per line, or several to a line separated by commas, semicolons,
// tabs or blanks; or a table of two columns whose first column counts X = 1, 2, 3, ...
// and is dropped. It is a table when its first data line has two cells and either a
// second data line follows or a header of two cells stands above it. A header is a
// first line none of whose cells begins like a number. A UTF-8 byte-order mark is
// skipped; lines end in LF, CRLF or CR; empty lines and separators at the end of a line
// are ignored. Every value is a whole number within 32 bits: an optional sign and
// digits, blanks around it allowed.
class CCsvParser {
public:
    // The values go to values, which is emptied first; on refusal it is emptied again.
    explicit CCsvParser(CArray<std::int32_t>& values);

    // Takes the next bytes; false once the text has been refused (later bytes are ignored).
    bool Feed(const char* data, std::size_t size);
    // Ends the text; true when it gave a series.
    bool Finish();
    // Why the text was refused, naming the line and the cell: "line 3, cell 2: ...".
    const std::string& Error() const { return m_error; }

private:
    enum class State { lineStart, inCell, afterCell, afterSeparator };
    enum class Shape { firstLine, firstData, undecided, list, table };
    enum class Kind { number, outOfRange, text };

    void start();
    void process(const char* data, std::size_t size);
    std::size_t takePlainLines(const char* data, std::size_t size);
    void beginCell();
    void endCell();
    void endLine();
    void takeCell(int index, Kind kind, std::int32_t value);
    void append(std::int32_t value, int cell);
    void becomeTable();
    void refuse(const std::string& message);
    void refuseCell(std::int64_t line, int cell, Kind kind);
    void refuseX(std::int64_t line, std::int64_t x, std::int64_t expected);
    static const char* notAValue(Kind kind);
    bool beginsLikeANumber() const;
    std::string cellText() const;

    CArray<std::int32_t>& m_values;
    std::string m_error;
    bool m_failed = false;

    // The first bytes, held until a byte-order mark can be told.
    bool m_started = false;
    unsigned char m_head[3] = {};
    std::size_t m_headSize = 0;

    // Where the reading is.
    std::int64_t m_line = 1;
    bool m_afterCR = false;
    State m_state = State::lineStart;
    int m_cells = 0;           // cells of this line so far, empty ones included
    int m_lastFilledCell = 0;  // the last cell of this line that held something
    int m_firstEmpty = 0;      // an empty cell not yet followed by a filled one, or 0

    // The cell being read: its start for messages, and its number as far as it goes.
    static constexpr std::size_t kShown = 24;
    std::array<char, kShown> m_text{};
    std::size_t m_length = 0;
    bool m_negative = false;
    bool m_numeric = true;
    int m_digits = 0;
    std::uint64_t m_magnitude = 0;

    // The shape of the text, told from its first lines.
    Shape m_shape = Shape::firstLine;
    bool m_lineHasNumber = false;  // first line: a cell that is or begins like a number seen
    int m_badCell = 0;             // first line: the first cell that is no value, or 0
    Kind m_badKind = Kind::text;
    std::string m_badText;
    int m_headerCells = 0;
    std::int64_t m_firstDataLine = 0;
    std::int64_t m_nextX = 0;
};
