// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

struct stat;

// What a file was when it was read or written: the device and inode it lived on, its
// size, its modification and change times (to the nanosecond where the file system keeps
// them), and whether its path was a symbolic link. Two identities differ when the file was
// replaced, rewritten or swapped for a link since, also when a rewrite of the same size
// put the modification time back: no user's tool can set the change time.
struct CFileIdentity {
    bool exists = false;
    bool isLink = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t mtimeNs = 0;
    std::int64_t ctimeNs = 0;
    // What a change of mode, owner or links alters (and the change time with it).
    std::uint32_t mode = 0;
    std::uint32_t uid = 0;
    std::uint32_t gid = 0;
    std::uint64_t links = 0;

    // The file at path now (following links, and noting whether path is one).
    static CFileIdentity Of(const std::string& path);
    // The file behind an open descriptor's status, reached through a path that is a link or not.
    static CFileIdentity FromStat(const struct stat& st, bool isLink);

    // Whether the file holds the bytes it held as other: the same file, size and
    // modification time, and a change time that moved only with its mode, owner or links
    // (a chmod, chown or ln). A rewrite that put the modification time back is no such change.
    bool SameBytesAs(const CFileIdentity& other) const;

    bool operator==(const CFileIdentity&) const = default;
};
