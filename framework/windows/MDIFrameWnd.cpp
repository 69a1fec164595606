// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/MDIFrameWnd.h"

#include "framework/windows/ViewDocument.h"

#include "framework/windows/ControlBar.h"
#include "framework/platform/EventWatcher.h"
#include "framework/windows/FrameMenus.h"
#include "framework/core/FrameworkIds.h"
#include "framework/platform/IconResource.h"
#include "framework/platform/KeyState.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIKeyboard.h"
#include "framework/windows/MainFrameWidget.h"
#include "framework/core/ResourceSet.h"
#include "framework/windows/StatusBar.h"
#include "framework/windows/View.h"
#include "framework/windows/Workspace.h"
#include "framework/windows/AppHost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

// Runs the main window: it holds the child windows in a QMdiArea, routes commands, and keeps menu
// bar, caption and control bars in step with the active child. A change of child ends in
// OnChildActivated, which refreshes all of these. Commands travel through OnCmdMsg, with a CCmdUI
// to ask for their state and with null to run them. Requests to refresh the bars merge into one
// pass on a zero timer. LoadFrame has to come before the child and layout calls, because it makes
// the area and workspace they use; m_bClosing later stops activation and idle work.
void CMainFrameWidget::closeEvent(QCloseEvent* event)
{
    if (m_pFrame->OnClose())
        event->accept();
    else
        event->ignore();
}

bool CMainFrameWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
        m_pFrame->RequestIdleUpdate();
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

CMDIFrameWnd::CMDIFrameWnd() = default;
CMDIFrameWnd::~CMDIFrameWnd()
{
    // The child windows go with the widget while this frame is still whole.
    m_bClosing = true;
    // Without this, sub-windows going away could still signal an activation to a frame that is
    // being destroyed.
    if (m_pMdiArea != nullptr)
        QObject::disconnect(m_pMdiArea, nullptr, nullptr, nullptr);
    ReleaseWidget();
    // From here on MDIGetActive finds nothing and RemoveChild returns at once.
    m_pMdiArea = nullptr;
}

// The cast holds because LoadFrame attaches a CMainFrameWidget, which is a QMainWindow.
QMainWindow* CMDIFrameWnd::GetMainWindow() const { return static_cast<QMainWindow*>(GetWidget()); }

QMenuBar* CMDIFrameWnd::GetMenuBar() const { return GetMainWindow() ? GetMainWindow()->menuBar() : nullptr; }

const CCmdTarget::CommandMap* CMDIFrameWnd::GetCommandMap() const
{
    // Built on the first call and chained to the base map. Entries that share an update handler
    // are told apart there by the id in the CCmdUI.
    static const CommandMap map{CFrameWnd::GetCommandMap(),
                                {Command(ID_WINDOW_CASCADE, &CMDIFrameWnd::OnWindowCascade),
                                 Command(ID_WINDOW_TILE_HORZ, &CMDIFrameWnd::OnWindowTile),
                                 Command(ID_WINDOW_ARRANGE, &CMDIFrameWnd::OnWindowArrange),
                                 Command(ID_VIEW_TOOLBAR, &CMDIFrameWnd::OnViewToolBar,
                                         &CMDIFrameWnd::OnUpdateControlBarMenu),
                                 Command(ID_VIEW_STATUS_BAR, &CMDIFrameWnd::OnViewStatusBar,
                                         &CMDIFrameWnd::OnUpdateControlBarMenu),
                                 CommandUpdate(ID_INDICATOR_CAPS, &CMDIFrameWnd::OnUpdateKeyIndicator),
                                 CommandUpdate(ID_INDICATOR_NUM, &CMDIFrameWnd::OnUpdateKeyIndicator),
                                 CommandUpdate(ID_INDICATOR_SCRL, &CMDIFrameWnd::OnUpdateKeyIndicator)}};
    return &map;
}

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, std::uint32_t style, CWnd*, CCreateContext* pContext)
{
    m_nIDResource = nIDResource;
    CREATESTRUCT cs;
    cs.style = style;
    if (!PreCreateWindow(cs))
        return FALSE;
    auto* window = new CMainFrameWidget(this);
    Attach(window, false);
    m_pMdiArea = new QMdiArea(window);
    m_pMdiArea->setBackground(QApplication::palette().color(QPalette::Dark));
    m_pWorkspace = std::make_unique<CWorkspace>(m_pMdiArea);
    window->setCentralWidget(m_pMdiArea);
    QObject::connect(m_pMdiArea, &QMdiArea::subWindowActivated, window, [this](QMdiSubWindow*) { OnChildActivated(); });

    // The caption is the first part of the resource string; the application's name stands in when
    // that is empty.
    m_strTitle = AfxExtractSubString(AfxLoadString(nIDResource), 0);
    if (m_strTitle.empty())
        m_strTitle = AfxGetAppName();
    if (const QIcon icon = AfxLoadIcon(nIDResource); !icon.isNull())
        window->setWindowIcon(icon);
    window->resize(800, 600);
    m_pMenus = std::make_unique<CFrameMenus>(this);
    // The window must be attached by now, since Show puts its menus into the bar that GetMenuBar
    // gets from it.
    m_pMenus->Show(nIDResource);
    installAccelerators(nIDResource);
    CMDIKeyboard::Install(this);
    // Area, menus and shortcuts all exist at this point, so an override can build on them.
    if (OnCreate(pContext) != 0)
        return FALSE;
    // Input anywhere in the program may change what the bars show (a lock key, a
    // gesture that modifies a document), so it brings them up to date once it settles.
    qApp->installEventFilter(new CEventWatcher(window, [this](QObject*, QEvent* event) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::ApplicationActivate:
            // An application-wide filter sees the event before its receiver does. Deferring the
            // update lets the receiver act first, so the bars read the state that results.
            RequestIdleUpdate();
            break;
        default:
            break;
        }
    }));
    // Comes after OnCreate because the text goes nowhere until a status bar has been added.
    SetMessageText(AFX_IDS_IDLEMESSAGE);
    OnUpdateFrameTitle(TRUE);
    RequestIdleUpdate();
    return TRUE;
}

