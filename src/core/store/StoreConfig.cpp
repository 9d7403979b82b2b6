#include "core/store/StoreConfig.h"

#include "core/store/LabRights.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

QString StoreConfig::serverName() const {
    if (kind == Kind::Sqlite)
        return path;
    if (!service.isEmpty())
        return QCoreApplication::translate("StoreConfig", "service %1").arg(service);
    const auto orEnvironment = [](const QString& value, const char* variable,
                                  const QString& fallback) {
        if (!value.isEmpty())
            return value;
        const QString set = qEnvironmentVariable(variable);
        return set.isEmpty() ? fallback : set;
    };
    return QStringLiteral("%1:%2/%3")
        .arg(orEnvironment(host, "PGHOST", QStringLiteral("localhost")),
             orEnvironment(port > 0 ? QString::number(port) : QString(), "PGPORT",
                           QStringLiteral("5432")),
             orEnvironment(database, "PGDATABASE", QString()));
}

QString StoreConfig::connectOptions() const {
    // A server that does not answer is given up on after a few seconds, not
    // waited for. TLS as libpq's sslmode (PGSSLMODE, the service entry, or
    // its default) says, unless the file asks for more.
    // Over TCP, a server gone away is noticed within seconds (keepalives,
    // tcp_user_timeout), and no statement waits long for a lock or to end;
    // the store's watchdog covers a server that stops answering altogether.
    // A lock wait ends before the watchdog's limit, so that it is told as
    // a wait. The session's values come with the login and so outweigh any
    // a login's role was given (ALTER ROLE ... SET): a read-only default
    // would keep every quiz from the server.
    QString options =
        QStringLiteral("connect_timeout=%1;application_name=zorvane;keepalives=1;"
                       "keepalives_idle=5;keepalives_interval=2;keepalives_count=2;"
                       "tcp_user_timeout=8000;options='-c client_min_messages=warning "
                       "-c statement_timeout=8000 -c lock_timeout=%2 "
                       "-c idle_in_transaction_session_timeout=10000 "
                       "-c default_transaction_read_only=off'")
            .arg(connectTimeoutS)
            .arg(LockTimeoutMs);
    if (!sslMode.isEmpty())
        options += QStringLiteral(";sslmode=") + sslMode;
    if (!service.isEmpty())
        options += QStringLiteral(";service=") + service;
    if (!sslRootCert.isEmpty()) {
        // Quoted for libpq, so that a space in the path stays in the path.
        QString quoted = sslRootCert;
        quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        quoted.replace(QLatin1Char('\''), QStringLiteral("\\'"));
        options += QStringLiteral(";sslrootcert='%1'").arg(quoted);
    }
    return options;
}

ServerConfigFile ServerConfigFile::find() {
    const QString named = qEnvironmentVariable("ZORVANE_CONFIG");
    if (!named.isEmpty()) {
        if (!QFileInfo::exists(named))
            return {named,
                    QCoreApplication::translate("StoreConfig", "%1 does not exist.").arg(named),
                    std::nullopt};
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
        return {path, QCoreApplication::translate("StoreConfig", "%1 cannot be read.").arg(path),
                std::nullopt};
    // However it is spelt and wherever it stands, a password would lie in a
    // file every account may read.
    const QStringList keys = file.allKeys();
    for (const QString& key : keys) {
        if (key.section(QLatin1Char('/'), -1)
                .compare(QLatin1String("password"), Qt::CaseInsensitive) == 0)
            return {path,
                    QCoreApplication::translate(
                        "StoreConfig",
                        "%1 holds a password. Zorvane takes the password from "
                        "PostgreSQL's password file (~/.pgpass) or service file only; "
                        "remove it from %1.")
                        .arg(path),
                    std::nullopt};
    }
    file.beginGroup(QStringLiteral("Server"));
    StoreConfig c;
    c.kind = StoreConfig::Kind::Postgres;
    c.host = file.value(QStringLiteral("Host")).toString();
    c.database = file.value(QStringLiteral("Database")).toString();
    c.user = file.value(QStringLiteral("User")).toString();
    c.service = file.value(QStringLiteral("Service")).toString();
    c.sslMode = file.value(QStringLiteral("SslMode")).toString();
    c.sslRootCert = file.value(QStringLiteral("SslRootCert")).toString();
    c.pupilsRole = file.value(QStringLiteral("PupilsRole")).toString();
    bool portOk = true;
    if (file.contains(QStringLiteral("Port"))) {
        c.port = file.value(QStringLiteral("Port")).toInt(&portOk);
        portOk = portOk && c.port > 0 && c.port <= 65535;
    }
    if (file.contains(QStringLiteral("ConnectTimeout"))) {
        bool ok = false;
        c.connectTimeoutS = file.value(QStringLiteral("ConnectTimeout")).toInt(&ok);
        if (!ok || c.connectTimeoutS < 1 || c.connectTimeoutS > 60)
            return {path,
                    QCoreApplication::translate(
                        "StoreConfig", "%1 names a ConnectTimeout other than 1 to 60 seconds.")
                        .arg(path),
                    std::nullopt};
    }
    if (!portOk)
        return {path,
                QCoreApplication::translate("StoreConfig", "%1 names no valid Port.").arg(path),
                std::nullopt};
    // A service name goes into libpq's connection string as it stands: a
    // space or an equals sign there would add options of its own (sslmode,
    // password) behind the file's back.
    static const QRegularExpression serviceName(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    if (!c.service.isEmpty() && !serviceName.match(c.service).hasMatch())
        return {path,
                QCoreApplication::translate("StoreConfig",
                                            "%1 names a Service that is not a plain name: use "
                                            "only letters, digits, \".\", \"-\" and \"_\".")
                    .arg(path),
                std::nullopt};
    // Qt hands the options to libpq with every ";" made a space.
    if (!c.sslRootCert.isEmpty() &&
        (c.sslRootCert.contains(QLatin1Char(';')) || QDir::isRelativePath(c.sslRootCert)))
        return {path,
                QCoreApplication::translate("StoreConfig",
                                            "%1 names an SslRootCert that is not a full path "
                                            "without \";\": name the file from \"/\".")
                    .arg(path),
                std::nullopt};
    if (!c.pupilsRole.isEmpty() && !LabRights::plainRoleName(c.pupilsRole))
        return {path,
                QCoreApplication::translate(
                    "StoreConfig",
                    "%1 names a PupilsRole that is not a plain role name: use only lower-case "
                    "letters, digits and \"_\".")
                    .arg(path),
                std::nullopt};
    static const QStringList sslModes{QStringLiteral("require"), QStringLiteral("verify-ca"),
                                      QStringLiteral("verify-full")};
    if (!c.sslMode.isEmpty() && !sslModes.contains(c.sslMode))
        return {path,
                QCoreApplication::translate("StoreConfig",
                                            "%1 names an SslMode other than require, verify-ca or "
                                            "verify-full.")
                    .arg(path),
                std::nullopt};
    if (c.database.isEmpty() && c.service.isEmpty() && qEnvironmentVariableIsEmpty("PGDATABASE") &&
        qEnvironmentVariableIsEmpty("PGSERVICE"))
        return {
            path,
            QCoreApplication::translate("StoreConfig", "%1 names neither a Database nor a Service.")
                .arg(path),
            std::nullopt};
    return {path, {}, c};
}
