// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/files/SaveSiblings.h"

#include "framework/files/NativePath.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace {

// Creates, lists and removes the hidden files that a save keeps beside its target. One function
// builds the name prefix both for creating and for matching, so a sibling can be found again from
// the target's path alone. The flock on a sibling tells whether it is in use: creation locks the
// new file and then checks that it still has a name, while the search takes only files that it can
// lock at once. The handle from AfxCreateSaveSibling must therefore stay open while the file is
// needed, as closing it lets the lock go.
constexpr std::size_t kRandomPart = 6;  // the XXXXXX of mkostemp

const char* markOf(SaveSibling kind) { return kind == SaveSibling::temporary ? ".vistrel-save-" : ".vistrel-backup-"; }

struct Leftover {
    std::string name;
    struct timespec modified;
};

// Calls found(name, fd, status) for each leftover sibling, with its lock held and its
// name checked to still be the file locked.
template <typename Found>
void forEachLeftover(int dirFd, const std::string& prefix, Found found)
{
    const int listFd = ::dup(dirFd);  // closedir closes the descriptor it was given
    DIR* dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (dir == nullptr) {
        if (listFd >= 0)
            ::close(listFd);
        return;
    }
    ::rewinddir(dir);  // the offset is shared with dirFd, which may have been listed before
    // The names are gathered before any is handled, since found may unlink files and readdir does
    // not promise a steady listing while entries disappear.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // The length must match exactly: for "a.txt" the temporary prefix has 1 + 5 + 14 = 20
        // bytes, so only names of 26 bytes pass.
        if (name.size() == prefix.size() + kRandomPart && name.compare(0, prefix.size(), prefix) == 0)
            names.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : names) {
        // O_NOFOLLOW makes a link of this name fail to open, and O_NONBLOCK keeps a FIFO of this
        // name from stalling the search.
        CFileHandle file(::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        // A link count of 0 means that the file was removed after the open; more than 1 means that
        // it has another name as well.
        if (!file || ::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1)
            continue;
        if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0)
            continue;  // a save in progress
        struct stat now {};
        if (::fstatat(dirFd, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == st.st_dev
            && now.st_ino == st.st_ino)
            found(name, st);
    }
}

// The prefix of the target's siblings of the kind, or empty when they are not to be
// counted as the target's.
std::string leftoverPrefix(const std::string& target, SaveSibling kind)
{
    bool shortened = false;
    std::string prefix = AfxSaveSiblingPrefix(AfxFileNameOf(target), kind, &shortened);
    // A shortened temporary prefix is still used, so two names alike in their first 234 bytes
    // share their temporaries. The empty string makes both callers stop before they search.
    return shortened && kind == SaveSibling::backup ? std::string() : prefix;
}

} // namespace

CFileHandle AfxOpenSaveFolder(const std::string& target)
{
    const std::string folder = AfxFolderOf(target);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC | O_NOATIME);
    // The kernel refuses O_NOATIME with EPERM to a process that neither owns the folder nor has
    // the privilege, so only that error is worth a second try.
    if (fd < 0 && errno == EPERM)
        fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    return CFileHandle(fd);
}

std::string AfxSaveSiblingPrefix(const std::string& name, SaveSibling kind, bool* shortened)
{
    const char* mark = markOf(kind);
    // With NAME_MAX 255 this leaves 255 - 1 - 14 - 6 = 234 bytes for a temporary and 232 for a
    // backup, so a name of 233 bytes is shortened only in its backup.
    const std::size_t room = NAME_MAX - 1 - std::strlen(mark) - kRandomPart;
    if (shortened != nullptr)
        *shortened = name.size() > room;
    return "." + name.substr(0, room) + mark;
}

CFileHandle AfxCreateSaveSibling(const std::string& target, SaveSibling kind, std::string& path, int& err,
                                 struct stat& created)
{
    const std::string stem = AfxFolderOf(target) + "/" + AfxSaveSiblingPrefix(AfxFileNameOf(target), kind);
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Built anew on each attempt, because mkostemp writes the chosen characters over the Xs
        // and needs them there.
        std::string name = stem + std::string(kRandomPart, 'X');
        CFileHandle file(::mkostemp(name.data(), O_CLOEXEC));
        if (!file) {
            err = errno;
            return CFileHandle();
        }
        path = name;
        if (::flock(file.Get(), LOCK_EX) != 0) {
            // The link count of 0 tells AfxTakeOverTarget that the owners are unknown.
            created = {};
            return file;  // no locks here: nobody can take it for a leftover either
        }
        // Another save removes only files it could lock; one may have taken this name
        // between its creation and the lock.
        if (::fstat(file.Get(), &created) == 0 && created.st_nlink > 0)
            return file;
    }
    err = EEXIST;
    return CFileHandle();
}

bool AfxTakeOverTarget(int fd, const struct stat& created, const struct stat* old)
{
    if (old == nullptr) {
        // umask gives the old mask only while setting another, so it is put back at once. fchmod
        // ignores the mask, hence the step by hand: 022 turns 0666 into 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return ::fchmod(fd, 0666 & ~mask) == 0;
    }
    // Without the link count test, a zeroed status would pass for a file owned by user 0 and group
    // 0.
    const bool sameOwners = created.st_nlink > 0 && created.st_uid == old->st_uid && created.st_gid == old->st_gid;
    // The owner comes before the mode, since fchown may clear the set-user-ID and set-group-ID
    // bits.
    if ((!sameOwners && ::fchown(fd, old->st_uid, old->st_gid) != 0) || ::fchmod(fd, old->st_mode & 07777) != 0)
        return false;
    // Read back because fchmod can succeed and yet drop the set-group-ID bit.
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_uid == old->st_uid && st.st_gid == old->st_gid
        && (st.st_mode & 07777) == (old->st_mode & 07777);
}

std::vector<std::string> AfxLeftoverSaveSiblings(const std::string& target, SaveSibling kind)
{
    const std::string prefix = leftoverPrefix(target, kind);
    const std::string folder = AfxFolderOf(target);
    const CFileHandle dir = AfxOpenSaveFolder(target);
    if (prefix.empty() || !dir)
        return {};
    std::vector<Leftover> found;
    forEachLeftover(dir.Get(), prefix,
                    [&found](const std::string& name, const struct stat& st) { found.push_back({name, st.st_mtim}); });
    std::sort(found.begin(), found.end(), [](const Leftover& a, const Leftover& b) {
        return std::pair(a.modified.tv_sec, a.modified.tv_nsec) > std::pair(b.modified.tv_sec, b.modified.tv_nsec);
    });
    std::vector<std::string> paths;
    for (const Leftover& l : found)
        paths.push_back(folder + "/" + l.name);
    // Each lock ended with its file's turn in the search, so a path may be gone or locked again
    // when the caller gets to it.
    return paths;
}

void AfxRemoveLeftoverSaveSiblings(const std::string& target, SaveSibling kind, int folderFd)
{
    const std::string prefix = leftoverPrefix(target, kind);
    // Declared outside the block so that a folder opened here stays open through the search; a
    // descriptor that the caller passed is not closed.
    CFileHandle opened;
    if (folderFd < 0) {
        opened = AfxOpenSaveFolder(target);
        folderFd = opened.Get();
    }
    if (prefix.empty() || folderFd < 0)
        return;
    forEachLeftover(folderFd, prefix,
                    [folderFd](const std::string& name, const struct stat&) { ::unlinkat(folderFd, name.c_str(), 0); });
}