void CMDIFrameWnd::installAccelerators(UINT id)
{
    const auto& tables = AfxGetResourceSet().accelerators;
    const auto it = tables.find(id);
    if (it == tables.end())
        return;
    for (const AcceleratorEntry& entry : it->second) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString(entry.keys)), GetWidget());
        shortcut->setContext(Qt::WindowShortcut);
        const UINT command = entry.id;
        QObject::connect(shortcut, &QShortcut::activated, GetWidget(), [this, command] { ExecuteCommand(command); });
        // Qt sends this signal instead of activated when several shortcuts claim the same keys;
        // handling both keeps the key working.
        QObject::connect(shortcut, &QShortcut::activatedAmbiguously, GetWidget(),
                         [this, command] { ExecuteCommand(command); });
    }
}

UINT CMDIFrameWnd::GetShownMenuId() const { return m_pMenus ? m_pMenus->ShownId() : 0; }

void CMDIFrameWnd::TrackMenuPrompts(QMenu* menu)
{
    if (m_pMenus)
        m_pMenus->TrackPrompts(menu);
}

CCmdUI CMDIFrameWnd::QueryCommand(UINT id)
{
    CCmdUI ui(id);
    // A command that nothing on the route handles comes out disabled, and ExecuteCommand then
    // refuses it.
    if (!OnCmdMsg(id, &ui))
        ui.m_bEnabled = false;
    return ui;
}

// Id 0 blanks the pane; it does not bring back the idle message.
void CMDIFrameWnd::OnMenuSelect(UINT id) { SetMessageText(id != 0 ? GetMessageString(id) : std::string()); }

std::string CMDIFrameWnd::GetMessageString(UINT nID) const
{
    if (nID == AFX_IDS_IDLEMESSAGE) {
        // The active document may have a word of its own while idle (a file it follows).
        const CView* view = GetActiveView();
        const CViewDocument* doc = view != nullptr ? view->GetViewDocument() : nullptr;
        // Remembered so that OnIdleUpdateCmdUI can tell idle text in the pane from a menu prompt.
        // A document's own status text wins over the resource string when it isn't empty.
        m_strIdleShown = doc != nullptr && !doc->GetStatusText().empty()
            ? doc->GetStatusText()
            : AfxExtractSubString(AfxLoadString(nID), 0);
        return m_strIdleShown;
    }
    UINT stringId = nID;
    // The 0x100 ids from AFX_IDM_FIRST_MDICHILD share one prompt: both the first and the first + 3
    // load AFX_IDS_MDICHILD. System commands have their string looked up separately.
    if (nID >= AFX_IDM_FIRST_MDICHILD && nID < AFX_IDM_FIRST_MDICHILD + 0x100)
        stringId = AFX_IDS_MDICHILD;
    else if (nID >= SC_SIZE && nID <= SC_TASKLIST)
        stringId = AfxSystemCommandPrompt(nID);
    return AfxExtractSubString(AfxLoadString(stringId), 0);
}

