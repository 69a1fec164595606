// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Types.h"

#include <ostream>
#include <string>
#include <vector>

class CMDIFrameWnd;
class QAction;
class QMenu;

// One item of a menu bar as the user sees it: its popup ("File", "Window/..."), text
// as stored ("&New\tCtrl+N"), command id, enabled state and check mark. A separator
// reads as text "-" with id 0; a popup item as its text with id 0.
struct MenuRow {
    std::string popup;
    std::string text;
    UINT id = 0;
    bool enabled = true;
    bool checked = false;
    bool operator==(const MenuRow&) const = default;
};
std::ostream& operator<<(std::ostream& out, const MenuRow& row);

// The shown menu bar, item by item, each popup brought up to date as if opened.
std::vector<MenuRow> ReadMenuBar(CMDIFrameWnd* frame);
// The titles of the shown menu bar's popups.
std::vector<std::string> MenuBarTitles(CMDIFrameWnd* frame);
// The popup of the shown menu bar titled title ("&File"), brought up to date.
QMenu* OpenPopup(CMDIFrameWnd* frame, const std::string& title);
// The action with this command id in menu or its submenus.
QAction* FindAction(QMenu* menu, UINT id);
