#pragma once

#include "core/store/ConnectionWatchdog.h"
#include "core/store/StoreConfig.h"
#include "core/store/StoreSql.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class LabNotifier;
class QSqlDatabase;
class QSqlError;
class QSqlQuery;

// The per-user store of text values. Program-wide values (the section the
// rest of the program calls "Data") and the pupils' sections live in separate
// tables, so no pupil name can ever reach or delete a program-wide value.
// Every save is durable when the call returns; a list of saves goes in one
// transaction. The answers (AnswerStore), the lab's roster table
// (RosterTable) and copying a store (copyStore) run their statements
// through readRows() and writeRows().
class SettingsStore {
    Q_DECLARE_TR_FUNCTIONS(SettingsStore)

public:
    using Values = QList<QPair<QString, QString>>;
    using Section = QHash<QString, QString>;
    using Row = QVariantList;

    // The SQLite store in that file.
    explicit SettingsStore(const QString& databasePath);
    // The store the configuration names: a SQLite file or a PostgreSQL
    // database shared by many computers.
    explicit SettingsStore(const StoreConfig& config);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The store file in the user's data folder for the application "Zorvane".
    static QString defaultPath();

    // The file, or the server as a message names it.
    QString path() const { return m_path; }
    const StoreConfig& config() const { return m_config; }
    bool isShared() const { return m_config.kind == StoreConfig::Kind::Postgres; }
    store_sql::Dialect dialect() const {
        return isShared() ? store_sql::Dialect::Postgres : store_sql::Dialect::Sqlite;
    }
    bool isOpen() const { return m_open; }
    // What went wrong in the last failed call, for the user.
    QString lastError() const { return m_lastError; }

    // Program-wide values. A missing key reads as the empty string.
    QString readData(const QString& key) const;
    std::optional<QString> lookupData(const QString& key) const;
    // Every program-wide value at once; nullopt when the store cannot be read.
    std::optional<Section> dataSection() const;
    bool saveData(const QString& key, const QString& value);
    bool saveData(const Values& values);

    // The teacher's values. On one computer the password's digest is read
    // and compared here. On a lab the pupils' role cannot read it: the
    // server compares it, and the digest that matched stays in this
    // session's memory as the proof the server asks for before the mode is
    // left or a setting changed. nullopt when the store cannot be asked.
    std::optional<bool> hasPassword() const;
    std::optional<bool> passwordMatches(const QString& digest);
    // A first password, or a new one after passwordMatches() of the old.
    bool savePassword(const QString& digest);
    // Entering teacher mode needs no password; leaving it, on a lab, the
    // proof.
    bool saveMode(bool teacher);
    // The teacher's settings, every value or none; on a lab, with the proof.
    bool saveSettings(const Values& values);

    // A pupil's section, named exactly by the pupil's name.
    QString read(const QString& pupil, const QString& key) const;
    // nullopt when the store could not be read; the empty string when the
    // key is missing.
    std::optional<QString> lookup(const QString& pupil, const QString& key) const;
    // Every key of a pupil's section; empty when the section is missing.
    std::optional<Section> section(const QString& pupil) const;
    // Of the given pupils, in their order, those whose section has no
    // value, or an empty one, under `key`; one query, whatever their number.
    std::optional<QStringList> pupilsWithoutValue(const QStringList& pupils,
                                                  const QString& key) const;
    bool save(const QString& pupil, const QString& key, const QString& value);
    bool save(const QString& pupil, const Values& values);
    // The same saves for each of the pupils, one pupil after the other and
    // each pupil's in their order, in one transaction and one statement.
    bool saveForEach(const QStringList& pupils, const Values& values);
    // Deletes the pupil's section and every answer the pupil gave.
    bool deleteSection(const QString& pupil);

    // Runs `body` in one write transaction that no other copy of the program
    // can interleave with: what it reads stays true until it commits. It
    // commits when `body` returns true and rolls back otherwise; reads and
    // saves inside it join it.
    // What a lab's write transaction tells the other computers as it
    // commits, so that each reads only that: the roster, or the program's
    // values (the mode, the settings). Pupils' records wake nobody: no
    // computer shows them live. Everything: a change of the tables.
    enum class Change { Everything, Roster, Values, Records };
    bool writeTransaction(const std::function<bool()>& body, Change change = Change::Everything);
    // The same for a transaction that writes one pupil's record and answers
    // only (a quiz): on a lab it takes that pupil's lock instead of the
    // lab's, so that two pupils' quizzes never wait for each other.
    bool pupilTransaction(const QString& pupil, const std::function<bool()>& body);
    // Inside a write transaction, takes the pupil's lock too, so that it
    // waits for a quiz being recorded for them (deleting the pupil).
    bool lockPupil(const QString& pupil);

