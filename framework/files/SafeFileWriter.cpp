// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/files/SafeFileWriter.h"

#include "framework/core/Translate.h"
#include "framework/files/DescriptorDevice.h"
#include "framework/files/NativePath.h"
#include "framework/files/SaveLock.h"
#include "framework/files/SaveSiblings.h"
#include "framework/files/SaveTarget.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

std::string errorText(int err) { return std::strerror(err); }

// Copies the first length bytes of one file to the start of another.
bool copyBytes(int from, int to, off_t length, int& err)
{
    char buffer[1 << 16];
    for (off_t done = 0; done < length;) {
        const ssize_t got = ::pread(from, buffer, std::size_t(std::min<off_t>(length - done, sizeof buffer)), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            err = got < 0 ? errno : EIO;
            return false;
        }
        for (ssize_t put = 0; put < got;) {
            const ssize_t n = ::pwrite(to, buffer + put, std::size_t(got - put), done + put);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                err = n < 0 ? errno : EIO;
                return false;
            }
            put += n;
        }
        done += got;
    }
    return true;
}

// What writing the content did to the file it went into.
struct Written {
    struct stat status {};  // the file as written, once it all is there
    off_t reach = 0;        // how far from the start the write may have changed the file
    bool cut = false;       // whether old bytes past the content were cut off
};

// Runs write into fd from its start, cuts the file to what was written, checks that
// all of it is there and syncs it. On failure reason says why: the errno of the call
// that failed, whichever path the bytes took.
bool writeContent(int fd, const std::function<bool(QIODevice&)>& write, std::string& reason, Written& done,
                  CSafeWriteInfo& info)
{
    CDescriptorDevice file(fd);
    bool ok = false;
    try {
        ok = write(file);
    } catch (const std::bad_alloc&) {
        info.outOfMemory = true;
        reason = AfxTranslate("AfxWriteFileSafely", "there is not enough memory");
    }
    // What the device holds goes to the file, also after a failure: the reach of the
    // write (what a rewrite in place puts back) then counts it.
    ok = file.Flush() && ok;
    const qint64 length = file.pos();
    done.reach = off_t(std::max<std::int64_t>(file.Reach(), length));
    if (file.Error() != 0 && reason.empty())
        reason = errorText(file.Error());
    struct stat& st = done.status;
    if (ok && ::fstat(fd, &st) != 0) {
        ok = false;
        reason = errorText(errno);
    }
    // Old content longer than the new (a rewrite in place) is cut; a new file has none.
    if (ok && st.st_size > length) {
        done.cut = true;
        if (::ftruncate(fd, length) != 0 || ::fstat(fd, &st) != 0) {
            ok = false;
            reason = errorText(errno);
        }
    }
    if (ok && st.st_size != length) {
        ok = false;
        reason = AfxFormatText(AfxTranslate("AfxWriteFileSafely", "only %1 of %2 bytes could be written"),
                               std::to_string(st.st_size), std::to_string(length));
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        reason = errorText(errno);
    }
    if (!ok && reason.empty())
        reason = AfxTranslate("AfxWriteFileSafely", "the file could not be written");
    return ok;
}

bool finishByRename(CFileHandle temp, const std::string& tempPath, const std::string& target,
                    const std::function<bool(QIODevice&)>& write, std::string& reason, CSafeWriteInfo& info,
                    bool isLink, int folderFd, CSaveLock& lock)
{
    Written done;
    bool ok = writeContent(temp.Get(), write, reason, done, info);
    if (ok && ::rename(tempPath.c_str(), target.c_str()) != 0) {
        ok = false;
        reason = errorText(errno);
    }
    if (!ok) {
        ::unlink(tempPath.c_str());
        return false;
    }
    // The rename changed the file's change time: its identity is taken after it.
    ::fstat(temp.Get(), &done.status);
    // The locks are held until the new name is in place.
    temp.Reset();
    lock.Release();
    if (folderFd >= 0)
        ::fsync(folderFd);  // a folder that cannot be synced leaves the rename as it is
    info.written = CFileIdentity::FromStat(done.status, isLink);
    return true;
}

bool writeInPlace(const CSaveLock& lock, const std::string& target, const std::function<bool(QIODevice&)>& write,
                  std::string& reason, CSafeWriteInfo& info, bool isLink)
{
    int err = 0;
    const CFileHandle file = lock.OpenForWriting(target, err);
    struct stat old {};
    if (!file || ::fstat(file.Get(), &old) != 0) {
        reason = err == EAGAIN ? AfxTranslate("AfxWriteFileSafely", "another program replaced it during the save")
                               : errorText(err ? err : errno);
        return false;
    }
    // The old bytes go to a backup beside the file first, so that nothing is lost if
    // the rewrite fails or is cut short.
    std::string backupPath;
    struct stat created {};
    const CFileHandle backup = AfxCreateSaveSibling(target, SaveSibling::backup, backupPath, err, created);
    const bool copied = backup && copyBytes(file.Get(), backup.Get(), old.st_size, err)
        && (::fsync(backup.Get()) == 0 || (err = errno, false));
    if (!copied) {
        if (backup)
            ::unlink(backupPath.c_str());
        reason = AfxFormatText(
            AfxTranslate("AfxWriteFileSafely", "no backup copy of the old content could be made beside it (%1)"),
            errorText(err));
        return false;
    }
    Written done;
    if (!writeContent(file.Get(), write, reason, done, info)) {
        // Only what this save changed is put back: the bytes up to where it wrote, the
        // length, and the tail where it cut the file.
        const off_t changed = done.cut ? old.st_size : std::min(done.reach, old.st_size);
        const bool restored = copyBytes(backup.Get(), file.Get(), changed, err)
            && ::ftruncate(file.Get(), old.st_size) == 0 && ::fsync(file.Get()) == 0;
        if (restored) {
            ::unlink(backupPath.c_str());
        } else {
            info.oldContentSetAside = true;
            info.backupPath = backupPath;
        }
        return false;
    }
    ::unlink(backupPath.c_str());
    info.written = CFileIdentity::FromStat(done.status, isLink);
    return true;
}

} // namespace

