// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/files/FileIdentity.h"

#include <sys/stat.h>

// Turns a file's status into a value that can be compared later. Of looks at the path and passes
// what it finds to FromStat, while SameBytesAs compares two such values without touching the disk.
CFileIdentity CFileIdentity::Of(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return {};
    const bool isLink = S_ISLNK(st.st_mode);
    // For a link, stat overwrites st with the file it leads to; only isLink still tells of the
    // link.
    if (isLink && ::stat(path.c_str(), &st) != 0) {
        // A link to nothing still stands where the file was.
        CFileIdentity dangling;
        dangling.exists = true;
        dangling.isLink = true;
        return dangling;
    }
    return FromStat(st, isLink);
}

CFileIdentity CFileIdentity::FromStat(const struct stat& st, bool isLink)
{
    CFileIdentity id;
    id.exists = true;
    id.isLink = isLink;
    id.device = std::uint64_t(st.st_dev);
    id.inode = std::uint64_t(st.st_ino);
    id.size = std::int64_t(st.st_size);
    id.mtimeNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    id.ctimeNs = std::int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    id.mode = std::uint32_t(st.st_mode);
    id.uid = std::uint32_t(st.st_uid);
    id.gid = std::uint32_t(st.st_gid);
    id.links = std::uint64_t(st.st_nlink);
    return id;
}

bool CFileIdentity::SameBytesAs(const CFileIdentity& other) const
{
    if (exists != other.exists || device != other.device || inode != other.inode || size != other.size
        || mtimeNs != other.mtimeNs)
        return false;
    if (ctimeNs == other.ctimeNs)
        return true;
    // The change time moved alone. A link count gone from 1 to 2 explains that and gives true;
    // with nothing here differing, the bytes may have been rewritten, so the answer is false.
    return mode != other.mode || uid != other.uid || gid != other.gid || links != other.links;
}
