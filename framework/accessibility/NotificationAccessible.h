// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/accessibility/LeafAccessible.h"
#include <QPointer>
#include <QString>

class QWidget;

// A short message for assistive technology that nothing on screen shows ("Saved
// sales.cc"): a notification in the window that had the focus, told as it shows. A screen
// reader speaks a notification as it appears, where it would not speak a change of the
// status bar. Each message is an object of its own, so that no reader's cache of an
// earlier one is read instead; the last one stays until the next is told.
class CNotificationAccessible : public CLeafAccessible {
public:
    CNotificationAccessible(QWidget* window, const QString& text) : m_window(window), m_text(text) {}

    // Tells text in the active window (or the application where none is active).
    static void Tell(const QString& text);
    // The message told last, or null.
    static CNotificationAccessible* Last();

    bool isValid() const override { return true; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> m_window;
    QString m_text;
};