void CMDIFrameWnd::SetMessageText(const std::string& text)
{
    // The cast gives null both when no bar has this id and when the bar is of another class; the
    // text is then dropped.
    auto* bar = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR));
    if (bar != nullptr)
        bar->SetPaneText(bar->CommandToIndex(ID_SEPARATOR), text);
}

std::string CMDIFrameWnd::GetMessageText() const
{
    auto* bar = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR));
    return bar != nullptr ? bar->GetPaneText(bar->CommandToIndex(ID_SEPARATOR)) : std::string();
}

void CMDIFrameWnd::AddControlBar(CControlBar* pBar)
{
    // A bar is listed once, so the idle pass updates it once. The list holds plain pointers, so a
    // bar must leave through RemoveControlBar before it is destroyed.
    if (std::find(m_controlBars.begin(), m_controlBars.end(), pBar) == m_controlBars.end())
        m_controlBars.push_back(pBar);
}

void CMDIFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    m_controlBars.erase(std::remove(m_controlBars.begin(), m_controlBars.end(), pBar), m_controlBars.end());
}

CControlBar* CMDIFrameWnd::GetControlBar(UINT nID) const
{
    for (CControlBar* bar : m_controlBars)
        if (bar->GetDlgCtrlID() == nID)
            return bar;
    return nullptr;
}

void CMDIFrameWnd::EnableDocking(std::uint32_t dwDockStyle)
{
    // Only the alignment bits are kept. Bars already added are then enabled again, each with its
    // own docking style and not the frame's.
    m_dwDockingSides = dwDockStyle & CBRS_ALIGN_ANY;
    for (CControlBar* bar : m_controlBars)
        bar->EnableDocking(bar->GetDockingStyle());
}

void CMDIFrameWnd::DockControlBar(CControlBar* pBar, std::uint32_t dwSide)
{
    if (pBar != nullptr)
        pBar->DockOn(dwSide);
}

void CMDIFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    if (pBar == nullptr || pBar->GetWidget() == nullptr)
        return;
    // A hidden bar stays in m_controlBars, which is how toggleBar finds it to show it again.
    pBar->GetWidget()->setVisible(bShow != FALSE);
    RequestIdleUpdate();
}

void CMDIFrameWnd::toggleBar(UINT nID)
{
    if (CControlBar* bar = GetControlBar(nID))
        ShowControlBar(bar, !bar->IsVisible());
}

void CMDIFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    // This works only where a bar's control id equals the id of the command that toggles it.
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    pCmdUI->Enable(bar != nullptr);
    pCmdUI->SetCheck(bar != nullptr && bar->IsVisible() ? 1 : 0);
}

void CMDIFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    const int key = pCmdUI->m_nID == ID_INDICATOR_CAPS  ? VK_CAPITAL
                    : pCmdUI->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK
                                                        : VK_SCROLL;
    // Bit 0 of the key state is the toggle, the high bit whether the key is held. A lock that is
    // on gives 1 and enables the indicator; one held down but off leaves bit 0 clear and disables
    // it.
    pCmdUI->Enable((GetKeyState(key) & 1) != 0);
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT id, CCmdUI* pCmdUI)
{
    // The first taker ends the search: active child, this frame, then the application. A view can
    // therefore take over a command the frame also handles. Queries and execution follow the same
    // route.
    if (CMDIChildWnd* child = MDIGetActive())
        if (child->OnCmdMsg(id, pCmdUI))
            return TRUE;
    if (CFrameWnd::OnCmdMsg(id, pCmdUI))
        return TRUE;
    CAppHost* app = AfxGetAppHost();
    return app != nullptr && app->OnCmdMsg(id, pCmdUI);
}

BOOL CMDIFrameWnd::OnCommandRange(UINT id, CCmdUI* pCmdUI)
{
    return m_pMenus ? m_pMenus->WindowList().OnCommand(id, pCmdUI) : FALSE;
}

BOOL CMDIFrameWnd::ExecuteCommand(UINT id)
{
    // The state is asked afresh because a shortcut can arrive without any menu having been
    // updated. TRUE means that the command was enabled and sent, not that it succeeded.
    if (!QueryCommand(id).m_bEnabled)
        return FALSE;
    OnCmdMsg(id, nullptr);
    RequestIdleUpdate();
    return TRUE;
}

void CMDIFrameWnd::RequestIdleUpdate()
{
    // Several requests before the event loop runs, say a key press and its release, cost one pass.
    if (m_bIdlePending || GetWidget() == nullptr)
        return;
    m_bIdlePending = true;
    QTimer::singleShot(0, GetWidget(), [this] {
        // Cleared before the pass, so that a request made during it schedules another instead of
        // being lost.
        m_bIdlePending = false;
        OnIdleUpdateCmdUI();
    });
}

