// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/FrameMenus.h"

#include "framework/core/CmdUI.h"
#include "framework/platform/EventWatcher.h"
#include "framework/core/FrameworkIds.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/platform/MenuBuilder.h"
#include "framework/core/ResourceSet.h"
#include "framework/windows/AppHost.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

#include <memory>
#include <optional>

CFrameMenus::CFrameMenus(CMDIFrameWnd* frame) : m_pFrame(frame), m_windowList(frame) {}

const std::vector<QMenu*>& CFrameMenus::menusFor(UINT id)
{
    auto it = m_menus.find(id);
    if (it != m_menus.end())
        return it->second;
    std::vector<QMenu*> menus;
    const auto& resources = AfxGetResourceSet().menus;
    if (const auto found = resources.find(id); found != resources.end()) {
        for (QMenu* menu : CMenuBuilder::Build(found->second, m_pFrame->GetWidget())) {
            menus.push_back(menu);
            wire(menu);
        }
    }
    return m_menus.emplace(id, std::move(menus)).first->second;
}

void CFrameMenus::wire(QMenu* menu)
{
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] { update(menu); });
    TrackPrompts(menu);
    QObject::connect(menu, &QMenu::triggered, menu, [this, menu](QAction* a) {
        // Each action belongs to one menu; run it once, from that menu.
        if (a->parent() == menu)
            if (const UINT cmd = CMenuBuilder::CommandId(a))
                m_pFrame->ExecuteCommand(cmd);
    });
    for (QAction* a : menu->actions())
        if (a->menu() != nullptr)
            wire(a->menu());
}

void CFrameMenus::Show(UINT id)
{
    QMenuBar* bar = m_pFrame->GetMenuBar();
    if (m_nShown == id || bar == nullptr)
        return;
    const std::vector<QMenu*>& menus = menusFor(id);
    if (menus.empty() && m_nShown != 0)
        return;
    bar->clear();
    for (QMenu* menu : menus)
        bar->addMenu(menu);
    m_nShown = id;
}

void CFrameMenus::update(QMenu* menu)
{
    if (CAppHost* app = AfxGetAppHost())
        app->UpdateRecentFileMenu(menu);
    for (QAction* action : menu->actions()) {
        const UINT id = CMenuBuilder::CommandId(action);
        if (id == 0 || action->menu() != nullptr || !action->isVisible())
            continue;
        const CCmdUI ui = m_pFrame->QueryCommand(id);
        action->setEnabled(ui.m_bEnabled);
        // Only a checked item is checkable: styles draw an empty box beside the others.
        const bool checked = ui.m_nCheck != 0;
        if (checked)
            action->setCheckable(true);
        action->setChecked(checked);
        action->setCheckable(checked);
    }
    m_windowList.Update(menu);
}

void CFrameMenus::TrackPrompts(QMenu* menu)
{
    if (menu == nullptr)
        return;
    QObject::connect(menu, &QMenu::hovered, menu,
                     [this](QAction* a) { m_pFrame->OnMenuSelect(CMenuBuilder::CommandId(a)); });
    // Disabled items never become the menu's active item, yet show their prompts too. A
    // menu that opens under the pointer gets a move where the pointer rests: that is no
    // move, and the item highlighted (the first, when opened from the keyboard) keeps
    // its prompt, as it keeps its highlight. Once shown, the highlighted item's prompt
    // is shown again, over whatever the pointer's leaving a covered button said.
    auto restingAt = std::make_shared<std::optional<QPoint>>();
    menu->installEventFilter(new CEventWatcher(menu, [this, menu, restingAt](QObject*, QEvent* event) {
        if (event->type() == QEvent::Show) {
            *restingAt = QCursor::pos();
            QTimer::singleShot(0, menu, [this, menu] {
                if (menu->isVisible() && menu->activeAction() != nullptr)
                    m_pFrame->OnMenuSelect(CMenuBuilder::CommandId(menu->activeAction()));
            });
            return;
        }
        if (event->type() != QEvent::MouseMove)
            return;
        const auto* move = static_cast<QMouseEvent*>(event);
        if (*restingAt == move->globalPosition().toPoint())
            return;
        restingAt->reset();
        if (QAction* a = menu->actionAt(move->position().toPoint()); a != nullptr && !a->isSeparator())
            m_pFrame->OnMenuSelect(CMenuBuilder::CommandId(a));
    }));
    QObject::connect(menu, &QMenu::aboutToHide, menu, [this, menu] {
        // Moving from a submenu back to its parent is not the end of menu tracking.
        QTimer::singleShot(0, menu, [this] {
            if (QApplication::activePopupWidget() == nullptr)
                m_pFrame->SetMessageText(AFX_IDS_IDLEMESSAGE);
        });
    });
}
