// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/CsvLayout.h"
#include "framework/core/Array.h"

#include <cstdint>
#include <string>

class QIODevice;

// Writes a series back in the layout a text file was read in: its byte-order mark, sep=
// line, leading comments and header as they stood, its separator, its line ends (and
// whether the last line had one), one value a line or one line of values or a table
// whose first column counts from 0 or 1, the values quoted and in the notation of the
// first value as the file had them. A layout whose file held cells that the series does
// not keep (other columns, labels that are not a count) cannot be written back without
// losing them.
class CCsvLayoutWriter {
public:
    // Whether the layout can be written back without losing a cell of its file; when not,
    // why names what would be lost ("the columns time, humidity").
    static bool CanWriteBack(const CCsvLayout& layout, std::string& why);
    // Writes the series in the layout; false when the device takes less. The layout must
    // be one that CanWriteBack accepts.
    static bool Write(QIODevice& device, const CArray<std::int32_t>& values, const CCsvLayout& layout);
};
