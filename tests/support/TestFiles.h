#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Files of the tests, read and written as bytes so that names which are not UTF-8 count.

// The bytes of a document holding values: the count, then each value, little-endian.
std::string DocumentBytes(const std::vector<std::int32_t>& values);
// The bytes of the file at path (empty when it cannot be read).
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
// The names in folder, sorted, without "." and ".."; hidden ones only when asked.
std::vector<std::string> NamesIn(const std::string& folder, bool hidden = false);
