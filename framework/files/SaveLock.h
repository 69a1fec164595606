// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/files/FileHandle.h"
#include "framework/files/SafeWriteSignals.h"

#include <chrono>
#include <string>
#include <sys/stat.h>

// The advisory lock (flock) that a save holds on the file it replaces or rewrites, from
// the check that the file is still the one its caller knows until the new content is in
// place. Each save opens the file for itself, and flock excludes open files, not
// processes, so two saves of one file never run at once, whether in two programs or in
// two windows of one.
class CSaveLock {
public:
    enum class Result {
        locked,    // the file at the target is locked; Status() is its status
        unlocked,  // a file stands there that cannot be locked (not a regular file, no
                   // access to open it, no locks on its file system); Status() is its status
        absent,    // nothing stands at the target
        relinked,  // the target became a link: its links are to be walked again
        busy,      // another save held the lock until the deadline
        cancelled, // the wait for another save was given up (CSafeWriteSignals::cancel)
        failed,    // err says why
    };

    // Locks the regular file at target, a path whose last component is no link, waiting
    // until deadline for another save to let go. A file that replaced the one waited for
    // is locked in its turn. With a monitor, the wait shows itself there and ends when told.
    Result Acquire(const std::string& target, std::chrono::steady_clock::time_point deadline, int& err,
                   CSafeWriteSignals* monitor = nullptr);
    const struct stat& Status() const { return m_status; }
    // The locked file open for reading and writing (the lock's own descriptor when it is
    // open so): empty, with err set, when target no longer names the file locked.
    CFileHandle OpenForWriting(const std::string& target, int& err) const;
    void Release() { m_file.Reset(); }

private:
    CFileHandle m_file;
    bool m_writable = false;
    struct stat m_status {};
};
