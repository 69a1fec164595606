#include "framework/windows/ChildSystemMenu.h"

#include "framework/core/FrameworkIds.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/platform/MenuBuilder.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

struct Item {
    const char* qtName;  // the default menu's item, mnemonic marks removed
    const char* text;
    UINT id;
};

// Restore, Move, Size, Minimize and Maximize keep the window's own actions, which enter
// the keyboard move and size modes and follow the window's state.
constexpr Item kStateItems[] = {
    {"Restore", "&Restore", SC_RESTORE},   {"Move", "&Move", SC_MOVE},
    {"Size", "&Size", SC_SIZE},            {"Minimize", "Mi&nimize", SC_MINIMIZE},
    {"Maximize", "Ma&ximize", SC_MAXIMIZE},
};

QAction* takeAction(QMenu* from, const char* qtName, QMenu* to)
{
    if (from == nullptr)
        return nullptr;
    for (QAction* action : from->actions())
        if (action->text().remove('&') == QLatin1String(qtName)) {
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
        if (QAction* action = takeAction(old, item.qtName, menu)) {
            action->setText(item.text);
            action->setShortcuts({});
            CMenuBuilder::SetCommandId(action, item.id);
            menu->addAction(action);
        }
    }
    menu->addSeparator();
    // The keys are the main frame's; the texts only show them.
    QAction* close = menu->addAction("&Close\tCtrl+F4", window, &QWidget::close);
    CMenuBuilder::SetCommandId(close, SC_CLOSE);
    menu->addSeparator();
    QAction* next = menu->addAction("Nex&t\tCtrl+F6", menu, [frame] { frame->MDINext(); });
    CMenuBuilder::SetCommandId(next, SC_NEXTWINDOW);
    window->setSystemMenu(menu);
    frame->TrackMenuPrompts(menu);
    return menu;
}
