// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

class QMenu;

// The recent-file list as the File menu shows it: the entries, numbered from 1, in place
// of the menu's placeholder item (ID_FILE_MRU_FILE1), which shows alone while the list is
// empty. A path in the home folder is shown from "~".
class CRecentFileMenu {
public:
    // Shows entries in menu, replacing those shown before; a menu without the
    // placeholder is left as it is.
    static void Fill(QMenu* menu, const std::vector<std::string>& entries);
};
