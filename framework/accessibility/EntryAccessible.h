// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/accessibility/LeafAccessible.h"

class CEntryEditor;
class CViewAccessible;

// One entry of a view as assistive technology reads it: named "X = 3", valued "7", at the
// entry's rectangle on the screen; the value is also read as a number. It stands for the
// entry at its position, whatever value that position holds now. Where the view's
// entries can change (CEntryEditor), it offers the view's actions and takes a value
// within the view's range; both run once the call that asked has returned, through the
// view's own code.
class CEntryAccessible : public CLeafAccessible,
                         public QAccessibleValueInterface,
                         public QAccessibleActionInterface {
public:
    CEntryAccessible(CViewAccessible* view, int index) : m_pView(view), m_index(index) { ++s_live; }
    ~CEntryAccessible() override { --s_live; }
    // How many entry interfaces exist: they are made only as they are asked for.
    static long LiveCount() { return s_live; }

    int Index() const { return m_index; }
    const CViewAccessible* ViewInterface() const { return m_pView; }

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // The value as a number.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override;
    QString localizedActionName(const QString& name) const override;
    QString localizedActionDescription(const QString& name) const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

private:
    CEntryEditor* editor() const;

    static inline long s_live = 0;
    CViewAccessible* m_pView;
    int m_index;
};
