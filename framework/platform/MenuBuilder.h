#pragma once
#include "framework/core/MenuResource.h"

#include <QList>

class QAction;
class QMenu;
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
};
