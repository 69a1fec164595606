// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAccessibleInterface>

// An accessible object of its own making, with no QObject behind it and no children, whose
// text assistive technology cannot set: what the entries of a view and a spoken message
// have in common.
class CLeafAccessible : public QAccessibleInterface {
public:
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
};
