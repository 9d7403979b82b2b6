#pragma once

#include <QDeadlineTimer>

#include <condition_variable>
#include <mutex>
#include <thread>

// Watches a blocking call on a server connection from a thread of its own:
// when the call outlasts its limit, the connection's socket is shut down,
// so that the call fails at once instead of waiting on a server that has
// stopped answering.
class ConnectionWatchdog {
public:
    ConnectionWatchdog() = default;
    ~ConnectionWatchdog();
    ConnectionWatchdog(const ConnectionWatchdog&) = delete;
    ConnectionWatchdog& operator=(const ConnectionWatchdog&) = delete;

    // Starts watching the socket; a negative socket is not watched.
    void arm(int socket, int limitMs);
    void disarm();

private:
    void watch();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
    int m_socket = -1;
    QDeadlineTimer m_deadline;
    bool m_stopping = false;
};
