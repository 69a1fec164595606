// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/WindowList.h"

#include "framework/core/Translate.h"
#include "framework/core/CmdUI.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/platform/MenuBuilder.h"
#include "framework/prompts/ListChoiceDlg.h"

#include <QCoreApplication>
#include <QAction>
#include <QMenu>

#include <algorithm>

// Keeps a numbered list of child windows in a menu and answers the commands of its items. Update
// builds the items from Entries, and OnCommand calls Entries again to turn an id back into a
// window, so an id stands for a place in the list and not for a fixed window. When there are more
// windows than kMaxEntries, a further item opens a dialog with all of them.
std::vector<CMDIChildWnd*> CWindowList::Entries() const
{
    std::vector<CMDIChildWnd*> entries = m_pFrame->GetChildFrames();
    if (entries.size() <= kMaxEntries)
        return entries;
    CMDIChildWnd* active = m_pFrame->MDIGetActive();
    // Where the active window stands, taken before the resize invalidates iterators.
    const std::ptrdiff_t index = std::find(entries.begin(), entries.end(), active) - entries.begin();
    // With 12 windows and the eleventh active, index is 10: the first nine are kept and the ninth
    // place then goes to the eleventh. The window displaced is still found in the dialog.
    entries.resize(kMaxEntries);
    // The active window is always listed, so that its check mark shows.
    if (active != nullptr && index >= std::ptrdiff_t(kMaxEntries))
        entries.back() = active;
    return entries;
}

void CWindowList::Update(QMenu* menu)
{
    const auto actions = menu->actions();
    // The menu is known by a command in it, so its title, which a translation may change, plays no
    // part.
    const bool isWindowMenu = std::any_of(actions.begin(), actions.end(), [](QAction* a) {
        return CMenuBuilder::CommandId(a) == ID_WINDOW_CASCADE;
    });
    if (!isWindowMenu)
        return;
    for (QAction* a : m_actions) {
        // removeAction only takes the item off the menu; the delete frees it.
        menu->removeAction(a);
        delete a;
    }
    // Cleared before the return below, so no deleted action is left for the next call to touch.
    m_actions.clear();
    const std::vector<CMDIChildWnd*> entries = Entries();
    if (entries.empty())
        return;
    m_actions.push_back(menu->addSeparator());
    CMDIChildWnd* active = m_pFrame->MDIGetActive();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QString text = QString("&%1 %2").arg(i + 1).arg(QString::fromStdString(entries[i]->GetWindowText()));
        QAction* a = menu->addAction(text);
        // The third entry gets AFX_IDM_FIRST_MDICHILD + 2, which OnCommand turns back into index
        // 2.
        CMenuBuilder::SetCommandId(a, AFX_IDM_FIRST_MDICHILD + UINT(i));
        // Only the active entry is checkable: styles draw an empty box beside the others.
        a->setCheckable(entries[i] == active);
        a->setChecked(entries[i] == active);
        m_actions.push_back(a);
    }
    // Counted afresh, because entries has already been cut to kMaxEntries.
    if (m_pFrame->GetChildFrames().size() > kMaxEntries) {
        QAction* more = menu->addAction(QCoreApplication::translate("CWindowList", "&More Windows..."));
        CMenuBuilder::SetCommandId(more, kMoreWindowsId);
        m_actions.push_back(more);
    }
}

BOOL CWindowList::OnCommand(UINT id, CCmdUI* pCmdUI)
{
    if (id < AFX_IDM_FIRST_MDICHILD || id > kMoreWindowsId)
        return FALSE;
    if (id == kMoreWindowsId) {
        // Matches Update, which adds this item only above kMaxEntries.
        if (m_pFrame->GetChildFrames().size() <= kMaxEntries)
            return FALSE;
        // With a pCmdUI the caller only asks for the state; without one the command is carried
        // out.
        if (pCmdUI != nullptr)
            pCmdUI->Enable(TRUE);
        else
            chooseFromAll();
        return TRUE;
    }
    const std::vector<CMDIChildWnd*> entries = Entries();
    const std::size_t index = id - AFX_IDM_FIRST_MDICHILD;
    // With three windows, the ids for indexes 3 to 8 have no entry and are left unhandled.
    if (index >= entries.size())
        return FALSE;
    if (pCmdUI != nullptr) {
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(entries[index] == m_pFrame->MDIGetActive() ? 1 : 0);
    } else {
        m_pFrame->MDIActivate(entries[index]);
    }
    return TRUE;
}

void CWindowList::chooseFromAll()
{
    const std::vector<CMDIChildWnd*> children = m_pFrame->GetChildFrames();
    std::vector<std::string> captions;
    for (CMDIChildWnd* child : children)
        captions.push_back(child->GetWindowText());
    const auto active = std::find(children.begin(), children.end(), m_pFrame->MDIGetActive());
    // Without an active window the first row is selected.
    const int current = active != children.end() ? int(active - children.begin()) : 0;
    CListChoiceDlg dlg(AfxTranslate("CWindowList", "Select Window"), AfxTranslate("CWindowList", "&Select Window:"),
                       captions, current, m_pFrame->GetWidget());
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The window list may have changed while the dialog was open.
    const int chosen = dlg.Selection();
    // The selection indexes children, the list the dialog showed. The chosen pointer is only
    // compared with the current windows until it is found there, so a window closed meanwhile is
    // never used.
    const std::vector<CMDIChildWnd*> now = m_pFrame->GetChildFrames();
    if (chosen >= 0 && std::size_t(chosen) < children.size() &&
        std::find(now.begin(), now.end(), children[std::size_t(chosen)]) != now.end())
        m_pFrame->MDIActivate(children[std::size_t(chosen)]);
}
