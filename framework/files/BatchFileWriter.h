// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/files/SafeFileWriter.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class QIODevice;

// Writes many files so that each is whole or absent after a crash, at the cost of one
// sync of the file system for all of them instead of two a file: each new file goes to
// a temporary ".<name>.vistrel-save-XXXXXX" beside its target, unsynced; Commit syncs
// the file systems that hold them once, renames each over its target and syncs each
// folder once. A target that a rename would change otherwise than in content (a link,
// another owner's file, a file with several links) is written at once by
// AfxWriteFileSafely, with its own syncs. Temporaries not committed go with the writer.
// Each rename happens under the target's save lock (CSaveLock), as a single save's does:
// a target that another save holds longer than the wait a single save waits is not
// written, and the others are.
class CBatchFileWriter {
public:
    explicit CBatchFileWriter(std::chrono::milliseconds lockWait = CSafeWriteOptions().lockWait)
    {
        m_single.lockWait = lockWait;
    }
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
        CSafeWriteInfo info;  // for AfxSafeWriteFailureMessage
    };
    // Puts every file written by Add in place; the ones that could not be are returned.
    std::vector<Failure> Commit();

private:
    struct Pending {
        std::string temp, target;
    };
    // Puts one temporary in place under its target's lock; false with failure filled.
    bool putInPlace(const Pending& p, Failure& failure);

    // The options of a target written as a single save writes it: the batch's lock wait.
    CSafeWriteOptions m_single;
    std::vector<Pending> m_pending;
};
