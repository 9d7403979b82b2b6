// The store's connection: opening it on each back end, the reasons given for
// a failure, and taking up a lab's connection again when it was lost.
#include "core/store/SettingsStore.h"

#include "core/store/LabConnection.h"
#include "core/store/LabNotifier.h"
#include "core/store/SqliteFile.h"
#include "core/store/StoreSchema.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <atomic>

using store_sql::Sql;

namespace {

constexpr int busyTimeoutMs = 5000;

QString nextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("zorvane-store-%1").arg(++counter);
}

} // namespace

SettingsStore::SettingsStore(const QString& databasePath)
    : SettingsStore(StoreConfig::sqlite(databasePath)) {}

SettingsStore::SettingsStore(const StoreConfig& config)
    : m_config(config), m_path(config.serverName()), m_connection(nextConnectionName()) {
    if (isShared())
        m_notifier = std::make_unique<LabNotifier>(*this);
    // The owner's work on a whole lab (making tables, taking in a store's
    // answers) may run as long as the server lets a statement run.
    if (config.createTables)
        m_waitLimitMs = 8000;
    m_open = openDatabase();
    if (!m_open)
        m_openError = m_lastError;
}

SettingsStore::~SettingsStore() {
    m_notifier.reset();
    m_statements.clear();
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QString SettingsStore::defaultPath() {
    return SqliteFile::defaultPath();
}

void SettingsStore::setChangeHandler(std::function<void(const QString&)> handler) {
    if (m_notifier)
        m_notifier->setHandler(std::move(handler));
}

QString SettingsStore::reason(const QSqlError& error) const {
    if (!isShared())
        return SqliteFile::reason(error, m_path);
    if (LabConnection::lostConnection(error))
        m_lost = true;
    return error.text().trimmed();
}

void SettingsStore::fail(const QString& what, const QString& detail) const {
    m_lastError = detail.isEmpty() ? what : what + QStringLiteral(": ") + detail;
    // A failure on a shared store may be a lost connection; the next action
    // opens it again.
    if (isShared())
        m_broken = true;
}

bool SettingsStore::failIfClosed() const {
    if (m_open || isShared())
        return !reconnectIfBroken();
    // The first cause stays the reason, whatever is tried later.
    fail(tr("The store %1 is not open").arg(m_path), m_openError);
    return true;
}

void SettingsStore::armWatchdog() const {
    const int socket = LabConnection::socketOf(m_connection);
    // A closed connection has no socket to watch; only an open one without
    // one means that libpq's call is missing.
    if (socket < 0 && !m_watchdogWarned && QSqlDatabase::database(m_connection, false).isOpen()) {
        m_watchdogWarned = true;
        qWarning("Zorvane: the connection to %s cannot be watched (libpq's PQsocket was not "
                 "found); a server that stops answering is then waited for as long as the "
                 "server's own time limits allow.",
                 qPrintable(m_path));
    }
    m_watchdog.arm(socket, m_waitLimitMs);
}

bool SettingsStore::retryAfterLoss() const {
    // Once, outside any caller's transaction. After the watchdog gave up on
    // a connection whose backend stopped answering, a fresh connection often
    // works (a backend stuck alone); connecting gives up within 3 s when the
    // whole server is stuck, so that no action waits more than 10 s.
    if (!m_lost || m_transactionDepth > 0)
        return false;
    m_lost = false;
    m_broken = true;
    return reconnectIfBroken();
}

bool SettingsStore::reconnectIfBroken() const {
    if (!m_broken || m_transactionDepth > 0)
        return true;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.isValid()) {
        // No driver: that stays the reason, not the network.
        m_lastError = m_openError;
        return false;
    }
    m_statements.clear();
    db.close();
    if (!db.open()) {
        m_lastError = LabConnection::connectionFailure(m_path, db.lastError().text().trimmed());
        return false;
    }
    m_broken = false;
    auto* self = const_cast<SettingsStore*>(this);
    QString error;
    self->m_open = true;
    self->m_open = StoreSchema::prepare(*self, error);
    if (!m_open) {
        m_lastError = error;
        m_broken = true;
        return false;
    }
    m_notifier->listen(m_connection);
    // What the other computers changed meanwhile was never heard.
    m_notifier->reconnected();
    return true;
}

void SettingsStore::checkConnection() {
    if (!isShared() || m_transactionDepth > 0)
        return;
    if (!m_broken) {
        // A server that went away closed the socket: seen without a word to
        // it, so that an idle computer never waits on the heartbeat.
        const int socket = LabConnection::socketOf(m_connection);
        QSqlError error;
        if (socket >= 0 ? !LabConnection::socketClosed(socket)
                        : execRows(QStringLiteral("SELECT 1"), error).has_value())
            return;
        m_broken = true;
    }
    // A server that stays away is asked less and less often: each try may
    // wait for the connection's time limit.
    if (m_heartbeatsToSkip > 0) {
        --m_heartbeatsToSkip;
        return;
    }
    if (reconnectIfBroken()) {
        m_failedReconnects = 0;
        return;
    }
    m_failedReconnects = std::min(m_failedReconnects + 1, 5);
    m_heartbeatsToSkip = (1 << (m_failedReconnects - 1)) - 1;
}

