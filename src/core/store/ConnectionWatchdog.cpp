/*
 * A thread, started at the first arm, shuts down the watched socket once its deadline passes. arm
 * sets the socket and deadline under the mutex and wakes the thread; disarm clears the socket;
 * watch sleeps while unarmed or until the deadline.
 */
#include "core/store/ConnectionWatchdog.h"

#include <chrono>

#include <sys/socket.h>

ConnectionWatchdog::~ConnectionWatchdog() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the lock, so that watch cannot miss it between its check and its wait.
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void ConnectionWatchdog::arm(int socket, int limitMs) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (socket < 0)
            return;
        m_socket = socket;
        m_deadline = QDeadlineTimer(limitMs);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { watch(); });
    }
    m_changed.notify_all();
}

void ConnectionWatchdog::disarm() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_socket = -1;
}

void ConnectionWatchdog::watch() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        if (m_socket < 0) {
            m_changed.wait(lock);
            continue;
        }
        const auto left = std::chrono::milliseconds(m_deadline.remainingTime());
        if (left.count() > 0) {
            // A new arm wakes this early, and the loop reads the new deadline.
            m_changed.wait_for(lock, left);
            continue;
        }
        // The call has waited long enough: what it waits on goes away.
        ::shutdown(m_socket, SHUT_RDWR);
        m_socket = -1;
    }
}
