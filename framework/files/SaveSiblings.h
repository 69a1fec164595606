// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/files/FileHandle.h"

#include <string>
#include <sys/stat.h>
#include <vector>

// The files that a save keeps beside its target: a temporary ".<name>.vistrel-save-XXXXXX"
// that is renamed over it, and a backup ".<name>.vistrel-backup-XXXXXX" of the old bytes
// during a rewrite in place. Each is locked (flock) by its save for as long as the save
// runs, so that no other save or open takes it for one that a killed save left behind.

enum class SaveSibling { temporary, backup };

// ".<name><mark>", the name shortened so that the whole sibling name fits one component;
// shortened says whether it was (and so whether other files' siblings may share it).
std::string AfxSaveSiblingPrefix(const std::string& name, SaveSibling kind, bool* shortened = nullptr);

// The target's folder, open for listing without writing its access time where the owner
// may ask so (every save changes the folder, so with relatime each listing would write it
// again, and a sync of the folder would wait for that too). Empty when it cannot be opened.
CFileHandle AfxOpenSaveFolder(const std::string& target);

// Creates an empty sibling of the kind beside target and locks it; path receives its
// name and created its status (st_nlink 0 where the file system has no locks). On
// failure an empty handle, with err set.
CFileHandle AfxCreateSaveSibling(const std::string& target, SaveSibling kind, std::string& path, int& err,
                                 struct stat& created);

// Gives a sibling made as above, with the status created, what the file it is to replace
// has: old's owner, group and mode, or without old (no file yet) the mode that the umask
// leaves of 0666, as a newly created file has. False when it cannot have them.
bool AfxTakeOverTarget(int fd, const struct stat& created, const struct stat* old);

// The siblings of the kind that saves of target left behind: the pattern's names that are
// regular files with one link and no save's lock, newest first. Backups of a name too long
// to appear whole in theirs are never counted, as they may be another file's.
std::vector<std::string> AfxLeftoverSaveSiblings(const std::string& target, SaveSibling kind);

// Removes the siblings of the kind that saves of target left behind, as listed above,
// through the folder descriptor given (-1: the target's folder is opened for it).
void AfxRemoveLeftoverSaveSiblings(const std::string& target, SaveSibling kind, int folderFd = -1);
