#include "framework/platform/MenuBuilder.h"

#include "framework/core/Translate.h"

#include <QAction>
#include <QMenu>

namespace {
constexpr const char* kCommandProperty = "afxCommandId";

QString menuText(const std::string& text) { return QString::fromStdString(AfxTranslateText(kMenuContext, text)); }
} // namespace

QList<QMenu*> CMenuBuilder::Build(const MenuResource& resource, QWidget* owner)
{
    QList<QMenu*> menus;
    for (const MenuItem& popup : resource.popups)
        menus.append(BuildPopup(popup, owner));
    return menus;
}

QMenu* CMenuBuilder::BuildPopup(const MenuItem& popup, QWidget* owner)
{
    auto* menu = new QMenu(menuText(popup.text), owner);
    for (const MenuItem& item : popup.popup) {
        if (item.separator) {
            menu->addSeparator();
        } else if (item.IsPopup()) {
            menu->addMenu(BuildPopup(item, menu));
        } else {
            // Qt shows the text after "\t" as the item's shortcut text, as stored.
            QAction* action = menu->addAction(menuText(item.text));
            SetCommandId(action, item.id);
            if (item.grayed)
                action->setEnabled(false);
        }
    }
    return menu;
}

UINT CMenuBuilder::CommandId(const QAction* action)
{
    return action != nullptr ? action->property(kCommandProperty).toUInt() : 0;
}

void CMenuBuilder::SetCommandId(QAction* action, UINT id) { action->setProperty(kCommandProperty, id); }
