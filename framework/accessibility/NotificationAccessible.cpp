// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/accessibility/NotificationAccessible.h"

#include "framework/accessibility/ViewAccessible.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {
QAccessible::Id g_last = 0;
}

void CNotificationAccessible::Tell(const QString& text)
{
    if (!CViewAccessible::IsListening())
        return;
    // Told once the events in hand are handled: after a dialog the focus entry is told
    // then, and a screen reader cuts short what it says for a new focus.
    QTimer::singleShot(0, qApp, [text] {
        if (g_last != 0)
            QAccessible::deleteAccessibleInterface(g_last);
        auto* message = new CNotificationAccessible(QApplication::activeWindow(), text);
        g_last = QAccessible::registerAccessibleInterface(message);
        QAccessibleEvent shown(message, QAccessible::ObjectShow);
        CViewAccessible::Send(&shown);
    });
}

CNotificationAccessible* CNotificationAccessible::Last()
{
    return g_last != 0 ? static_cast<CNotificationAccessible*>(QAccessible::accessibleInterface(g_last)) : nullptr;
}

QWindow* CNotificationAccessible::window() const
{
    return m_window != nullptr ? m_window->windowHandle() : nullptr;
}

QAccessibleInterface* CNotificationAccessible::parent() const
{
    if (m_window != nullptr)
        return QAccessible::queryAccessibleInterface(m_window.data());
    return QAccessible::queryAccessibleInterface(qApp);
}

QString CNotificationAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? m_text : QString();
}
