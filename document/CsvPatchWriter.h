// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/CsvLayout.h"
#include "framework/core/Array.h"

#include <cstdint>
#include <string>

// Writes a series back over the text it was read from, changing only what changed: every
// line that holds no changed value comes back byte for byte (comments, empty lines, the
// lines between blocks, the other cells of its row, the last line's end or its absence).
// A changed value is written in its own notation (+12 becomes +13, 007 becomes 008, 1e2
// becomes 1.3e1, 5,0 becomes 6,0); an added value gets a row like its neighbour's and a
// deleted one loses its row; in a table whose first column counts the rows, the counts of
// the rows that moved are written again. UTF-16 text is patched as its UTF-8 and written
// back as UTF-16.
class CCsvPatchWriter {
public:
    enum class Result {
        written,  // out holds the new text
        refused,  // why names what would be lost
        stale     // the text no longer holds the series read: write it another way
    };
    // text: the file's bytes; read: the series read from them with layout; values: the
    // series to write. The new text reads back as values (checked).
    static Result Patch(const std::string& text, const CArray<std::int32_t>& read, const CArray<std::int32_t>& values,
                        const CCsvLayout& layout, std::string& out, std::string& why);
    // value written in the notation of number, a whole number's text as the file has it.
    static std::string FormatLike(const std::string& number, std::int32_t value);

private:
    // Patch over text, the UTF-8 of file.
    static Result patch(const std::string& text, const std::string& file, const CArray<std::int32_t>& read,
                        const CArray<std::int32_t>& values, const CCsvLayout& layout, std::string& out, std::string& why);
};
