// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/files/BatchFileWriter.h"

#include "framework/core/Translate.h"
#include "framework/files/DescriptorDevice.h"
#include "framework/files/NativePath.h"
#include "framework/files/SafeFileWriter.h"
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
    if (exists && (!S_ISREG(old.st_mode) || old.st_nlink != 1 || old.st_uid != ::geteuid()))
        return AfxWriteFileSafely(path, write, reason, &info);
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
        return AfxWriteFileSafely(path, write, reason, &info);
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
        if (ok && ::rename(p.temp.c_str(), p.target.c_str()) == 0) {
            renamedIn.insert(AfxFolderOf(p.target));
            continue;
        }
        failures.push_back({p.target, errorText(errno)});
        ::unlink(p.temp.c_str());
    }
    m_pending.clear();
    for (const std::string& folder : renamedIn)
        if (const CFileHandle fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); fd)
            ::fsync(fd.Get());
    return failures;
}
