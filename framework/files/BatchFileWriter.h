// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>
#include <vector>

class QIODevice;
struct CSafeWriteInfo;

// Writes many files so that each is whole or absent after a crash, at the cost of one
// sync of the file system for all of them instead of two a file: each new file goes to
// a temporary ".<name>.vistrel-save-XXXXXX" beside its target, unsynced; Commit syncs
// the file systems that hold them once, renames each over its target and syncs each
// folder once. A target that a rename would change otherwise than in content (a link,
// another owner's file, a file with several links) is written at once by
// AfxWriteFileSafely, with its own syncs. Temporaries not committed go with the writer.
class CBatchFileWriter {
public:
    CBatchFileWriter() = default;
    ~CBatchFileWriter();
    CBatchFileWriter(const CBatchFileWriter&) = delete;
    CBatchFileWriter& operator=(const CBatchFileWriter&) = delete;

    // Writes the content of the file at path; on failure reason says why and nothing is
    // left of it. info, when given, says what became of the file as AfxWriteFileSafely's
    // does (existed, outOfMemory, and for a target written at once, the rest).
    bool Add(const std::string& path, const std::function<bool(QIODevice&)>& write, std::string& reason,
             CSafeWriteInfo* info = nullptr);

    struct Failure {
        std::string path, reason;
    };
    // Puts every file written by Add in place; the ones that could not be are returned.
    std::vector<Failure> Commit();

private:
    struct Pending {
        std::string temp, target;
    };
    std::vector<Pending> m_pending;
};
