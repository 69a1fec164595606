#pragma once
#include "framework/FrameWnd.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CMDIChildWnd;
class QMainWindow;
class QMdiArea;
class QMenu;
class QMenuBar;
class QAction;

// The main window: holds the child windows, swaps the menu bar to the active child's,
// routes commands (active view, its document, its frame, this frame, the application)
// and keeps every menu item, accelerator and toolbar button in step with them.
class CMDIFrameWnd : public CFrameWnd {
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
    void MDICascade();
    void MDITile();
    void MDIIconArrange();

    BOOL OnCmdMsg(UINT id, CCmdUI* pCmdUI) override;
    // Runs a command from a menu, accelerator or button when its item is enabled.
    BOOL ExecuteCommand(UINT id);
    // Whether the command is enabled now, and its check mark.
    CCmdUI QueryCommand(UINT id);

    // The menu bar and the menus of resource id currently shown.
    QMenuBar* GetMenuBar() const;
    UINT GetShownMenuId() const { return m_nMenuShown; }
    // The update of the toolbar and the other control bars, run when input settles.
    void RequestIdleUpdate();
    virtual void OnIdleUpdateCmdUI();

    // Called by the child frames.
    void AddChild(CMDIChildWnd* pChild);
    void RemoveChild(CMDIChildWnd* pChild);
    void OnChildActivated();
    QMdiArea* GetMdiArea() const { return m_pMdiArea; }
    QMainWindow* GetMainWindow() const;

    // The main window is closing: save prompts, then every document closes. FALSE keeps it open.
    virtual BOOL OnClose();

protected:
    const CommandMap* GetCommandMap() const override;
    BOOL OnCommandRange(UINT id, CCmdUI* pCmdUI) override;
    // The status prompt of a command, the part of its string before "\n".
    virtual void OnMenuSelect(UINT id);

    void OnWindowNew();
    void OnWindowCascade() { MDICascade(); }
    void OnWindowTile() { MDITile(); }
    void OnWindowArrange() { MDIIconArrange(); }

private:
    void showMenu(UINT id);
    const std::vector<QMenu*>& menusFor(UINT id);
    void updateMenu(QMenu* menu);
    void updateWindowList(QMenu* menu);
    void installAccelerators(UINT id);

    QMdiArea* m_pMdiArea = nullptr;
    std::map<UINT, std::vector<QMenu*>> m_menus;
    UINT m_nMenuShown = 0;
    std::vector<CMDIChildWnd*> m_children;
    std::vector<QAction*> m_windowListActions;
    bool m_bIdlePending = false;
    bool m_bClosing = false;
    std::string m_strTitle;
};
