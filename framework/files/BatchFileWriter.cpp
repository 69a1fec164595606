// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/files/BatchFileWriter.h"

#include "framework/core/Translate.h"
#include "framework/files/DescriptorDevice.h"
#include "framework/files/NativePath.h"
#include "framework/files/SafeFileWriter.h"
#include "framework/files/SaveLock.h"
#include "framework/files/SaveSiblings.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string errorText(int err) { return std::strerror(err); }

// Whether a rename over the file of this status changes it only in content.
bool renamable(const struct stat& st)
{
    return S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid();
}

// A writer of the bytes of the file at path, for a single save of a temporary's content.
std::function<bool(QIODevice&)> copyOf(const std::string& path)
{
    return [path](QIODevice& out) {
        const CFileHandle in(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (!in)
            return false;
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(in.Get(), buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return n == 0;
            if (out.write(buffer, n) != n)
                return false;
        }
    };
}

} // namespace

CBatchFileWriter::~CBatchFileWriter()
{
    for (const Pending& p : m_pending)
        ::unlink(p.temp.c_str());
}

bool CBatchFileWriter::Add(const std::string& path, const std::function<bool(QIODevice&)>& write, std::string& reason,
                           CSafeWriteInfo* pInfo)
{
    CSafeWriteInfo local;
    CSafeWriteInfo& info = pInfo != nullptr ? *pInfo : local;
    info = CSafeWriteInfo();
    reason.clear();
    struct stat old {};
    const bool exists = ::lstat(path.c_str(), &old) == 0;
    if (exists && !renamable(old)) {
        return AfxWriteFileSafely(path, write, reason, &info, m_single);
    }
    info.existed = exists;
    std::string temp;
    int err = 0;
    struct stat created {};
    CFileHandle file = AfxCreateSaveSibling(path, SaveSibling::temporary, temp, err, created);
    if (!file) {
        reason = errorText(err);
        return false;
    }
    // The file has the owner, group and mode that the one it replaces has, or that a new
    // file has; where it cannot, the target is written as a single save writes it.
    if (!AfxTakeOverTarget(file.Get(), created, exists ? &old : nullptr)) {
        ::unlink(temp.c_str());
        return AfxWriteFileSafely(path, write, reason, &info, m_single);
    }
    bool ok = false;
    {
        CDescriptorDevice device(file.Get());
        try {
            ok = write(device);
        } catch (const std::bad_alloc&) {
            info.outOfMemory = true;
            reason = AfxTranslate("AfxWriteFileSafely", "there is not enough memory");
        }
        ok = device.Flush() && ok;
        if (device.Error() != 0 && reason.empty())
            reason = errorText(device.Error());
    }
    if (!ok) {
        if (reason.empty())
            reason = AfxTranslate("AfxWriteFileSafely", "the file could not be written");
        ::unlink(temp.c_str());
        return false;
    }
    m_pending.push_back({temp, path});
    return true;
}

std::vector<CBatchFileWriter::Failure> CBatchFileWriter::Commit()
{
    std::vector<Failure> failures;
    // One sync of each file system that holds temporaries: all their bytes are on disk
    // before any of them takes its target's name.
    std::set<dev_t> synced;
    std::set<std::string> folders;
    for (const Pending& p : m_pending) {
        const std::string folder = AfxFolderOf(p.target);
        if (!folders.insert(folder).second)
            continue;
        const CFileHandle fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat st {};
        if (fd && ::fstat(fd.Get(), &st) == 0 && synced.insert(st.st_dev).second && ::syncfs(fd.Get()) != 0)
            synced.erase(st.st_dev);
    }
    std::set<std::string> renamedIn;
    for (const Pending& p : m_pending) {
        struct stat st {};
        const bool onSynced = ::stat(p.temp.c_str(), &st) == 0 && synced.count(st.st_dev) != 0;
        // A temporary whose file system could not be synced is synced on its own.
        bool ok = onSynced;
        if (!ok) {
            const CFileHandle fd(::open(p.temp.c_str(), O_RDONLY | O_CLOEXEC));
            ok = fd && ::fsync(fd.Get()) == 0;
        }
        Failure failure{p.target, {}, {}};
        if (!ok) {
            failure.reason = errorText(errno);
        } else if (putInPlace(p, failure)) {
            renamedIn.insert(AfxFolderOf(p.target));
            continue;
        }
        failures.push_back(failure);
        ::unlink(p.temp.c_str());
    }
    m_pending.clear();
    for (const std::string& folder : renamedIn)
        if (const CFileHandle fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); fd)
            ::fsync(fd.Get());
    return failures;
}

bool CBatchFileWriter::putInPlace(const Pending& p, Failure& failure)
{
    CSaveLock lock;
    int err = 0;
    const CSaveLock::Result locked
        = lock.Acquire(p.target, std::chrono::steady_clock::now() + m_single.lockWait, err);
    switch (locked) {
    case CSaveLock::Result::busy:
        failure.info.existed = true;
        failure.info.busy = true;
        failure.reason = AfxTranslate("AfxWriteFileSafely", "it is being saved by another program");
        return false;
    case CSaveLock::Result::failed:
    case CSaveLock::Result::cancelled:
        failure.info.existed = true;
        failure.reason = errorText(err ? err : EIO);
        return false;
    case CSaveLock::Result::relinked:
    case CSaveLock::Result::locked:
    case CSaveLock::Result::unlocked:
    case CSaveLock::Result::absent:
        break;
    }
    // The target changed since the content was written (it became a link, another
    // owner's file, a file of several links): the content goes there as a single save
    // writes it, which takes the lock itself.
    if (locked == CSaveLock::Result::relinked
        || ((locked == CSaveLock::Result::locked || locked == CSaveLock::Result::unlocked)
            && !renamable(lock.Status()))) {
        lock.Release();
        const bool written = AfxWriteFileSafely(p.target, copyOf(p.temp), failure.reason, &failure.info, m_single);
        ::unlink(p.temp.c_str());
        return written;
    }
    // The lock is held until the new name is in place.
    if (::rename(p.temp.c_str(), p.target.c_str()) == 0)
        return true;
    failure.info.existed = locked != CSaveLock::Result::absent;
    failure.reason = errorText(errno);
    return false;
}
