#pragma once

#include "core/store/SettingsStore.h"
#include "core/store/StoreConfig.h"
#include "core/store/StoreSql.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// The back end a store test runs against: SQLite in a temporary folder, or,
// when ZORVANE_TEST_STORE is "postgres", a database of its own on the
// throw-away server that scripts/test starts (found through PGHOST, PGPORT,
// PGUSER and PGDATABASE, as libpq finds it).
namespace test_store {

inline bool postgres() {
    return qEnvironmentVariable("ZORVANE_TEST_STORE") == QLatin1String("postgres");
}

// The database of this test program on the server.
inline QString database() {
    return QCoreApplication::applicationName().toLower();
}

// On the server, as the owner (the tests' administrator), who may set up
// a store by hand; computer() is as a pupils' computer, which only calls
// the owner's functions.
inline StoreConfig config(const QString& sqlitePath) {
    if (!postgres())
        return StoreConfig::sqlite(sqlitePath);
    StoreConfig c;
    c.kind = StoreConfig::Kind::Postgres;
    c.owner = true;
    // A server a test stopped is not tried again for seconds at the start.
    c.startRetryMs = 0;
    c.database = database();
    c.port =
        qEnvironmentVariableIntValue("PGPORT") > 0 ? qEnvironmentVariableIntValue("PGPORT") : 5432;
    return c;
}

inline StoreConfig computer(const QString& sqlitePath) {
    StoreConfig c = config(sqlitePath);
    c.owner = false;
    return c;
}

// Runs SQL on the server as the tests' administrator.
inline bool adminExec(const QString& databaseName, const QStringList& statements) {
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), "test-admin");
        db.setDatabaseName(databaseName);
        db.setPort(config({}).port);
        ok = db.open();
        for (const QString& s : statements) {
            if (ok)
                ok = QSqlQuery(db).exec(s);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-admin"));
    return ok;
}

// Makes the store empty: the SQLite file gone, or the server's tables dropped
// (the database made the first time).
inline void reset(const QString& sqlitePath) {
    if (!postgres()) {
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(sqlitePath + QLatin1String(suffix));
        return;
    }
    if (qEnvironmentVariableIsEmpty("PGHOST"))
        QSKIP("no test server: scripts/test starts one and sets PGHOST");
    if (!adminExec(database(), {}))
        QVERIFY(adminExec(qEnvironmentVariable("PGDATABASE"),
                          {QStringLiteral("CREATE DATABASE %1").arg(database())}));
    // "answers" is the table of a store from before.
    // teacher_password and its sequences are a lab's alone.
    QVERIFY(
        adminExec(database(), {QStringLiteral("DROP TABLE IF EXISTS answers, teacher_password, ") +
                                   store_sql::tables().join(QStringLiteral(", ")),
                               QStringLiteral("DROP SEQUENCE IF EXISTS teacher_password_failures,"
                                              " teacher_password_wait, zorvane_pupil_numbers")}));
    // Made as the technician's --create-tables makes them.
    StoreConfig owner = config({});
    owner.createTables = true;
    QVERIFY(SettingsStore(owner).isOpen());
}

// Stops or starts the test server (the commands scripts/test gives).
inline bool server(const char* what) {
    const QString command = qEnvironmentVariable(
        qstrcmp(what, "stop") == 0 ? "ZORVANE_TEST_PG_STOP" : "ZORVANE_TEST_PG_START");
    if (command.isEmpty())
        return false;
    return QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command}) == 0;
}

// What a store test works on: a temporary folder for the SQLite file, and
// the store's configuration for the back end in use.
class Files {
public:
    QString path() const { return m_dir.filePath(QStringLiteral("store.sqlite")); }
    StoreConfig config() const { return test_store::config(path()); }
    void reset() const { test_store::reset(path()); }

private:
    QTemporaryDir m_dir;
};

} // namespace test_store
