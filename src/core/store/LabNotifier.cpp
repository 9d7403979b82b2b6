#include "core/store/LabNotifier.h"

#include "core/store/StoreSql.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

LabNotifier::LabNotifier(std::function<void()> heartbeat) {
    m_heartbeat.setInterval(HeartbeatMs);
    connect(&m_heartbeat, &QTimer::timeout, this, std::move(heartbeat));
    m_heartbeat.start();
}

void LabNotifier::listen(const QString& connectionName) {
    // Every write transaction of a lab's store notifies the channel as it
    // commits; a connection opened again subscribes again.
    QSqlDriver* driver = QSqlDatabase::database(connectionName, false).driver();
    if (!driver)
        return;
    if (driver != m_driver) {
        m_driver = driver;
        connect(
            driver, &QSqlDriver::notification, this,
            [this](const QString&, QSqlDriver::NotificationSource source, const QVariant& payload) {
                if (source == QSqlDriver::OtherSource && m_handler)
                    m_handler(payload.toString());
            });
    }
    if (!driver->subscribedToNotifications().contains(store_sql::changeChannel()))
        driver->subscribeToNotification(store_sql::changeChannel());
}

void LabNotifier::reconnected() {
    // Not in the middle of the action that found the connection lost.
    QTimer::singleShot(0, this, [this] {
        if (m_handler)
            m_handler(QString());
    });
}
