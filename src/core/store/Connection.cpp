#include "core/store/Connection.h"

#include "core/store/LabConnection.h"
#include "core/store/SqliteConnection.h"
#include "core/store/Transaction.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

#include <algorithm>
#include <atomic>

namespace {

QString nextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("zorvane-store-%1").arg(++counter);
}

Connection::Rows rowsOf(QSqlQuery& q) {
    Connection::Rows rows;
    const int columns = q.record().count();
    while (q.next()) {
        Connection::Row row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(q.value(c));
        rows.append(std::move(row));
    }
    return rows;
}

} // namespace

std::optional<QStringList> Connection::texts(const std::optional<Rows>& rows) {
    if (!rows)
        return std::nullopt;
    QStringList out;
    out.reserve(rows->size());
    for (const Row& row : *rows)
        out.append(row.value(0).toString());
    return out;
}

std::optional<QHash<QString, QString>> Connection::pairs(const std::optional<Rows>& rows) {
    if (!rows)
        return std::nullopt;
    QHash<QString, QString> out;
    for (const Row& row : *rows)
        out.insert(row.value(0).toString(), row.value(1).toString());
    return out;
}

std::unique_ptr<Connection> Connection::make(const StoreConfig& config) {
    if (config.kind == StoreConfig::Kind::Postgres)
        return std::make_unique<LabConnection>(config);
    return std::make_unique<SqliteConnection>(config);
}

Connection::Connection(const StoreConfig& config)
    : m_config(config), m_name(config.serverName()), m_connectionName(nextConnectionName()) {}

