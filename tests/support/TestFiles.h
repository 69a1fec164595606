// SPDX-License-Identifier: GPL-3.0-or-later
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
// A document whose count is count, followed by that many zero values as a hole: the file
// holds them all (reading gives zeros) in a few blocks of the disk. False when it cannot
// be made.
bool WriteSparseDocument(const std::string& path, std::int32_t count);
// A folder "tmp" in top that everyone may write in, sticky as /tmp is, with top itself
// open to all for reading; its path, or "" when it cannot be made.
std::string MakeSharedStickyFolder(const std::string& top);
// The names in folder, sorted, without "." and ".."; hidden ones only when asked.
std::vector<std::string> NamesIn(const std::string& folder, bool hidden = false);
