// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Types.h"
#include "framework/windows/WindowList.h"

#include <map>
#include <vector>

class CMDIFrameWnd;
class QMenu;

// The menu bars of the main frame: built once per menu resource, swapped with the active
// child window, every item brought up to date just before its popup opens, and the prompt
// of the item under the pointer or the keyboard shown in the status bar.
class CFrameMenus {
public:
    explicit CFrameMenus(CMDIFrameWnd* frame);

    // Shows the menu bar of resource id. A resource without a menu keeps the bar shown,
    // unless no bar is shown yet.
    void Show(UINT id);
    UINT ShownId() const { return m_nShown; }
    // Shows the prompts of a menu's items while the pointer or the keyboard is on them,
    // and the idle message once every menu has closed.
    void TrackPrompts(QMenu* menu);
    CWindowList& WindowList() { return m_windowList; }

private:
    const std::vector<QMenu*>& menusFor(UINT id);
    void wire(QMenu* menu);
    void update(QMenu* menu);

    CMDIFrameWnd* m_pFrame;
    CWindowList m_windowList;
    std::map<UINT, std::vector<QMenu*>> m_menus;
    UINT m_nShown = 0;
};
