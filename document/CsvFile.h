// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/CsvLayout.h"
#include "framework/core/Array.h"

#include <cstdint>
#include <string>

class QFile;
class QIODevice;
struct CSafeWriteInfo;

// A value series as a text file (.csv, .txt, .tsv, .tab, .dat): read in any of the layouts
// CCsvParser takes, written as the table "X,Y" with one "x,y" line per entry, so that a
// file read back gives the same series.
class CCsvFile {
public:
    // Whether the path's extension names a text file of values (.csv, .txt, .tsv, .tab,
    // .dat, in any case).
    static bool IsCsvPath(const std::string& path);

    // Replaces values by the series of the file. On failure values is empty and error
    // names the file and, for a refused text, the line and the cell, or the columns.
    // column chooses a table's column, by name or number, as --column does (see
    // CCsvParser); layout, when given, receives the layout read (on success complete).
    static bool Read(const std::string& path, CArray<std::int32_t>& values, std::string& error,
                     const std::string& column = std::string(), CCsvLayout* layout = nullptr);
    // The same from a file opened unbuffered at path, read from where it stands.
    static bool Read(QFile& file, const std::string& path, CArray<std::int32_t>& values, std::string& error,
                     const std::string& column = std::string(), CCsvLayout* layout = nullptr);
    // Writes the series through the safe writer: the file appears only once complete,
    // and on failure an existing file stays as it was, reason says why and info, when
    // given, what became of the file.
    static bool Write(const std::string& path, const CArray<std::int32_t>& values, std::string& reason,
                      CSafeWriteInfo* info = nullptr);
    // The text that Write stores, onto a device; false when the device takes less.
    static bool WriteTable(QIODevice& device, const CArray<std::int32_t>& values);

private:
    // Read, but for a text that memory cannot hold.
    static bool read(QFile& file, const std::string& path, CArray<std::int32_t>& values, std::string& error,
                     const std::string& column, CCsvLayout* layout);
};
