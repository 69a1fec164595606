// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The first lines of a text of values looked at together, before any is read: what their
// cells are cannot always be told from the first line alone.
//
// - A first line is a header though some of its cells are numbers when the lines under it
//   show so: a first cell left empty over a counting column (pandas' ",0" and ",0,1"),
//   the names 0, 1, ... that pandas gives columns without names, a quoted number over
//   unquoted ones (R's "1990"), or text in a cell above a number, in a line of another
//   cell count than the next, or in a line of three cells or more ("site,1990,2000").
// - A first line without tab, semicolon or comma that blanks would split into text and
//   numbers is one cell, a title or the name of one column ("Run 7 of the oven"), when the
//   next line is split otherwise.
// - A comma within a number is its decimal point in a text split by semicolons, and under
//   a header without commas whose rows hold numbers such as 0,5 (R's dec = ","), the
//   blanks then splitting the cells; and in a text split by tabs (or one column that
//   nothing splits), under a header whose rows hold a number such as 5,0 or 2,50 (which
//   no grouping of thousands writes) and no number with a point.
class CCsvPrelude {
public:
    struct Decision {
        bool header = false;        // the first line of cells names the columns, whatever they hold
        bool wholeLine = false;     // the first line of cells is one cell, blanks and all
        bool decimalComma = false;  // a comma in a number is its decimal point
        bool blanksSplit = false;   // runs of blanks split the cells, whatever later lines hold
    };

    // The most of the text that Decide looks at, and so the most a reader holds for it.
    static constexpr std::size_t kLooked = 64 * 1024;
    // Decides from the text as far as it stands (a UTF-8 byte-order mark already taken
    // off; its first kLooked bytes looked at); false while the lines it needs have not ended and
    // more may come (complete is false). With complete true it always decides. A
    // semicolon separator makes commas points as well, which the reader sees itself.
    static bool Decide(const std::string& text, bool complete, Decision& decision);

    // What a line (without its line end) is, as the reader tells it before its cells:
    // a comment ('#' after blanks, then a blank, another '#' or the line's end);
    static bool IsComment(const std::string& line);
    // Excel's "sep=X" line, the separator it names; 0 when the line is none;
    static char NamedSeparator(const std::string& line);
    // the separator it holds most often outside quotes (tab, then semicolon, then comma
    // where as many of each); 0 when it holds none.
    static char MostFrequentSeparator(const std::string& line);

    // A line's cells as a header holds them: split at the splitter (at runs of blanks
    // when it is 0), unquoted, blanks around them dropped, empty cells at the end left out.
    struct Cell {
        std::string text;
        bool quoted = false;
    };
    static std::vector<Cell> Split(const std::string& line, unsigned char splitter);
};
