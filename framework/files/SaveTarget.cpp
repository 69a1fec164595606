// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/files/SaveTarget.h"

#include "framework/core/Translate.h"
#include "framework/files/NativePath.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the kernel's rule lets this process follow the link whose status is given,
// standing in the folder whose status is given.
bool mayFollow(const struct stat& link, const struct stat& folder)
{
    // Both bits are needed: a folder of mode 01777 is restricted, one of 0777 or 01755 is not.
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

} // namespace

bool AfxResolveSaveTarget(const std::string& path, std::string& target, std::string& reason)
{
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat link {};
        // A failed lstat ends the walk as success too, so a path with nothing at it is its own
        // target.
        if (::lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
            return true;
        const std::string folder = AfxFolderOf(target);
        struct stat holder {};
        if (::stat(folder.c_str(), &holder) == 0 && !mayFollow(link, holder)) {
            reason = AfxFormatText(AfxTranslate("AfxWriteFileSafely", "%1 is a link that another user made in a "
                                                                      "folder that every user may write in, and it "
                                                                      "is not followed"),
                                   target);
            return false;
        }
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(target.c_str(), buffer, sizeof buffer);
        // readlink cuts a long result without an error, so one that fills the buffer may be
        // incomplete; target then stays the link itself.
        if (n <= 0 || std::size_t(n) >= sizeof buffer)
            return true;
        const std::string to(buffer, std::size_t(n));
        // A relative link counts from the folder that holds it, not from the working directory:
        // /a/b pointing to ../c gives /a/../c, and the dots are left for the kernel.
        target = to.front() == '/' ? to : folder + "/" + to;
    }
    return true;
}
