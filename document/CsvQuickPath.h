// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Array.h"

#include <cstddef>
#include <cstdint>

// Most lines of a long file are plain: a value alone or, in a table, cells of anything
// but quotes between single separators, with the value a whole number and a counting
// first column in digits. The reader takes runs of such lines here, with their line
// ends, as CCsvLineSplitter and the reader's rules would take them cell by cell; the
// value's cell is scanned by CCsvNumber as every cell is. Anything else (quotes, blanks
// that begin a row, a value that is no whole number within 32 bits, an X out of turn, a
// line cut by the piece's end) is left to the long way, which also words the refusals.
class CCsvQuickPath {
public:
    // The rows as the reader has told them.
    struct Rows {
        bool table = false;          // a table's rows; otherwise one value a line
        int columns = 1;
        int valueColumn = 0;         // the series' column, from 0
        bool counting = false;       // the first column counts the rows
        unsigned char splitter = 0;  // the separator; 0 for runs of blanks
        bool separatorKnown = false;  // a line has told the separator
        bool trailingSeparator = false;  // rows end in a separator
        bool decimalComma = false;
    };
    struct Taken {
        std::size_t bytes = 0;
        std::int64_t lines = 0;
    };

    // Takes the plain lines that begin at p and end within its n bytes, appending their
    // values. nextX is the label the next row's counting column holds, counted on;
    // afterCR tells whether the last line taken ended in a CR whose LF may begin the
    // next bytes (left as it was when no line is taken).
    static Taken Take(const Rows& rows, const char* p, std::size_t n, CArray<std::int32_t>& values,
                      std::int64_t& nextX, bool& afterCR);
};
