// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/windows/DockSite.h"
#include "framework/windows/FrameWnd.h"
#include "framework/core/FrameworkIds.h"

#include <memory>
#include <string>
#include <vector>

class CControlBar;
class CFrameMenus;
class CMDIChildWnd;
class CWorkspace;
class QMainWindow;
class QMdiArea;
class QMenu;
class QMenuBar;
class QAction;

// The main window: holds the child windows, swaps the menu bar to the active child's,
// routes commands (active view, its document, its frame, this frame, the application)
// and keeps every menu item, accelerator and toolbar button in step with them.
class CMDIFrameWnd : public CFrameWnd, public CDockSite {
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    BOOL LoadFrame(UINT nIDResource, std::uint32_t style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    CView* GetActiveView() const override;
    void ActivateFrame(int nCmdShow = -1) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void DestroyWindow() override;

    CMDIChildWnd* MDIGetActive() const;
    std::vector<CMDIChildWnd*> GetChildFrames() const;
    void MDIActivate(CMDIChildWnd* pChild);
    // The next and the previous window in the order they were opened, round the ends.
    void MDINext();
    void MDIPrev();
    // Cascades the windows that are neither minimised nor hidden, the active one in front.
    void MDICascade();
    void MDITile();
    void MDIIconArrange();

    BOOL OnCmdMsg(UINT id, CCmdUI* pCmdUI) override;
    // Runs a command from a menu, accelerator or button when its item is enabled.
    BOOL ExecuteCommand(UINT id) override;
    // Whether the command is enabled now, and its check mark.
    CCmdUI QueryCommand(UINT id) override;

    // The menu bar and the menus of resource id currently shown.
    QMenuBar* GetMenuBar() const;
    UINT GetShownMenuId() const;
    // The update of the toolbar and the other control bars, run after every command,
    // change of the active window and input.
    void RequestIdleUpdate();
    virtual void OnIdleUpdateCmdUI();

    // Control bars: the toolbar and the status bar register themselves when created.
    void AddControlBar(CControlBar* pBar) override;
    void RemoveControlBar(CControlBar* pBar) override;
    CControlBar* GetControlBar(UINT nID) const;
    // The sides (CBRS_ALIGN_*) on which bars may dock.
    void EnableDocking(std::uint32_t dwDockStyle);
    std::uint32_t GetDockingSides() const override { return m_dwDockingSides; }
    // Docks the bar on dwSide, or on the side its style names when dwSide is 0.
    void DockControlBar(CControlBar* pBar, std::uint32_t dwSide = 0);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay = FALSE);

    // The message pane of the status bar: a text, or the prompt of a command (the
    // part of its string before "\n"; system menu commands and the entries of the
    // Window menu's list have prompts of their own).
    void SetMessageText(const std::string& text) override;
    void SetMessageText(UINT nID) { SetMessageText(GetMessageString(nID)); }
    std::string GetMessageText() const;
    std::string GetMessageString(UINT nID) const override;
    // Shows the prompts of a menu's items while the pointer or the keyboard is on them,
    // and the idle message once every menu has closed.
    void TrackMenuPrompts(QMenu* menu);
    // An item of a menu is under the pointer or the keyboard: id is its command, 0 for
    // a popup; shows its prompt in the status bar.
    virtual void OnMenuSelect(UINT id);

    // Called by the child frames.
    void AddChild(CMDIChildWnd* pChild);
    // Gives a new child window the default size as far as the workspace allows and the
    // next place of the new windows' cascade from the top-left.
    void PlaceNewChild(CMDIChildWnd* pChild);
    void RemoveChild(CMDIChildWnd* pChild);
    void OnChildActivated();
    QMdiArea* GetMdiArea() const { return m_pMdiArea; }
    QMainWindow* GetMainWindow() const override;

    // The main window is closing: save prompts, then every document closes. FALSE keeps it open.
    virtual BOOL OnClose();

protected:
    const CommandMap* GetCommandMap() const override;
    BOOL OnCommandRange(UINT id, CCmdUI* pCmdUI) override;

    void OnWindowCascade() { MDICascade(); }
    void OnWindowTile() { MDITile(); }
    void OnWindowArrange() { MDIIconArrange(); }
    void OnViewToolBar() { toggleBar(AFX_IDW_TOOLBAR); }
    void OnViewStatusBar() { toggleBar(AFX_IDW_STATUS_BAR); }
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    void OnUpdateKeyIndicator(CCmdUI* pCmdUI);

private:
    void installAccelerators(UINT id);
    void activateRelative(int offset);
    void toggleBar(UINT nID);

    QMdiArea* m_pMdiArea = nullptr;
    std::unique_ptr<CFrameMenus> m_pMenus;
    std::unique_ptr<CWorkspace> m_pWorkspace;
    std::vector<CMDIChildWnd*> m_children;
    // The child that was active last, which stays active while the application is not.
    CMDIChildWnd* m_pLastActive = nullptr;
    std::vector<CControlBar*> m_controlBars;
    std::uint32_t m_dwDockingSides = 0;
    bool m_bIdlePending = false;
    // The idle message last given out, so that an idle pane can follow the active document's.
    mutable std::string m_strIdleShown;
    bool m_bClosing = false;
    std::string m_strTitle;
};
