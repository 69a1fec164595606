// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;

// AT-SPI's children-changed:remove for a child that goes, with the index it had. Qt 6.4's
// bridge sends it only with -1 for the index (it tells a removal from the child's
// destructor, where the index is no longer known), so it is sent here on the
// connection that Qt's bridge keeps to the accessibility bus, as the bridge would with
// the index.
class CChildRemovedSignal {
public:
    // Whether it was sent: false where the application is on no accessibility bus.
    static bool Send(QAccessibleInterface* parent, QAccessibleInterface* child, int index);
};