Connection::~Connection() {
    closeDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

store_sql::Dialect Connection::dialect() const {
    if (!isShared())
        return store_sql::Dialect::Sqlite;
    return m_config.owner || m_config.createTables ? store_sql::Dialect::Postgres
                                                   : store_sql::Dialect::Lab;
}

void Connection::setError(const QString& error, const QString& code) {
    m_lastError = error;
    m_lastErrorCode = code;
}

void Connection::setChangeHandler(std::function<void(const QString&)> handler) {
    (void)handler; // one computer's store hears of nobody
}

bool Connection::lostBy(const QSqlError& error) const {
    (void)error;
    return false;
}

void Connection::closeDatabase() {
    m_statements.clear();
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (db.isValid())
        db.close();
}

void Connection::setLost() {
    if (m_state != State::Open)
        return;
    m_state = State::Lost;
    ++m_losses;
}

bool Connection::open(OpenCheck check, int busyWaitMs, const Waiting& waiting) {
    m_check = std::move(check);
    QDeadlineTimer deadline(busyWaitMs);
    QElapsedTimer since;
    since.start();
    int tries = 0;
    while (!connectAndCheck(false)) {
        ++tries;
        if (m_state == State::Unusable)
            return false;
        if (!busy(m_lastErrorCode)) {
            const int after = retryOpenAfterMs(tries, since.elapsed());
            if (after < 0)
                return false;
            QThread::msleep(ulong(after));
            continue;
        }
        if (deadline.hasExpired())
            return false;
        if (waiting)
            waiting();
        QThread::msleep(200);
    }
    return true;
}

bool Connection::connectAndCheck(bool again) {
    const State was = m_state;
    // A connection not given up on stays as it was when this try fails: a
    // lab's is tried again at the next action.
    const auto failed = [&](const QString& error, bool permanent) {
        m_lastError = error;
        m_state = permanent ? State::Unusable : was == State::Lost ? State::Lost : State::Closed;
        if (permanent)
            m_openError = error;
        return false;
    };
    m_statements.clear();
    m_lastErrorCode.clear();
    QString error;
    bool permanent = false;
    ++m_connectTries;
    if (!connect(error, permanent))
        return failed(error, permanent);
    // The check's statements run through this connection's own calls.
    m_state = State::Opening;
    if (m_check && !m_check(error)) {
        // A damaged file is left exactly as it is; a lab's server is asked
        // again at the next action, as the technician may have made the
        // tables meanwhile.
        if (!isShared())
            closeDatabase();
        // Held by another copy for a while: tried again, not given up.
        return failed(error, !isShared() && !busy(m_lastErrorCode));
    }
    m_state = State::Open;
    for (auto it = m_sessionValues.cbegin(); it != m_sessionValues.cend(); ++it)
        readOnce(QStringLiteral("SELECT set_config(?, ?, false)"), {it.key(), it.value()});
    opened(again);
    return true;
}

bool Connection::setSessionValue(const QString& name, const QString& value) {
    m_sessionValues.insert(name, value);
    return read(QStringLiteral("SELECT set_config(?, ?, false)"), {name, value}).has_value();
}

bool Connection::reopen() {
    if (m_transaction || m_state == State::Unusable)
        return false;
    return connectAndCheck(true);
}

bool Connection::ready() {
    switch (m_state) {
    case State::Open:
    case State::Opening:
        return true;
    case State::Unusable:
        // The first cause stays the reason, whatever is tried later.
        m_lastError = isShared() ? m_openError
                                 : tr("The store %1 is not open").arg(m_name) +
                                       QStringLiteral(": ") + m_openError;
        return false;
    case State::Closed:
    case State::Lost:
        // Inside a transaction the statement fails, and the transaction
        // with it; the connection is taken up again after it.
        return m_transaction != nullptr || reopen();
    }
    return false;
}

void Connection::fail(const QString& what, const QSqlError& error) {
    const QString why = reason(error);
    m_lastError = why.isEmpty() ? what : what + QStringLiteral(": ") + why;
    m_lastErrorCode = error.nativeErrorCode();
    // Only a lost connection is opened again; a statement the database
    // refused leaves the connection as good as it was.
    if (lostBy(error) && m_state != State::Opening) {
        ++m_losses;
        if (m_state == State::Open)
            m_state = State::Lost;
    }
}

bool Connection::execute(const std::function<bool()>& call) {
    beforeCall();
    const bool ok = call();
    afterCall();
    return ok;
}

QSqlQuery* Connection::prepared(const QString& sql) {
    if (const auto found = m_statements.constFind(sql); found != m_statements.cend())
        return found->get();
    auto q = std::make_shared<QSqlQuery>(QSqlDatabase::database(m_connectionName, false));
    // Rows are read once, in order: the driver keeps none behind.
    q->setForwardOnly(true);
    // PostgreSQL prepares on the server: a wait like any statement.
    if (!execute([&] { return q->prepare(sql); })) {
        fail(tr("Cannot use %1").arg(m_name), q->lastError());
        return nullptr;
    }
    QSqlQuery* out = q.get();
    m_statements.insert(sql, std::move(q));
    return out;
}

std::optional<Connection::Rows> Connection::read(store_sql::Sql statement, const Row& binds) {
    return read(store_sql::sql(statement, dialect()), binds);
}

std::optional<Connection::Rows> Connection::read(const QString& statement, const Row& binds) {
    const quint64 losses = m_losses;
    std::optional<Rows> rows = readOnce(statement, binds);
    // Once, outside any caller's transaction: after the watchdog gave up on
    // a backend that stopped answering, a fresh connection often works.
    if (!rows && m_losses != losses && !m_transaction && reopen())
        rows = readOnce(statement, binds);
    return rows;
}

std::optional<Connection::Rows> Connection::readOnce(const QString& statement, const Row& binds) {
    if (!ready())
        return std::nullopt;
    QSqlQuery* q = prepared(statement);
    if (!q)
        return std::nullopt;
    for (int i = 0; i < binds.size(); ++i)
        q->bindValue(i, binds.at(i));
    if (!execute([q] { return q->exec(); })) {
        fail(tr("Cannot read %1").arg(m_name), q->lastError());
        return std::nullopt;
    }
    Rows rows = rowsOf(*q);
    // A statement left open would keep its snapshot of the file.
    q->finish();
    return rows;
}

bool Connection::write(store_sql::Sql statement, const QList<Row>& rows) {
    return write(store_sql::sql(statement, dialect()), rows);
}

bool Connection::write(const QString& statement, const QList<Row>& rows) {
    m_changedRows = 0;
    if (rows.isEmpty())
        return true;
    // Several rows are kept or lost together. On a lab even one goes in a
    // transaction of its own: one lost with its connection did nothing, and
    // is tried again on a fresh one.
    if (!m_transaction && (rows.size() > 1 || isShared())) {
        int changed = 0;
        const bool ok = transact(*this, Transaction::Lock::None, Transaction::Change::None, [&] {
            const bool written = writeRows(statement, rows);
            changed = m_changedRows;
            return written;
        });
        m_changedRows = changed;
        return ok;
    }
    return writeRows(statement, rows);
}

bool Connection::writeRows(const QString& statement, const QList<Row>& rows) {
    if (!ready())
        return false;
    m_changedRows = 0;
    const auto run = [&](QSqlQuery* q) {
        if (!execute([q] { return q->exec(); })) {
            fail(tr("Cannot write %1").arg(m_name), q->lastError());
            return false;
        }
        m_changedRows += std::max(0, q->numRowsAffected());
        q->finish();
        return true;
    };
    // On a lab, the rows go in as few statements as the rows allow (a round
    // trip each): up to 64 rows a statement.
    constexpr int chunk = 64;
    if (isShared() && rows.size() > 1 && !store_sql::multiRow(statement, 2).isEmpty()) {
        for (qsizetype from = 0; from < rows.size(); from += chunk) {
            const int n = int(std::min<qsizetype>(chunk, rows.size() - from));
            QSqlQuery* q = prepared(n == 1 ? statement : store_sql::multiRow(statement, n));
            if (!q)
                return false;
            int place = 0;
            for (qsizetype r = from; r < from + n; ++r)
                for (const QVariant& value : rows.at(r))
                    q->bindValue(place++, value);
            if (!run(q))
                return false;
        }
        return true;
    }
    QSqlQuery* q = prepared(statement);
    if (!q)
        return false;
    for (const Row& binds : rows) {
        for (int i = 0; i < binds.size(); ++i)
            q->bindValue(i, binds.at(i));
        if (!run(q))
            return false;
    }
    return true;
}

std::optional<Connection::Rows> Connection::exec(const QString& statement, const QString& failure) {
    if (!ready())
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(m_connectionName, false));
    if (!execute([&] { return q.exec(statement); })) {
        fail(failure, q.lastError());
        return std::nullopt;
    }
    return rowsOf(q);
}
