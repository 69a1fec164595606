// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/ChildSystemMenu.h"

#include "framework/core/FrameworkIds.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/platform/MenuBuilder.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

struct Item {
    const char* text;  // ours, and the English of the default menu's item
    UINT id;
};

// Restore, Move, Size, Minimize and Maximize keep the window's own actions, which enter
// the keyboard move and size modes and follow the window's state.
constexpr Item kStateItems[] = {
    {QT_TRANSLATE_NOOP("CChildSystemMenu", "&Restore"), SC_RESTORE},
    {QT_TRANSLATE_NOOP("CChildSystemMenu", "&Move"), SC_MOVE},
    {QT_TRANSLATE_NOOP("CChildSystemMenu", "&Size"), SC_SIZE},
    {QT_TRANSLATE_NOOP("CChildSystemMenu", "Mi&nimize"), SC_MINIMIZE},
    {QT_TRANSLATE_NOOP("CChildSystemMenu", "Ma&ximize"), SC_MAXIMIZE},
};

// The default menu's item of that English text, in whatever language Qt's catalogue
// gave it.
QAction* takeAction(QMenu* from, const char* text, QMenu* to)
{
    if (from == nullptr)
        return nullptr;
    const QString qtText = QCoreApplication::translate("QMdiSubWindow", text).remove('&');
    for (QAction* action : from->actions())
        if (action->text().remove('&') == qtText) {
            from->removeAction(action);
            action->setParent(to);
            return action;
        }
    return nullptr;
}

} // namespace

QMenu* CChildSystemMenu::Install(QMdiSubWindow* window, CMDIFrameWnd* frame)
{
    QMenu* old = window->systemMenu();
    auto* menu = new QMenu(window);
    for (const Item& item : kStateItems) {
        if (QAction* action = takeAction(old, item.text, menu)) {
            action->setText(QCoreApplication::translate("CChildSystemMenu", item.text));
            action->setShortcuts({});
            CMenuBuilder::SetCommandId(action, item.id);
            menu->addAction(action);
        }
    }
    menu->addSeparator();
    // The keys are the main frame's; the texts only show them.
    QAction* close = menu->addAction(QString(), window, &QWidget::close);
    CMenuBuilder::SetItemText(close, QCoreApplication::translate("CChildSystemMenu", "&Close\tCtrl+F4"));
    CMenuBuilder::SetCommandId(close, SC_CLOSE);
    menu->addSeparator();
    QAction* next = menu->addAction(QString(), menu, [frame] { frame->MDINext(); });
    CMenuBuilder::SetItemText(next, QCoreApplication::translate("CChildSystemMenu", "Nex&t\tCtrl+F6"));
    CMenuBuilder::SetCommandId(next, SC_NEXTWINDOW);
    window->setSystemMenu(menu);
    frame->TrackMenuPrompts(menu);
    return menu;
}
