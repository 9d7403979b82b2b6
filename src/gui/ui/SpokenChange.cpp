#include "gui/ui/SpokenChange.h"

#include <QAccessible>
#include <QLibraryInfo>
#include <QVersionNumber>
#include <QWidget>

#ifdef ZORVANE_ATSPI_EVENTS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>
#endif

bool nameChangeNeedsText(const QVersionNumber& qt) {
    // Qt 6.8 sends the name itself; from then on Qt's own event is enough,
    // and a second one would make a reader say each verdict twice.
    return qt < QVersionNumber(6, 8);
}

namespace {

// The change of one of the object's texts, sent with the text itself.
void sayChanged(QAccessibleInterface* iface, const char* property, QAccessible::Text text) {
#if defined(ZORVANE_ATSPI_EVENTS) && QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (!iface || !QAccessible::isActive() || !nameChangeNeedsText(QLibraryInfo::version()))
        return;
    // The connection Qt's bridge opened to the accessibility bus; without
    // one, nobody listens.
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected() || !iface->isValid())
        return;
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") +
                         QString::number(QAccessible::uniqueId(iface));
    QDBusMessage event = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    event << QString::fromLatin1(property) << 0 << 0
          << QVariant::fromValue(QDBusVariant(iface->text(text))) << QVariantMap();
    bus.send(event);
#else
    Q_UNUSED(iface);
    Q_UNUSED(property);
    Q_UNUSED(text);
#endif
}

} // namespace

void sayNameChanged(QWidget* widget) {
    if (widget)
        sayChanged(QAccessible::queryAccessibleInterface(widget), "accessible-name",
                   QAccessible::Name);
}

void sayNameChanged(QAccessibleInterface* object) {
    sayChanged(object, "accessible-name", QAccessible::Name);
}

void sayDescriptionChanged(QAccessibleInterface* object) {
    sayChanged(object, "accessible-description", QAccessible::Description);
}

void sayDescriptionChanged(QWidget* widget) {
    if (widget)
        sayChanged(QAccessible::queryAccessibleInterface(widget), "accessible-description",
                   QAccessible::Description);
}
