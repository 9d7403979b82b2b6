#include "core/store/LabServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

QString LabServer::passwordFileProblem() {
    const QString named = qEnvironmentVariable("PGPASSFILE");
    const QString file = named.isEmpty() ? QDir::home().filePath(QStringLiteral(".pgpass")) : named;
    const QFileInfo info(file);
    if (!info.exists())
        return {};
    // libpq ignores a password file that other accounts may read, with a
    // warning on the terminal only.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    if ((info.permissions() & others) == 0)
        return {};
    return tr("PostgreSQL ignores the password file %1, as other accounts may read it: make it "
              "readable by its owner only (chmod 600 %1).")
        .arg(file);
}

bool LabServer::mayPass(const QString& detail) {
    for (const char* lasting : {"password", "authentication", "certificate", "does not exist",
                                "pg_hba.conf", "permission denied", "SSL", "ssl"}) {
        if (detail.contains(QLatin1String(lasting), Qt::CaseInsensitive))
            return false;
    }
    return true;
}

QString LabServer::connectionFailure(const QString& server, const QString& detail) {
    const bool refused = detail.contains(QLatin1String("password"), Qt::CaseInsensitive) ||
                         detail.contains(QLatin1String("authentication"), Qt::CaseInsensitive);
    // libpq names the file it looked for ("root certificate file ... does
    // not exist"), or says the server's certificate failed the check.
    const bool certificate = detail.contains(QLatin1String("certificate"), Qt::CaseInsensitive);
    if (certificate)
        return tr("The server %1 could not be verified, as its certificate or the certificate "
                  "authority's file is missing or does not match: %2. Name the authority's file "
                  "with SslRootCert= in Zorvane's configuration file, or put it in "
                  "~/.postgresql/root.crt.")
            .arg(server, detail);
    if (!refused)
        return tr("Cannot reach the server %1: %2").arg(server, detail);
    QString text = tr("The server %1 refused the login: %2").arg(server, detail);
    const QString passwordFile = passwordFileProblem();
    if (!passwordFile.isEmpty() && detail.contains(QLatin1String("no password supplied")))
        text += QLatin1Char(' ') + passwordFile;
    return text;
}

bool LabServer::lostConnection(const QSqlError& error) {
    const QString state = error.nativeErrorCode();
    return error.type() == QSqlError::ConnectionError || state.isEmpty() ||
           state.startsWith(QLatin1String("08")) || state == QLatin1String("57P01") ||
           state == QLatin1String("57P02") || state == QLatin1String("57P03");
}

void LabServer::setSocketLookup(std::function<int(const QString&)> lookup) {
    lookupOverride() = std::move(lookup);
}

int LabServer::socketOf(const QString& connectionName) {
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

bool LabServer::socketClosed(int socket) {
    pollfd watched{socket, short(POLLIN | POLLRDHUP), 0};
    if (::poll(&watched, 1, 0) <= 0)
        return false; // nothing to read: the connection stands
    if ((watched.revents & (POLLERR | POLLHUP | POLLRDHUP | POLLNVAL)) != 0)
        return true;
    // Something to read: a notice for the driver, or the end of the stream.
    char byte = 0;
    return ::recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}
