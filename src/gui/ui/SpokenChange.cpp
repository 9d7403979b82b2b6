#include "gui/ui/SpokenChange.h"

#include <QAccessible>
#include <QWidget>

#ifdef ZORVANE_ATSPI_EVENTS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>
#endif

void sayNameChanged(QWidget* widget) {
#ifdef ZORVANE_ATSPI_EVENTS
    if (!widget || !QAccessible::isActive())
        return;
    // The connection Qt's bridge opened to the accessibility bus; without
    // one, nobody listens.
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected())
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface || !iface->isValid())
        return;
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") +
                         QString::number(QAccessible::uniqueId(iface));
    QDBusMessage event = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    event << QStringLiteral("accessible-name") << 0 << 0
          << QVariant::fromValue(QDBusVariant(iface->text(QAccessible::Name))) << QVariantMap();
    bus.send(event);
#else
    Q_UNUSED(widget);
#endif
}
