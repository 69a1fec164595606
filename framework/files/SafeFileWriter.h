// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/files/FileIdentity.h"
#include "framework/files/SafeWriteSignals.h"

#include <chrono>
#include <functional>
#include <string>

class QIODevice;

// What a safe write is asked to respect besides the path and the content.
struct CSafeWriteOptions {
    // When set, the file is written only while the file at the path is this one (or there
    // is none); otherwise the write fails with changedOnDisk, and found is what stands there.
    const CFileIdentity* expected = nullptr;
    // How long to wait for another save of the same file to finish.
    std::chrono::milliseconds lockWait{10000};
    // For a write on another thread: where it shows that it waits for the lock, and is
    // told to stop waiting.
    CSafeWriteSignals* monitor = nullptr;
};

// What a safe write leaves to its caller besides success or the reason of failure.
struct CSafeWriteInfo {
    // Something stood at the path before the write: a file, or a link even to nothing.
    bool existed = false;
    // The file as written, for telling later whether someone else changed it.
    CFileIdentity written;
    // The file is not the one expected; found is the file that stands at the path now.
    bool changedOnDisk = false;
    CFileIdentity found;
    // Another save of the file held it for longer than the wait.
    bool busy = false;
    // The wait for another save of the file was given up: nothing was written.
    bool cancelled = false;
    // The content could not be made for want of memory.
    bool outOfMemory = false;
    // The write failed in place and the old bytes could not be put back: they are kept
    // in backupPath, and the target may hold part of the new content.
    bool oldContentSetAside = false;
    std::string backupPath;
};

// Writes a file so that a failure never loses what it held. Links are followed (as the
// kernel follows them, see AfxResolveSaveTarget) and kept. The file is locked against
// other saves of it for the whole write (CSaveLock). Where the new file can take the old
// one's owner, group and mode and the old file has one link, the content goes to a
// temporary ".<name>.vistrel-save-XXXXXX" beside it, is flushed, checked and synced, then
// renamed over the target and the folder is synced. Otherwise (another owner, a hard
// link) the old bytes are first copied to a backup ".<name>.vistrel-backup-XXXXXX" beside
// it and the file is rewritten in place; the backup goes once the new bytes are synced,
// and on a failure the bytes that this write changed are put back. Temporaries that an
// interrupted save of the same file left behind are removed, and once the file is
// written its leftover backups too. On failure reason says why and no temporary is left.
// A write that throws std::bad_alloc fails with outOfMemory.
bool AfxWriteFileSafely(const std::string& path, const std::function<bool(QIODevice&)>& write,
                        std::string& reason, CSafeWriteInfo* info = nullptr, const CSafeWriteOptions& options = {});

// The message for a failed safe write, as Save and vistrel-render give it: "Cannot
// <verb> <path>: <reason>. " and what became of the file (not changed, nothing saved, or
// the backup that keeps its old content).
std::string AfxSafeWriteFailureMessage(const std::string& verb, const std::string& path, const std::string& reason,
                                       const CSafeWriteInfo& info);

// The note that opening the file at path gives when a save of it did not finish and its
// backup stands beside it: "A save of <path> did not finish; the file as it was before
// is kept in <backup>." naming the newest such backup; empty when there is none.
std::string AfxUnfinishedSaveNote(const std::string& path);
