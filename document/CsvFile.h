#pragma once
#include "framework/core/Array.h"

#include <cstdint>
#include <string>

class QIODevice;
struct CSafeWriteInfo;

// A value series as a text file (.csv or .txt): read in any of the layouts CCsvParser
// takes, written as the table "X,Y" with one "x,y" line per entry, so that a file read
// back gives the same series.
class CCsvFile {
public:
    // Whether the path's extension names a text file of values (.csv, .txt, any case).
    static bool IsCsvPath(const std::string& path);

    // Replaces values by the series of the file. On failure values is empty and error
    // names the file and, for a refused text, the line and the cell.
    static bool Read(const std::string& path, CArray<std::int32_t>& values, std::string& error);
    // Writes the series through the safe writer: the file appears only once complete,
    // and on failure an existing file stays as it was, reason says why and info, when
    // given, what became of the file.
    static bool Write(const std::string& path, const CArray<std::int32_t>& values, std::string& reason,
                      CSafeWriteInfo* info = nullptr);
    // The text that Write stores, onto a device; false when the device takes less.
    static bool WriteTable(QIODevice& device, const CArray<std::int32_t>& values);

private:
    // Read, with the count of the text's lines once they are known, for the message of
    // a text that memory cannot hold.
    static bool read(const std::string& path, CArray<std::int32_t>& values, std::string& error, std::int64_t& lines);
};