bool SettingsStore::openLab(QSqlDatabase& db) {
    db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
    if (!db.isValid()) {
        fail(tr("Cannot use the server %1: the PostgreSQL driver of Qt"
                " (libqt6sql6-psql) is not installed")
                 .arg(m_path),
             {});
        return false;
    }
    // libpq would go on without checking the server when sslmode is only
    // "require" and the authority's file is not there.
    if (!m_config.sslRootCert.isEmpty() && !QFileInfo::exists(m_config.sslRootCert)) {
        fail(tr("Cannot use the server %1: the certificate authority's file %2 (SslRootCert=) "
                "does not exist")
                 .arg(m_path, m_config.sslRootCert),
             {});
        return false;
    }
    db.setHostName(m_config.host);
    if (m_config.port > 0)
        db.setPort(m_config.port);
    db.setDatabaseName(m_config.database);
    db.setUserName(m_config.user);
    db.setConnectOptions(m_config.connectOptions());
    if (!db.open()) {
        fail(LabConnection::connectionFailure(m_path, db.lastError().text().trimmed()), {});
        return false;
    }
    return true;
}

bool SettingsStore::openDatabase() {
    QSqlDatabase db;
    if (isShared()) {
        if (!openLab(db))
            return false;
    } else {
        QString error;
        if (!SqliteFile::prepare(m_path, error)) {
            fail(error, {});
            return false;
        }
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(m_path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
        if (!db.open()) {
            fail(tr("Cannot open %1").arg(m_path), reason(db.lastError()));
            return false;
        }
    }
    // The schema's statements run through the store's own calls.
    m_open = true;
    QString error;
    if (!StoreSchema::prepare(*this, error)) {
        m_open = false;
        m_lastError = error;
        // A lab's server is asked again at the next action: the technician
        // may have made the tables meanwhile.
        m_broken = isShared();
        if (!isShared())
            db.close(); // a damaged file is left exactly as it is
        return false;
    }
    if (m_notifier)
        m_notifier->listen(m_connection);
    return true;
}

std::optional<QList<SettingsStore::Row>> SettingsStore::execRows(const QString& statement,
                                                                 QSqlError& error) const {
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!watched([&] { return q.exec(statement); })) {
        error = q.lastError();
        return std::nullopt;
    }
    QList<Row> rows;
    while (q.next()) {
        Row row;
        for (int c = 0; c < q.record().count(); ++c)
            row.append(q.value(c));
        rows.append(std::move(row));
    }
    return rows;
}

QSqlQuery* SettingsStore::prepared(const QString& sql) const {
    std::shared_ptr<QSqlQuery>& slot = m_statements[sql];
    if (!slot) {
        auto q = std::make_shared<QSqlQuery>(QSqlDatabase::database(m_connection, false));
        // Rows are read once, in order: the driver keeps none behind.
        q->setForwardOnly(true);
        // PostgreSQL prepares on the server: a wait like any statement.
        if (!watched([&] { return q->prepare(sql); })) {
            fail(tr("Cannot use %1").arg(m_path), reason(q->lastError()));
            m_statements.remove(sql);
            return nullptr;
        }
        slot = std::move(q);
    }
    return slot.get();
}

bool SettingsStore::run(Sql statement) {
    // Transaction control is run as it stands: PostgreSQL prepares none of it.
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QStringList steps{store_sql::sql(statement, dialect())};
    // The notice names what changed: one of the program's own words.
    if (statement == Sql::Notify && m_notice != Change::Everything)
        steps.first() += m_notice == Change::Roster ? QStringLiteral(", 'roster'")
                                                    : QStringLiteral(", 'values'");
    const bool pupilOnly = statement == Sql::Begin && isShared() && !m_lockedPupil.isEmpty();
    if (pupilOnly)
        steps = QStringList{QStringLiteral("BEGIN")};
    else if (statement == Sql::Begin && isShared())
        steps.prepend(QStringLiteral("BEGIN")); // the lock needs a transaction around it
    for (const QString& step : steps) {
        QSqlQuery q(db);
        if (!watched([&] { return q.exec(step); })) {
            fail(tr("Cannot write %1").arg(m_path), reason(q.lastError()));
            return false;
        }
    }
    // A quiz's transaction: the pupil's lock, the name bound, not written
    // into the statement; prepared once for the connection, as every
    // statement is, so that it is one round trip a quiz.
    if (pupilOnly) {
        QSqlQuery* q = prepared(store_sql::sql(Sql::PupilLock, dialect()));
        if (!q)
            return false;
        q->bindValue(0, m_lockedPupil);
        if (!watched([q] { return q->exec(); })) {
            fail(tr("Cannot write %1").arg(m_path), reason(q->lastError()));
            return false;
        }
        q->finish();
    }
    return true;
}
