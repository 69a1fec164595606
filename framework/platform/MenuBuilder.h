// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/MenuResource.h"

#include <QList>

class QAction;
class QMenu;
class QString;
class QWidget;

// Builds Qt menus from menu resources; each command's action carries its id.
class CMenuBuilder {
public:
    // The popups of a menu bar, parented to owner.
    static QList<QMenu*> Build(const MenuResource& resource, QWidget* owner);
    static QMenu* BuildPopup(const MenuItem& popup, QWidget* owner);
    // The command id of an action, 0 for none.
    static UINT CommandId(const QAction* action);
    static void SetCommandId(QAction* action, UINT id);
    // Sets an item's text as a menu table gives it, "&New\tCtrl+N": the part before the
    // tab is the action's text, which assistive technology reads as its name, and the
    // key after it its shortcut, which the menu shows after the text as before and
    // assistive technology offers as the key binding. The shortcut acts only within the
    // open menu: the frame's accelerators do the rest. A key the platform would show
    // otherwise stays part of the text.
    static void SetItemText(QAction* action, const QString& text);
    // The text the menu shows for an item, "&New\tCtrl+N".
    static QString ShownText(const QAction* action);
};
