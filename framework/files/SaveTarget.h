// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// The file that a save of path writes: path with the links at its end followed, as the
// kernel follows them when it opens a file (fs.protected_symlinks): a link in a sticky
// folder that every user may write in is followed only when it belongs to the saving
// user or to the folder's owner, since anyone could have planted it there. On such a link
// false, with reason naming it. The target need not exist; a loop of links gives the
// path where the walk stopped, whose opening reports the loop.
bool AfxResolveSaveTarget(const std::string& path, std::string& target, std::string& reason);
