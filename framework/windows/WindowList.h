// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/FrameworkIds.h"

#include <cstddef>
#include <vector>

class CCmdUI;
class CMDIChildWnd;
class CMDIFrameWnd;
class QAction;
class QMenu;

// The list of open child windows at the end of the Window popup: at most nine numbered
// entries in the order the windows were opened, the active one checked (it takes the
// ninth place when it comes later), and "More Windows..." when there are more, which
// lists them all in a dialog.
class CWindowList {
public:
    static constexpr std::size_t kMaxEntries = 9;
    static constexpr UINT kMoreWindowsId = AFX_IDM_FIRST_MDICHILD + UINT(kMaxEntries);

    explicit CWindowList(CMDIFrameWnd* frame) : m_pFrame(frame) {}

    // The windows that the entries stand for, in menu order.
    std::vector<CMDIChildWnd*> Entries() const;
    // Refills the list when menu is the Window popup (the one with Cascade).
    void Update(QMenu* menu);
    // The entries' and More Windows' commands: their states, or activating a window.
    BOOL OnCommand(UINT id, CCmdUI* pCmdUI);

private:
    void chooseFromAll();

    CMDIFrameWnd* m_pFrame;
    std::vector<QAction*> m_actions;
};
