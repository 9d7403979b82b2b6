#pragma once

#include "core/store/StoreConfig.h"
#include "core/store/StoreSql.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QSqlError;
class QSqlQuery;
class Transaction;

// The one connection of a store to its database: SQLite on one computer,
// or a lab's PostgreSQL server. It has one state, runs every statement
// (each prepared once for the life of the connection), tells a statement
// the database refused from a connection that was lost, and takes a lost
// connection up again before the next action. Transactions are opened with
// Transaction; what the rows mean is the repositories' business.
class Connection {
    Q_DECLARE_TR_FUNCTIONS(Connection)

public:
    using Row = QVariantList;
    using Rows = QList<Row>;

    enum class State {
        Closed,   // not open; a lab's is tried again at the next action
        Opening,  // connected, its tables being checked
        Open,     //
        Lost,     // a lab's connection went away: opened again at the next action
        Unusable, // cannot be opened (a refused file, no driver): each action says why
    };

    // A connection for the store the configuration names, not opened yet.
    static std::unique_ptr<Connection> make(const StoreConfig& config);
    virtual ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const StoreConfig& config() const { return m_config; }
    // The file, or the server as a message names it.
    QString name() const { return m_name; }
    bool isShared() const { return m_config.kind == StoreConfig::Kind::Postgres; }
    store_sql::Dialect dialect() const;
    State state() const { return m_state; }
    // Open now, or open before and to be taken up again at the next action.
    bool wasOpened() const { return m_state == State::Open || m_state == State::Lost; }

    // What went wrong in the last failed call, for the user.
    QString lastError() const { return m_lastError; }
    // The database's own code for it (SQLSTATE on a lab).
    QString lastErrorCode() const { return m_lastErrorCode; }
    // A repository's own reason for a failure.
    void setError(const QString& error, const QString& code = {});

    // What runs on every opening (the first and each reconnect) before the
    // connection counts as open: the tables' check. False, with `error`.
    using OpenCheck = std::function<bool(QString& error)>;
    // Opens the connection. A store another copy of the program holds
    // while it brings it up to date is waited for, up to `busyWaitMs`,
    // with `waiting` called as it waits; a store still held then is tried
    // again at the next action, never given up for the session.
    using Waiting = std::function<void()>;
    bool open(OpenCheck check, int busyWaitMs = 0, const Waiting& waiting = {});

    // Rows as what they hold: the texts of their first column, or (key,
    // value) pairs; nullopt when the read failed.
    static std::optional<QStringList> texts(const std::optional<Rows>& rows);
    static std::optional<QHash<QString, QString>> pairs(const std::optional<Rows>& rows);

    // A read, its binds and every row; nullopt, with lastError(), when it
    // failed. Outside a transaction, a read that lost its connection runs
    // once more on a fresh one.
    std::optional<Rows> read(store_sql::Sql statement, const Row& binds = {});
    std::optional<Rows> read(const QString& statement, const Row& binds = {});
    // A write run once for each row of binds (on a lab, up to 64 rows a
    // statement), in the caller's transaction, or in one of its own when
    // there are several rows. False, with lastError(), when one failed.
    bool write(store_sql::Sql statement, const QList<Row>& rows);
    bool write(const QString& statement, const QList<Row>& rows);
    // The rows the last write changed.
    int changedRows() const { return m_changedRows; }
    // A statement as it stands, unprepared (a change of the tables, a
    // pragma, transaction control), and its rows. A failure is told as
    // `failure`, with the database's reason.
    std::optional<Rows> exec(const QString& statement, const QString& failure);

    // How many failures lost the connection so far: an action that sees the
    // count rise may run once more on a fresh connection.
    quint64 losses() const { return m_losses; }
    // How many times a connection was tried, the first opening's retries
    // among them.
    int connectTries() const { return m_connectTries; }
    // Takes a lost connection up again, outside any transaction.
    bool reopen();
    // A lab's: a value of the server's session (set_config), set now and
    // again on every connection opened after; false when it could not be
    // set now.
    bool setSessionValue(const QString& name, const QString& value);

    // The transaction open on this connection, which later ones join.
    Transaction* transaction() const { return m_transaction; }
    void setTransaction(Transaction* transaction) { m_transaction = transaction; }

    // A lab's: called when another computer of the lab has written, with
    // the word of what changed, and once after every reconnect with none.
    virtual void setChangeHandler(std::function<void(const QString& what)> handler);
    // A lab's heartbeat: a connection found lost is taken up again.
    virtual void heartbeat() {}
    // The longest a lab's call waits for a server that stops answering.
    void setWaitLimit(int ms) { m_waitLimitMs = ms; }
    int waitLimit() const { return m_waitLimitMs; }
    // Calls made on a lab's server (statements, preparations, transaction
    // control), for measuring.
    quint64 serverCalls() const { return m_serverCalls; }

protected:
    explicit Connection(const StoreConfig& config);

    // The Qt connection's name.
    QString connectionName() const { return m_connectionName; }
    // Connects; false, with `error`, and `permanent` when trying again
    // cannot help.
    virtual bool connect(QString& error, bool& permanent) = 0;
    // The database's words for a failure, with the system's reason where
    // they say too little.
    virtual QString reason(const QSqlError& error) const = 0;
    // Whether the failure lost the connection, rather than refused a statement.
    virtual bool lostBy(const QSqlError& error) const;
    // Whether a failure with the database's code was another copy of the
    // program holding the store (a move to a new version), for a while.
    virtual bool busy(const QString& code) const {
        (void)code;
        return false;
    }
    // When the first opening failed in a way that may pass (a server
    // starting, or too busy to take one more), the wait before the next
    // try, given the tries so far and the time since the first; -1: no
    // further try.
    virtual int retryOpenAfterMs(int tries, qint64 elapsedMs) const {
        (void)tries;
        (void)elapsedMs;
        return -1;
    }
    // Around each call on the database: a lab watches it.
    virtual void beforeCall() {}
    virtual void afterCall() {}
    // The connection is open, for the first time or again.
    virtual void opened(bool again) { (void)again; }
    // Closes the Qt connection; the statements kept go first.
    void closeDatabase();
    // The connection is found gone without a statement (a lab's heartbeat).
    void setLost();
    void countCall() { ++m_serverCalls; }

private:
    // Whether a statement may run now: a lost or closed lab connection is
    // opened first; an unusable store says why.
    bool ready();
    // `again`: a reconnect, after which what was missed is read again.
    bool connectAndCheck(bool again);
    QSqlQuery* prepared(const QString& sql);
    bool execute(const std::function<bool()>& call);
    std::optional<Rows> readOnce(const QString& statement, const Row& binds);
    bool writeRows(const QString& statement, const QList<Row>& rows);
    // Records a failure: what was tried, and the database's reason.
    void fail(const QString& what, const QSqlError& error);

    StoreConfig m_config;
    QString m_name;
    QString m_connectionName;
    State m_state = State::Closed;
    OpenCheck m_check;
    QString m_openError; // why an unusable store could not be opened
    QString m_lastError;
    QString m_lastErrorCode;
    quint64 m_losses = 0;
    int m_connectTries = 0;
    QHash<QString, QString> m_sessionValues;
    quint64 m_serverCalls = 0;
    int m_changedRows = 0;
    int m_waitLimitMs = 4000;
    Transaction* m_transaction = nullptr;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_statements;
};
