// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/platform/MenuBuilder.h"

#include "framework/core/Translate.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace {
// Turns menu resources into QMenu trees and keeps each command's id on its action as a dynamic
// property, which SetCommandId writes and CommandId reads back. An item's text is translated first
// and then split into name and shortcut; ShownText joins the two again.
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
            // The submenu is parented to the menu that holds it, so deleting the top menu deletes
            // the whole tree.
            menu->addMenu(BuildPopup(item, menu));
        } else {
            QAction* action = menu->addAction(QString());
            SetItemText(action, menuText(item.text));
            SetCommandId(action, item.id);
            if (item.grayed)
                action->setEnabled(false);
        }
    }
    return menu;
}

UINT CMenuBuilder::CommandId(const QAction* action)
{
    // An action without the property yields an invalid QVariant, which converts to 0.
    return action != nullptr ? action->property(kCommandProperty).toUInt() : 0;
}

void CMenuBuilder::SetCommandId(QAction* action, UINT id) { action->setProperty(kCommandProperty, id); }

void CMenuBuilder::SetItemText(QAction* action, const QString& text)
{
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    const QKeySequence key =
        tab < 0 ? QKeySequence() : QKeySequence::fromString(text.mid(tab + 1), QKeySequence::PortableText);
    // The key must come out exactly as it was written: "Ctrl+N" passes where the platform shows it
    // so, while "ctrl+n" differs and stays in the text.
    if (key.isEmpty() || key.toString(QKeySequence::NativeText) != text.mid(tab + 1)) {
        action->setText(text);
        return;
    }
    action->setText(text.left(tab));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
}

QString CMenuBuilder::ShownText(const QAction* action)
{
    const QKeySequence key = action->shortcut();
    // A text that SetItemText left whole still has its tab and key, so it is returned as it
    // stands.
    return key.isEmpty() ? action->text() : action->text() + QLatin1Char('\t') + key.toString(QKeySequence::NativeText);
}
