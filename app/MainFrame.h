// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/windows/MDIFrameWnd.h"
#include "framework/windows/StatusBar.h"
#include "framework/windows/ToolBar.h"

#include <string>

// The main window: the menu bar, a dockable toolbar, the status bar and the
// "Did You Know?" box.
class CMainFrame : public CMDIFrameWnd {
public:
    static constexpr const char* kClassName = "CMainFrame";
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return CMDIFrameWnd::PreCreateWindow(cs); }

    // The text of the "Did You Know?" box: fourteen lines joined by "\n".
    static std::string DidYouKnowText();

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;

protected:
    const CommandMap* GetCommandMap() const override;
    int OnCreate(CCreateContext* pContext) override;
    void OnDidYouKnow();
};
