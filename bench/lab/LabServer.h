#pragma once

// What the lab programs under bench/lab/ share: the test server of
// scripts/test-server, a database of their own on it, and stopping and
// starting it.
#include "core/store/StoreConfig.h"

#include <QDateTime>
#include <QEventLoop>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace lab_server {

// The program's store on the test server, in the database named.
inline StoreConfig config(const QString& database) {
    StoreConfig c;
    c.kind = StoreConfig::Kind::Postgres;
    c.database = database;
    c.port =
        qEnvironmentVariableIntValue("PGPORT") > 0 ? qEnvironmentVariableIntValue("PGPORT") : 5432;
    return c;
}

// Runs statements as the server's administrator.
inline bool admin(const QString& database, const QStringList& statements) {
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), "admin");
        db.setDatabaseName(database);
        ok = db.open();
        for (const QString& s : statements)
            ok = ok && QSqlQuery(db).exec(s);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("admin"));
    return ok;
}

// "stop" or "start", with the commands scripts/test-server gave.
inline bool server(const char* what) {
    const QString command = qEnvironmentVariable(
        qstrcmp(what, "stop") == 0 ? "ZORVANE_TEST_PG_STOP" : "ZORVANE_TEST_PG_START");
    return !command.isEmpty() &&
           QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command}) == 0;
}

// Waits, serving the event loop (the computer hears the others), until the
// given time: asleep in the loop, not polling, as many computers polling
// would take the processor from the server.
inline void waitUntil(qint64 epochMs) {
    const qint64 left = epochMs - QDateTime::currentMSecsSinceEpoch();
    if (left <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The value below which the share p of the values lie.
inline double percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(std::ceil(p * double(v.size())) - 1));
    return v[i];
}

} // namespace lab_server