void CMDIFrameWnd::OnIdleUpdateCmdUI()
{
    if (m_bClosing)
        return;
    // An idle pane shows the idle message of the window active now.
    if (!m_strIdleShown.empty() && GetMessageText() == m_strIdleShown) {
        // Copied first, because GetMessageString overwrites m_strIdleShown. Reached only while the
        // pane still holds the idle text, so a menu prompt is left alone.
        const std::string before = m_strIdleShown;
        const std::string idle = GetMessageString(AFX_IDS_IDLEMESSAGE);
        if (idle != before)
            SetMessageText(idle);
    }
    // Walks a copy, so that a bar added or removed during an update does not invalidate the loop.
    for (CControlBar* bar : std::vector<CControlBar*>(m_controlBars))
        bar->OnUpdateCmdUI(this);
}

CView* CMDIFrameWnd::GetActiveView() const
{
    // The answer comes from the active child; the inherited m_pViewActive plays no part here.
    CMDIChildWnd* child = MDIGetActive();
    return child != nullptr ? child->GetActiveView() : nullptr;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const
{
    if (m_pMdiArea == nullptr)
        return nullptr;
    // The current window stays current while a dialog or a menu has the focus.
    QMdiSubWindow* current = m_pMdiArea->currentSubWindow();
    auto* child = dynamic_cast<CMDIChildWnd*>(CWnd::FromWidget(current));
    // Compares the pointer without following it. A closed child fails the test even though its
    // hidden window may still be in the area.
    const auto open = [this](CMDIChildWnd* c) {
        return c != nullptr && std::find(m_children.begin(), m_children.end(), c) != m_children.end();
    };
    if (open(child))
        return child;
    // While the application is inactive the area names no window: the one that was
    // active last still is, for the caption, the menus and the commands.
    if (open(m_pLastActive) && m_pLastActive->GetWidget() != nullptr && m_pLastActive->GetWidget()->isVisible())
        return m_pLastActive;
    return nullptr;
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildFrames() const { return m_children; }

void CMDIFrameWnd::AddChild(CMDIChildWnd* pChild)
{
    // Listed before the area gets the window, since MDIGetActive disregards a child that is not in
    // m_children.
    m_children.push_back(pChild);
    auto* window = static_cast<QMdiSubWindow*>(pChild->GetWidget());
    m_pMdiArea->addSubWindow(window);
    // Maximising or restoring a child changes the main caption.
    QObject::connect(window, &QMdiSubWindow::windowStateChanged, GetWidget(), [this] {
        OnUpdateFrameTitle(TRUE);
    });
}

void CMDIFrameWnd::PlaceNewChild(CMDIChildWnd* pChild)
{
    // CMDIChildWnd::LoadFrame calls this after OnCreate has succeeded, so a child whose creation
    // failed is not placed.
    m_pWorkspace->PlaceNew(static_cast<QMdiSubWindow*>(pChild->GetWidget()));
}

void CMDIFrameWnd::RemoveChild(CMDIChildWnd* pChild)
{
    if (m_pMdiArea == nullptr)
        return;
    // The hidden window stays in the area until it is deleted, so that it goes with the
    // main window if that goes first.
    m_children.erase(std::remove(m_children.begin(), m_children.end(), pChild), m_children.end());
    // A stale pointer could otherwise match a later child allocated at the same address.
    if (m_pLastActive == pChild)
        m_pLastActive = nullptr;
    if (m_children.empty())
        m_pWorkspace->Restart();
    // The successor is the child added last, not the one used last.
    if (!m_children.empty() && MDIGetActive() == nullptr)
        MDIActivate(m_children.back());
    // Needed when no child is left, too: it brings back the frame's own menu and caption.
    OnChildActivated();
}

void CMDIFrameWnd::MDIActivate(CMDIChildWnd* pChild)
{
    if (pChild != nullptr && pChild->GetWidget() != nullptr)
        m_pMdiArea->setActiveSubWindow(static_cast<QMdiSubWindow*>(pChild->GetWidget()));
    // The area need not signal when the window was already active, so the refresh is made here as
    // well. A second run costs little: Show returns early for the same id and idle requests merge.
    OnChildActivated();
}

void CMDIFrameWnd::OnChildActivated()
{
    if (m_bClosing)
        return;
    CMDIChildWnd* child = MDIGetActive();
    // While the application is inactive MDIGetActive returns m_pLastActive itself, so this keeps
    // the value instead of clearing it.
    m_pLastActive = child;
    m_pMenus->Show(child != nullptr ? child->GetResourceID() : m_nIDResource);
    OnUpdateFrameTitle(TRUE);
    RequestIdleUpdate();
}

void CMDIFrameWnd::MDINext() { activateRelative(1); }
void CMDIFrameWnd::MDIPrev() { activateRelative(-1); }

void CMDIFrameWnd::activateRelative(int offset)
{
    const auto active = std::find(m_children.begin(), m_children.end(), MDIGetActive());
    // Also covers an empty list, so the remainder below is never taken by zero.
    if (active == m_children.end())
        return;
    const auto count = std::ptrdiff_t(m_children.size());
    // Adding count keeps the sum from going negative. With three children, stepping back from
    // index 0 gives (0 - 1 + 3) % 3 = 2, and stepping on from 2 gives (2 + 1 + 3) % 3 = 0. The
    // order is that of adding, not of use.
    const std::ptrdiff_t index = ((active - m_children.begin()) + offset + count) % count;
    MDIActivate(m_children[std::size_t(index)]);
}

void CMDIFrameWnd::MDICascade()
{
    CMDIChildWnd* active = MDIGetActive();
    std::vector<QMdiSubWindow*> windows;
    for (CMDIChildWnd* child : m_children) {
        auto* window = static_cast<QMdiSubWindow*>(child->GetWidget());
        // Hidden and minimised windows take no place in the cascade. The active one is held back
        // to go last.
        if (child != active && window->isVisible() && !window->isMinimized())
            windows.push_back(window);
    }
    if (active != nullptr && !active->GetWidget()->isMinimized())
        windows.push_back(static_cast<QMdiSubWindow*>(active->GetWidget()));
    m_pWorkspace->Cascade(windows);
    if (active != nullptr)
        MDIActivate(active);
}

void CMDIFrameWnd::MDITile()
{
    m_pMdiArea->tileSubWindows();
    // Tiles have no cascade order: new windows cascade from the top-left again.
    m_pWorkspace->Restart();
}

void CMDIFrameWnd::MDIIconArrange()
{
    // Minimised windows line up along the bottom edge of the client area.
    int x = 0;
    const int bottom = m_pMdiArea->viewport()->height();
    for (CMDIChildWnd* child : m_children) {
        auto* sub = static_cast<QMdiSubWindow*>(child->GetWidget());
        if (sub != nullptr && sub->isMinimized()) {
            // In a viewport 600 high, two minimised windows of 160 by 30 go to (0, 570) and (160,
            // 570).
            sub->move(x, bottom - sub->height());
            x += sub->width();
        }
    }
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL)
{
    if (GetWidget() == nullptr)
        return;
    CMDIChildWnd* child = MDIGetActive();
    CViewDocument* doc = child ? child->GetActiveViewDocument() : nullptr;
    std::string title = m_strTitle;
    // The child's window text already carries its number, so none is added here. For title App and
    // window 2 of Notes the caption is "App - [Notes:2]" when maximised and "App - Notes:2"
    // otherwise.
    if (doc != nullptr && child->GetWidget()->isMaximized()) {
        // The maximised child has no title bar of its own: its caption joins this one,
        // once, as the workspace would show it.
        title += " - [" + child->GetWindowText() + "]";
    } else if (doc != nullptr) {
        title += " - " + doc->GetTitle();
        if (child->GetWindowNumber() > 0)
            title += ":" + std::to_string(child->GetWindowNumber());
    }
    SetWindowText(title);
}

void CMDIFrameWnd::ActivateFrame(int nCmdShow)
{
    if (QWidget* w = GetWidget()) {
        if (nCmdShow == SW_HIDE)
            w->hide();
        else
            w->show();
        w->activateWindow();
        w->raise();
    }
}

BOOL CMDIFrameWnd::OnClose()
{
    // A close already agreed to, or begun by DestroyWindow, goes through without asking again.
    if (m_bClosing)
        return TRUE;
    CAppHost* app = AfxGetAppHost();
    // A refused save returns before the flag is set, so the frame carries on as usual.
    if (app != nullptr && !app->SaveAllModified())
        return FALSE;
    // Set before the documents close; otherwise each child that goes would swap menus and rebuild
    // the caption.
    m_bClosing = true;
    if (app != nullptr)
        app->CloseAllDocuments();
    return TRUE;
}

void CMDIFrameWnd::DestroyWindow()
{
    if (QWidget* w = GetWidget()) {
        // With the flag set first, OnClose accepts at once: this path neither offers to save nor
        // calls CloseAllDocuments.
        m_bClosing = true;
        w->close();
    }
}
