#include "core/store/LabNotifier.h"

#include "core/store/StoreSql.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

LabNotifier::LabNotifier(std::function<void()> heartbeat) {
    m_heartbeat.setInterval(HeartbeatMs);
    connect(&m_heartbeat, &QTimer::timeout, this, std::move(heartbeat));
    m_heartbeat.start();
    m_window.setSingleShot(true);
    m_window.setInterval(CoalesceMs);
    connect(&m_window, &QTimer::timeout, this, [this] {
        if (m_pending) {
            deliver();
            m_window.start();
        }
    });
}

void LabNotifier::take(const QString& word) {
    // A word the program does not know is read as everything.
    const QString known =
        word == QLatin1String("roster") || word == QLatin1String("values") ? word : QString();
    m_pendingWord = !m_pending || m_pendingWord == known ? known : QString();
    m_pending = true;
    if (!m_window.isActive()) {
        deliver();
        m_window.start();
    }
}

void LabNotifier::deliver() {
    m_pending = false;
    if (m_handler)
        m_handler(m_pendingWord);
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
                if (source == QSqlDriver::OtherSource)
                    take(payload.toString());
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
