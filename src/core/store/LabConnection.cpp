#include "core/store/LabConnection.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include <dlfcn.h>
#include <poll.h>
#include <sys/socket.h>

namespace {

std::function<int(const QString&)>& lookupOverride() {
    static std::function<int(const QString&)> lookup;
    return lookup;
}

} // namespace

QString LabConnection::connectionFailure(const QString& server, const QString& detail) {
    const bool refused = detail.contains(QLatin1String("password"), Qt::CaseInsensitive) ||
                         detail.contains(QLatin1String("authentication"), Qt::CaseInsensitive);
    return (refused ? tr("The server %1 refused the login: %2")
                    : tr("Cannot reach the server %1: %2"))
        .arg(server, detail);
}

bool LabConnection::lostConnection(const QSqlError& error) {
    const QString state = error.nativeErrorCode();
    return error.type() == QSqlError::ConnectionError || state.isEmpty() ||
           state.startsWith(QLatin1String("08")) || state == QLatin1String("57P01") ||
           state == QLatin1String("57P02") || state == QLatin1String("57P03");
}

void LabConnection::setSocketLookup(std::function<int(const QString&)> lookup) {
    lookupOverride() = std::move(lookup);
}

int LabConnection::socketOf(const QString& connectionName) {
    if (lookupOverride())
        return lookupOverride()(connectionName);
    // libpq's own call, found in the library the PostgreSQL driver loaded;
    // the program needs no libpq of its own to build.
    using SocketOf = int (*)(const void*);
    static const SocketOf socketOf = [] {
        void* libpq = dlopen("libpq.so.5", RTLD_NOW | RTLD_NOLOAD);
        return libpq ? reinterpret_cast<SocketOf>(dlsym(libpq, "PQsocket")) : nullptr;
    }();
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The driver hands its connection out as libpq's PGconn (struct pg_conn).
    if (!socketOf || !handle.isValid() ||
        (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return -1;
    const void* connection = *static_cast<void* const*>(handle.constData());
    return connection ? socketOf(connection) : -1;
}

bool LabConnection::socketClosed(int socket) {
    pollfd watched{socket, short(POLLIN | POLLRDHUP), 0};
    if (::poll(&watched, 1, 0) <= 0)
        return false; // nothing to read: the connection stands
    if ((watched.revents & (POLLERR | POLLHUP | POLLRDHUP | POLLNVAL)) != 0)
        return true;
    // Something to read: a notice for the driver, or the end of the stream.
    char byte = 0;
    return ::recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}
