// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

class QFile;
struct CFileIdentity;

// Opens path for reading only when it is a regular file, without ever waiting on it
// (a named pipe with no writer is refused, not waited on). On failure, reason says why.
// identity, when given, receives what the opened file is. With unbuffered, the file
// keeps no buffer of its own: for a reader that buffers itself.
bool AfxOpenRegularFileForReading(const std::string& path, QFile& file, std::string& reason,
                                  CFileIdentity* identity = nullptr, bool unbuffered = false);
