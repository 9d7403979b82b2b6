#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QSqlDriver;

// How a lab's computer hears of the others' changes: the connection listens
// on the store's channel, and a heartbeat notices within seconds, while the
// computer is idle, that the server went away. After every reconnect the
// handler runs once, so that what was missed meanwhile is read again.
// Notices that come in a burst (a class starting together, or somebody
// notifying the channel by hand) are taken together: the handler runs at
// most once in each window of CoalesceMs.
class LabNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr int HeartbeatMs = 3000;
    static constexpr int CoalesceMs = 250;

    // `heartbeat` runs every HeartbeatMs.
    explicit LabNotifier(std::function<void()> heartbeat);

    // The handler hears the notice's word ("roster", "values"), or nothing
    // when everything is to be read again.
    void setHandler(std::function<void(const QString&)> handler) { m_handler = std::move(handler); }
    // Subscribes on the connection of that name, as it is now.
    void listen(const QString& connectionName);
    // The connection was opened again: the handler runs from the event loop.
    void reconnected();

    // What one notice said: the handler hears it at once when none came
    // within the window, else with the others at the window's end.
    void take(const QString& word);
    void setCoalesceWindow(int ms) { m_window.setInterval(ms); }

private:
    // The handler runs once for what came together: the one word they all
    // said, or nothing (everything is read) when they said different ones.
    void deliver();

    std::function<void(const QString&)> m_handler;
    QPointer<QSqlDriver> m_driver;
    QTimer m_heartbeat;
    QTimer m_window;
    bool m_pending = false;
    QString m_pendingWord;
};
