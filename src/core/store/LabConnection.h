#pragma once

#include "core/store/Connection.h"
#include "core/store/ConnectionWatchdog.h"

#include <memory>

class LabNotifier;

// A lab's store on its PostgreSQL server. Every call is watched, so that a
// server that stops answering is given up on within the wait limit; a
// connection found lost (by a statement or the heartbeat) is taken up
// again at the next action, and the heartbeat takes it up while the
// computer is idle, less and less often while the server stays away. The
// connection listens for the other computers' changes, and after every
// reconnect the change handler runs once, as changes may have been missed.
class LabConnection : public Connection {
    Q_DECLARE_TR_FUNCTIONS(LabConnection)

public:
    explicit LabConnection(const StoreConfig& config);
    ~LabConnection() override;

    void setChangeHandler(std::function<void(const QString& what)> handler) override;
    void heartbeat() override;

protected:
    bool connect(QString& error, bool& permanent) override;
    QString reason(const QSqlError& error) const override;
    bool lostBy(const QSqlError& error) const override;
    void beforeCall() override;
    void afterCall() override;
    void opened(bool again) override;
    int retryOpenAfterMs(int tries, qint64 elapsedMs) const override;

private:
    void readyRecording();

    ConnectionWatchdog m_watchdog;
    bool m_watchdogWarned = false;
    std::unique_ptr<LabNotifier> m_notifier;
    // The heartbeat's back-off while the server stays away.
    int m_failedReconnects = 0;
    int m_heartbeatsToSkip = 0;
    // Whether the last failed login may pass by itself.
    bool m_mayPass = false;
};
