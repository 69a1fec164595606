// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/CsvParser.h"
#include "framework/core/Array.h"
#include "framework/files/FileIdentity.h"

#include <cstdint>
#include <memory>
#include <string>

// Reads what another program appends to a file, as tail -f does: a text file of values
// (one a line, or X,Y rows) through the CSV reader, or a document file whose count grows.
// Each Poll reads from where the last one stopped and appends the new values to the
// series in place (CArray::AppendShared), so that views sharing it copy nothing. A file
// that was truncated, replaced or rewritten (the bytes before the point reached changed)
// is read again from the start; a file that is gone is waited for.
class CFileFollower {
public:
    enum class Step { unchanged, grew, restarted, refused };

    CFileFollower(std::string path, std::string column);
    ~CFileFollower();
    CFileFollower(const CFileFollower&) = delete;
    CFileFollower& operator=(const CFileFollower&) = delete;

    // Brings series up to what the file holds now. refused: the text became unreadable
    // (Error says why, naming the file and the line), the path became something other than
    // a regular file (a pipe, a device, a folder) or a file larger than memory; the series
    // keeps what was read before and every good line up to a bad one.
    Step Poll(CArray<std::int32_t>& series);
    const std::string& Error() const { return m_error; }
    // The file as read to its end by the last Poll that reached it.
    const CFileIdentity& Identity() const { return m_identity; }

private:
    bool reopen();
    void restart(CArray<std::int32_t>& series);
    bool sameBytesBefore(std::int64_t offset);
    Step readCsv(CArray<std::int32_t>& series, std::int64_t size, bool& any);
    // Moves the values the reader has settled onto series (any then true); false, moving
    // none, when they would pass a document's count.
    bool takeSettled(CArray<std::int32_t>& series, bool& any);
    Step readDocument(CArray<std::int32_t>& series, std::int64_t size, bool& any);

    std::string m_path;
    std::string m_column;
    bool m_csv;
    int m_fd = -1;
    std::uint64_t m_device = 0, m_inode = 0;
    std::int64_t m_offset = 0;  // bytes read
    // The last bytes before m_offset, to tell a rewritten file from a grown one.
    char m_tail[32] = {};
    int m_tailSize = 0;
    CArray<std::int32_t> m_fresh;  // what the parser read from the last piece
    std::unique_ptr<CCsvParser> m_parser;
    std::string m_error;
    CFileIdentity m_identity;
};
