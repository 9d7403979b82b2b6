#include "core/store/StoreConfig.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

QString StoreConfig::serverName() const {
    if (kind == Kind::Sqlite)
        return path;
    if (!service.isEmpty())
        return QStringLiteral("service %1").arg(service);
    return QStringLiteral("%1:%2/%3")
        .arg(host.isEmpty() ? QStringLiteral("localhost") : host)
        .arg(port)
        .arg(database);
}

QString StoreConfig::connectOptions() const {
    // TLS whenever the server offers it; a server that does not answer is
    // given up on after a few seconds, not waited for.
    QString options =
        QStringLiteral("connect_timeout=5;sslmode=prefer;options=-cclient_min_messages=warning");
    if (!service.isEmpty())
        options += QStringLiteral(";service=") + service;
    return options;
}

ServerConfigFile ServerConfigFile::find() {
    const QString named = qEnvironmentVariable("ZORVANE_CONFIG");
    if (!named.isEmpty()) {
        if (!QFileInfo::exists(named))
            return {named, QStringLiteral("%1 does not exist.").arg(named), std::nullopt};
        return read(named);
    }
    const QString found = QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                                                 QStringLiteral("Zorvane/Zorvane.conf"));
    if (found.isEmpty())
        return {};
    return read(found);
}

ServerConfigFile ServerConfigFile::read(const QString& path) {
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        return {path, QStringLiteral("%1 cannot be read.").arg(path), std::nullopt};
    file.beginGroup(QStringLiteral("Server"));
    StoreConfig c;
    c.kind = StoreConfig::Kind::Postgres;
    c.host = file.value(QStringLiteral("Host")).toString();
    c.database = file.value(QStringLiteral("Database")).toString();
    c.user = file.value(QStringLiteral("User")).toString();
    c.service = file.value(QStringLiteral("Service")).toString();
    bool portOk = true;
    if (file.contains(QStringLiteral("Port")))
        c.port = file.value(QStringLiteral("Port")).toInt(&portOk);
    if (file.contains(QStringLiteral("Password")))
        return {path,
                QStringLiteral("%1 holds a password. Zorvane takes the password from "
                               "PostgreSQL's password file (~/.pgpass) or service file only; "
                               "remove it from %1.")
                    .arg(path),
                std::nullopt};
    if (!portOk || c.port <= 0 || c.port > 65535)
        return {path, QStringLiteral("%1 names no valid Port.").arg(path), std::nullopt};
    if (c.database.isEmpty() && c.service.isEmpty())
        return {path, QStringLiteral("%1 names neither a Database nor a Service.").arg(path),
                std::nullopt};
    return {path, {}, c};
}
