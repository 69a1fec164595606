// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// The desktop's list of recently used files, which GTK and KDE programs read and fill:
// $XDG_DATA_HOME/recently-used.xbel (~/.local/share/recently-used.xbel) in the
// freedesktop.org desktop-bookmark format. Each entry is a file's URI with its MIME type
// and, per program that used it, the program's name, command and count of uses.
class CDesktopRecentFiles {
public:
    // appName and exec name this program in the entries ("Vistrel", "vistrel %u").
    CDesktopRecentFiles(std::string appName, std::string exec);

    // Adds the file, or marks it used again (its visit time, the program's count), and
    // keeps every other entry and every other program's record as it stands. The list is
    // rewritten under the lock that saves take, through a temporary renamed over it, so
    // that another program reading it sees the old list or the new one. A list that is no
    // bookmark list is left alone. False with the reason when nothing was written.
    bool Add(const std::string& path, std::string& reason) const;

    // Where the list is.
    static std::string ListPath();

private:
    std::string m_appName;
    std::string m_exec;
};
