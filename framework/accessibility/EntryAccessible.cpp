#include "framework/accessibility/EntryAccessible.h"

#include "framework/accessibility/ViewAccessible.h"
#include "framework/windows/EntryModel.h"

#include <QAbstractScrollArea>
#include <QWidget>

bool CEntryAccessible::isValid() const
{
    return m_pView != nullptr && m_pView->isValid() && m_index < m_pView->childCount();
}

QWindow* CEntryAccessible::window() const { return m_pView->window(); }

QAccessibleInterface* CEntryAccessible::parent() const { return m_pView; }

QString CEntryAccessible::text(QAccessible::Text t) const
{
    const CEntryModel* entries = m_pView->Entries();
    if (entries == nullptr || !isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        return QString::fromStdString(entries->Name(m_index));
    case QAccessible::Value:
        return QString::fromStdString(entries->Value(m_index));
    default:
        return {};
    }
}

QRect CEntryAccessible::rect() const { return isValid() ? m_pView->EntryRect(m_index) : QRect(); }

QAccessible::State CEntryAccessible::state() const
{
    QAccessible::State s;
    s.readOnly = true;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    // An entry outside the part of the drawing in view is off screen.
    const auto* area = qobject_cast<const QAbstractScrollArea*>(m_pView->object());
    const QWidget* surface = area != nullptr ? area->viewport() : nullptr;
    const QRect visible = surface != nullptr ? QRect(surface->mapToGlobal(QPoint(0, 0)), surface->size()) : QRect();
    s.offscreen = !visible.intersects(rect());
    return s;
}

void* CEntryAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return nullptr;
}

QVariant CEntryAccessible::currentValue() const
{
    bool ok = false;
    const int value = text(QAccessible::Value).toInt(&ok);
    return ok ? QVariant(value) : QVariant();
}