    // Called when another computer of the lab has written to the shared
    // store (a roster change, the mode, the settings; a quiz wakes nobody), within about
    // a second, and once after every reconnect, as changes may have been
    // missed meanwhile; from the event loop. Never on one computer's store.
    // The handler hears what changed: "roster", "values", or empty for
    // everything (a change of the tables, or a reconnect).
    void setChangeHandler(std::function<void(const QString& what)> handler);

    // A lab's heartbeat, every few seconds: a connection found lost is
    // taken up again. Never on one computer's store.
    void checkConnection();

    // The longest a call may wait for a lab's server that stops answering;
    // then its connection is closed, and the call fails and is reported.
    void setWaitLimit(int ms) { m_waitLimitMs = ms; }
    // How many calls this store made on a lab's server (statements,
    // preparations, transaction control), for measuring.
    quint64 serverCalls() const { return m_serverCalls; }

    // Runs a read with its binds and hands back every row; nullopt, with
    // lastError() set, when the store cannot be read.
    std::optional<QList<Row>> readRows(store_sql::Sql statement, const Row& binds = {}) const;
    // Runs a write once for each row of binds, all of them in one
    // transaction; false, with lastError() set, when one of them fails.
    bool writeRows(store_sql::Sql statement, const QList<Row>& rows);
    bool writeRows(const QString& statement, const QList<Row>& rows);
    // Runs a statement as it stands, unprepared: transaction control, or a
    // change of the tables, which PostgreSQL never prepares.
    bool run(store_sql::Sql statement);

private:
    friend class StoreSchema;
    friend class TransactionDepth;
    friend class AnswerStore; // says why a pupil got no number

    bool openDatabase();
    bool openLab(QSqlDatabase& db);
    // A shared store whose connection failed is opened again before the
    // next action: the server may be back.
    bool reconnectIfBroken() const;
    // After a failure that lost the connection: connects again, once, so
    // that the caller may try its statement or transaction once more.
    bool retryAfterLoss() const;
    std::optional<QList<Row>> readRowsOnce(store_sql::Sql statement, const Row& binds) const;
    bool transactionOnce(const std::function<bool()>& body, Change change, bool& committing);
    bool writeRows(const QString& statement, const QList<Row>& rows, Change change);
    // Runs a call on the connection under the watchdog.
    template <typename Call> bool watched(Call call) const {
        if (!isShared())
            return call();
        armWatchdog();
        ++m_serverCalls;
        const bool ok = call();
        m_watchdog.disarm();
        return ok;
    }
    void armWatchdog() const;
    // A statement as it stands, unprepared, and its rows; for the schema.
    std::optional<QList<Row>> execRows(const QString& statement, QSqlError& error) const;
    std::optional<QString> readOne(store_sql::Sql statement, const Row& binds) const;
    std::optional<Section> readPairs(store_sql::Sql statement, const Row& binds) const;
    // One of the lab's functions for the teacher's values, in a write
    // transaction; false, with the reason, when the server refused.
    bool askServerToWrite(store_sql::Sql statement, const Row& binds, const QString& refused);
    QSqlQuery* prepared(const QString& sql) const;
    bool failIfClosed() const;
    void fail(const QString& what, const QString& detail) const;
    // The error as the user reads it, with the system's reason where the
    // database's own says too little.
    QString reason(const QSqlError& error) const;

    StoreConfig m_config;
    QString m_path;
    QString m_connection;
    bool m_open = false;
    // Why the store could not be opened: every later failure says it.
    QString m_openError;
    mutable bool m_broken = false;
    mutable bool m_lost = false; // the last failure lost the connection
    int m_waitLimitMs = 4000;
    mutable ConnectionWatchdog m_watchdog;
    mutable bool m_watchdogWarned = false;
    std::unique_ptr<LabNotifier> m_notifier;
    // The heartbeat's back-off while a lab's server stays away.
    int m_failedReconnects = 0;
    int m_heartbeatsToSkip = 0;
    int m_transactionDepth = 0;
    mutable quint64 m_serverCalls = 0;
    QString m_lockedPupil;                // the pupil whose lock the next transaction takes
    QString m_teacherProof;               // the digest the lab's server last accepted
    Change m_notice = Change::Everything; // what the next NOTIFY names
    mutable QString m_lastError;
    // Statements compiled once and kept for the life of the connection.
    mutable QHash<QString, std::shared_ptr<QSqlQuery>> m_statements;
};