bool AfxWriteFileSafely(const std::string& path, const std::function<bool(QIODevice&)>& write,
                        std::string& reason, CSafeWriteInfo* pInfo, const CSafeWriteOptions& options)
{
    CSafeWriteInfo local;
    CSafeWriteInfo& info = pInfo != nullptr ? *pInfo : local;
    info = CSafeWriteInfo();
    reason.clear();
    struct stat atPath {};
    info.existed = ::lstat(path.c_str(), &atPath) == 0;
    const bool isLink = info.existed && S_ISLNK(atPath.st_mode);

    // The target is locked before anything is looked at or written.
    const auto deadline = std::chrono::steady_clock::now() + options.lockWait;
    CSaveLock lock;
    std::string target;
    CSaveLock::Result locked = CSaveLock::Result::failed;
    for (int walks = 0;; ++walks) {
        if (!AfxResolveSaveTarget(path, target, reason))
            return false;
        int err = 0;
        locked = lock.Acquire(target, deadline, err, options.monitor);
        if (locked == CSaveLock::Result::relinked && walks < 8)
            continue;
        if (locked == CSaveLock::Result::busy) {
            info.busy = true;
            reason = AfxTranslate("AfxWriteFileSafely", "it is being saved by another program");
            return false;
        }
        if (locked == CSaveLock::Result::failed || locked == CSaveLock::Result::relinked) {
            reason = errorText(locked == CSaveLock::Result::failed ? err : ELOOP);
            return false;
        }
        break;
    }
    // Cancelled during the wait or as the lock came: nothing is written.
    if (locked == CSaveLock::Result::cancelled || (options.monitor != nullptr && options.monitor->cancel)) {
        info.cancelled = true;
        reason = AfxTranslate("AfxWriteFileSafely", "the wait for another program was cancelled");
        return false;
    }
    const bool exists = locked != CSaveLock::Result::absent;
    const struct stat old = lock.Status();
    if (exists && !S_ISREG(old.st_mode)) {
        reason = S_ISDIR(old.st_mode) ? errorText(EISDIR)
                                      : AfxTranslate("AfxWriteFileSafely", "it is not a regular file");
        return false;
    }
    if (options.expected != nullptr && exists) {
        const CFileIdentity now = CFileIdentity::FromStat(old, isLink);
        if (now != *options.expected) {
            info.changedOnDisk = true;
            info.found = now;
            reason = AfxTranslate("AfxWriteFileSafely", "it has been changed on disk");
            return false;
        }
    }

    const CFileHandle folder = AfxOpenSaveFolder(target);
    AfxRemoveLeftoverSaveSiblings(target, SaveSibling::temporary, folder.Get());
    bool written = false;
    bool renamed = false;
    if (!exists || old.st_nlink == 1) {
        std::string tempPath;
        int err = 0;
        struct stat created {};
        CFileHandle temp = AfxCreateSaveSibling(target, SaveSibling::temporary, tempPath, err, created);
        if (!temp && !exists) {
            reason = errorText(err);
            return false;
        }
        if (temp) {
            if (AfxTakeOverTarget(temp.Get(), created, exists ? &old : nullptr)) {
                renamed = true;
                written = finishByRename(std::move(temp), tempPath, target, write, reason, info, isLink, folder.Get(),
                                         lock);
            } else {
                ::unlink(tempPath.c_str());
            }
        }
    }
    if (!renamed)
        written = writeInPlace(lock, target, write, reason, info, isLink);
    // The file is whole again: the backups that killed saves of it left have served.
    if (written)
        AfxRemoveLeftoverSaveSiblings(target, SaveSibling::backup, folder.Get());
    return written;
}

std::string AfxSafeWriteFailureMessage(const std::string& verb, const std::string& path, const std::string& reason,
                                       const CSafeWriteInfo& info)
{
    std::string outcome = info.existed ? AfxTranslate("AfxWriteFileSafely", "The file on disk was not changed.")
                                       : AfxTranslate("AfxWriteFileSafely", "Nothing was saved.");
    if (info.oldContentSetAside)
        outcome = AfxFormatText(
            AfxTranslate("AfxWriteFileSafely", "The file may be incomplete; its old content is kept in %1."),
            info.backupPath);
    // Each verb has its whole sentence, so that a language may place it where it goes.
    std::string pattern;
    if (verb == "save")
        pattern = AfxTranslate("AfxWriteFileSafely", "Cannot save %1: %2. %3");
    else if (verb == "write")
        pattern = AfxTranslate("AfxWriteFileSafely", "Cannot write %1: %2. %3");
    else
        pattern = "Cannot " + verb + " %1: %2. %3";
    return AfxFormatText(pattern, path, reason, outcome);
}

std::string AfxUnfinishedSaveNote(const std::string& path)
{
    std::string target, reason;
    if (!AfxResolveSaveTarget(path, target, reason))
        target = path;
    const std::vector<std::string> backups = AfxLeftoverSaveSiblings(target, SaveSibling::backup);
    if (backups.empty())
        return {};
    return AfxFormatText(
        AfxTranslate("AfxWriteFileSafely", "A save of %1 did not finish; the file as it was before is kept in %2."),
        path, backups.front());
}
