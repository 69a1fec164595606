// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/accessibility/ChildRemovedSignal.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

// An object on the bus as AT-SPI names it: the application's bus name and its path.
struct ObjectReference {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ObjectReference& reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ObjectReference& reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(ObjectReference)

namespace {

// The paths Qt's bridge gives: the application at the root, every other object by its id.
QString pathOf(QAccessibleInterface* iface)
{
    if (iface->role() == QAccessible::Application)
        return QStringLiteral("/org/a11y/atspi/accessible/root");
    return QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(iface));
}

} // namespace

bool CChildRemovedSignal::Send(QAccessibleInterface* parent, QAccessibleInterface* child, int index)
{
    // Qt's bridge connects to the accessibility bus under this name.
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected() || parent == nullptr || child == nullptr)
        return false;
    static const QMetaType registered = qDBusRegisterMetaType<ObjectReference>();
    (void)registered;
    const QString service = bus.baseService();
    const ObjectReference removed{service, QDBusObjectPath(pathOf(child))};
    const ObjectReference application{service, QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    QDBusMessage signal =
        QDBusMessage::createSignal(pathOf(parent), QStringLiteral("org.a11y.atspi.Event.Object"), "ChildrenChanged");
    signal << QStringLiteral("remove") << index << 0 << QVariant::fromValue(QDBusVariant(QVariant::fromValue(removed)))
           << QVariant::fromValue(application);
    return bus.send(signal);
}
