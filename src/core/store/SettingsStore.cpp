#include "core/store/SettingsStore.h"

#include "core/store/Answers.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QStorageInfo>

#include <atomic>

#include <cerrno>
#include <cstring>
#include <dlfcn.h>

using store_sql::Sql;

namespace {

constexpr int busyTimeoutMs = 5000;

QString nextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("zorvane-store-%1").arg(++counter);
}

// The store's file, its journal and its folder are this user's alone: they
// hold the password's digest and every pupil's records.
constexpr QFile::Permissions privateFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions privateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// What a failed connection is, for the user: a login the server refused
// (libpq says so only in its text, as "no password supplied" or "password
// authentication failed"), or a server that cannot be reached.
QString connectionFailure(const QString& server, const QString& detail) {
    const bool refused = detail.contains(QLatin1String("password"), Qt::CaseInsensitive) ||
                         detail.contains(QLatin1String("authentication"), Qt::CaseInsensitive);
    return (refused
                ? QCoreApplication::translate("SettingsStore",
                                              "The server %1 refused the login: %2")
                : QCoreApplication::translate("SettingsStore", "Cannot reach the server %1: %2"))
        .arg(server, detail);
}

void keepPrivate(const QString& path) {
    QFile::setPermissions(QFileInfo(path).absolutePath(), privateFolder);
    if (!QFileInfo::exists(path)) {
        // Made here, empty, so that it is never readable by others, even
        // for a moment; SQLite gives its journal the same mode.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file.close();
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const QString file = path + QLatin1String(suffix);
        if (QFileInfo::exists(file))
            QFile::setPermissions(file, privateFile);
    }
}

} // namespace

SettingsStore::SettingsStore(const QString& databasePath)
    : SettingsStore(StoreConfig::sqlite(databasePath)) {}

SettingsStore::SettingsStore(const StoreConfig& config)
    : m_config(config), m_path(config.serverName()), m_connection(nextConnectionName()) {
    m_open = openDatabase();
    // Whoever may make the tables brings a store from before up to date.
    if (m_open && (!isShared() || m_config.createTables))
        m_open = AnswerStore(*this).moveOldAnswers();
}

SettingsStore::~SettingsStore() {
    m_statements.clear();
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QString SettingsStore::defaultPath() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(dir).filePath(QStringLiteral("zorvane.sqlite"));
}

QString SettingsStore::reason(const QSqlError& error) const {
    QString text = error.text().trimmed();
    if (isShared()) {
        // The connection is gone when the server says so (SQLSTATE class 08,
        // or 57P01 to 57P03: shut down, crashed, not yet up), or when libpq
        // failed without a word from the server at all.
        const QString state = error.nativeErrorCode();
        if (error.type() == QSqlError::ConnectionError || state.isEmpty() ||
            state.startsWith(QLatin1String("08")) || state == QLatin1String("57P01") ||
            state == QLatin1String("57P02") || state == QLatin1String("57P03"))
            m_lost = true;
        return text;
    }
    // SQLite says "disk I/O error" or "unable to open database file" for a
    // full disk, a folder it may not write and more: the system's reason
    // goes with it.
    enum { Perm = 3, ReadOnly = 8, IoError = 10, Full = 13, CantOpen = 14 };
    const int code = error.nativeErrorCode().toInt() & 0xFF;
    if (code != Perm && code != ReadOnly && code != IoError && code != Full && code != CantOpen)
        return text;
    const QFileInfo file(m_path);
    const QStorageInfo disk(file.absolutePath());
    int cause = 0;
    if (disk.isValid() && disk.isReady() && disk.bytesAvailable() == 0)
        cause = ENOSPC;
    else if (!QFileInfo(file.absolutePath()).isWritable() || (file.exists() && !file.isWritable()))
        cause = EACCES;
    if (cause != 0)
        text += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(cause)));
    return text;
}

void SettingsStore::fail(const QString& what, const QString& detail) const {
    m_lastError = detail.isEmpty() ? what : what + QStringLiteral(": ") + detail;
    // A failure on a shared store may be a lost connection; the next action
    // opens it again.
    if (isShared())
        m_broken = true;
}

bool SettingsStore::failIfClosed() const {
    if (m_open)
        return !reconnectIfBroken();
    if (isShared())
        return !reconnectIfBroken();
    fail(tr("The store %1 is not open").arg(m_path), {});
    return true;
}

void SettingsStore::listen() const {
    // Every write transaction of a lab's store notifies this channel as it
    // commits; a connection opened again subscribes again.
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlDriver* driver = db.driver();
    if (!driver)
        return;
    if (!m_listener) {
        m_listener = std::make_unique<QObject>();
        QObject::connect(
            driver, &QSqlDriver::notification, m_listener.get(),
            [this](const QString&, QSqlDriver::NotificationSource source, const QVariant&) {
                if (source == QSqlDriver::OtherSource && m_onChange)
                    m_onChange();
            });
    }
    if (!driver->subscribedToNotifications().contains(store_sql::changeChannel()))
        driver->subscribeToNotification(store_sql::changeChannel());
}

int SettingsStore::socket() const {
    // libpq's own call, found in the library the PostgreSQL driver loaded;
    // the program needs no libpq of its own to build.
    using SocketOf = int (*)(const void*);
    static const SocketOf socketOf = [] {
        void* libpq = dlopen("libpq.so.5", RTLD_NOW | RTLD_NOLOAD);
        return libpq ? reinterpret_cast<SocketOf>(dlsym(libpq, "PQsocket")) : nullptr;
    }();
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The driver hands its connection out as libpq's PGconn (struct pg_conn).
    if (!socketOf || !handle.isValid() ||
        (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return -1;
    const void* connection = *static_cast<void* const*>(handle.constData());
    return connection ? socketOf(connection) : -1;
}

bool SettingsStore::retryAfterLoss() const {
    // Once, outside any caller's transaction, and never after the watchdog
    // gave up on a server that stopped answering: that wait is spent.
    if (!m_lost || m_transactionDepth > 0 || m_watchdog.fired())
        return false;
    m_lost = false;
    m_broken = true;
    return reconnectIfBroken();
}

bool SettingsStore::reconnectIfBroken() const {
    if (!m_broken || m_transactionDepth > 0)
        return true;
    m_statements.clear();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    db.close();
    if (!db.open()) {
        m_lastError = connectionFailure(m_path, db.lastError().text().trimmed());
        return false;
    }
    m_broken = false;
    auto* self = const_cast<SettingsStore*>(this);
    self->m_open = self->createTables();
    if (m_open)
        listen();
    return m_open;
}

bool SettingsStore::openDatabase() {
    QSqlDatabase db;
    if (isShared()) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
        if (!db.isValid()) {
            fail(tr("Cannot use the server %1: the PostgreSQL driver of Qt"
                    " (libqt6sql6-psql) is not installed")
                     .arg(m_path),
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
            fail(connectionFailure(m_path, db.lastError().text().trimmed()), {});
            return false;
        }
        if (!createTables())
            return false;
        listen();
        return true;
    }
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath())) {
        fail(tr("Cannot create the folder %1").arg(info.absolutePath()), {});
        return false;
    }
    keepPrivate(m_path);
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!db.open()) {
        fail(tr("Cannot open %1").arg(m_path), reason(db.lastError()));
        return false;
    }
    return createTables();
}

bool SettingsStore::createTables() {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QStringList setup;
    if (isShared() && !m_config.createTables) {
        // A pupils' computer has data rights only: it checks the tables and
        // never makes one.
        for (const QString& table : store_sql::tables()) {
            QSqlQuery q(db);
            if (!watched([&] {
                    return q.exec(QStringLiteral("SELECT 1 FROM %1 LIMIT 0").arg(table));
                })) {
                const bool missing = q.lastError().nativeErrorCode() == QLatin1String("42P01");
                fail(missing ? tr("The server %1 has no tables for Zorvane yet: run "
                                  "\"zorvane --create-tables\" once, with the rights of "
                                  "the database's owner")
                                   .arg(m_path)
                             : tr("Cannot open %1").arg(m_path),
                     reason(q.lastError()));
                return false;
            }
        }
        return true;
    }
    if (isShared()) {
        // Under the lab's lock, so that two computers starting at once do not
        // both create the tables.
        setup << QStringLiteral("BEGIN") << store_sql::labLock()
              << store_sql::createTables(dialect()) << QStringLiteral("COMMIT");
    } else {
        // A damaged file fails here; it is left exactly as it is.
        setup << store_sql::openingPragmas(dialect()) << store_sql::createTables(dialect());
    }
    for (const QString& statement : setup) {
        QSqlQuery q(db);
        if (!watched([&] { return q.exec(statement); })) {
            fail(tr("Cannot open %1").arg(m_path), reason(q.lastError()));
            if (isShared())
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            else
                db.close();
            return false;
        }
    }
    return true;
}

QSqlQuery* SettingsStore::prepared(const QString& sql) const {
    std::shared_ptr<QSqlQuery>& slot = m_statements[sql];
    if (!slot) {
        auto q = std::make_shared<QSqlQuery>(QSqlDatabase::database(m_connection, false));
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
    if (statement == Sql::Begin && isShared())
        steps.prepend(QStringLiteral("BEGIN")); // the lock needs a transaction around it
    for (const QString& step : steps) {
        QSqlQuery q(db);
        if (!watched([&] { return q.exec(step); })) {
            fail(tr("Cannot write %1").arg(m_path), reason(q.lastError()));
            return false;
        }
    }
    return true;
}

std::optional<QList<SettingsStore::Row>> SettingsStore::readRows(Sql statement,
                                                                 const Row& binds) const {
    m_lost = false;
    std::optional<QList<Row>> rows = readRowsOnce(statement, binds);
    if (!rows && retryAfterLoss())
        rows = readRowsOnce(statement, binds);
    return rows;
}

std::optional<QList<SettingsStore::Row>> SettingsStore::readRowsOnce(Sql statement,
                                                                     const Row& binds) const {
    if (failIfClosed())
        return std::nullopt;
    QSqlQuery* q = prepared(store_sql::sql(statement, dialect()));
    if (!q)
        return std::nullopt;
    for (int i = 0; i < binds.size(); ++i)
        q->bindValue(i, binds.at(i));
    if (!watched([q] { return q->exec(); })) {
        fail(tr("Cannot read %1").arg(m_path), reason(q->lastError()));
        return std::nullopt;
    }
    QList<Row> rows;
    const int columns = q->record().count();
    while (q->next()) {
        Row row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(q->value(c));
        rows.append(std::move(row));
    }
    // A statement left open would keep its snapshot of the file.
    q->finish();
    return rows;
}

bool SettingsStore::writeRows(Sql statement, const QList<Row>& rows) {
    return writeRows(store_sql::sql(statement, dialect()), rows);
}

bool SettingsStore::writeRows(const QString& statement, const QList<Row>& rows) {
    if (failIfClosed())
        return false;
    const auto writeEach = [&] {
        QSqlQuery* q = prepared(statement);
        if (!q)
            return false;
        for (const Row& binds : rows) {
            for (int i = 0; i < binds.size(); ++i)
                q->bindValue(i, binds.at(i));
            if (!watched([q] { return q->exec(); })) {
                fail(tr("Cannot write %1").arg(m_path), reason(q->lastError()));
                return false;
            }
        }
        return true;
    };
    if (rows.isEmpty())
        return true;
    // One statement is atomic by itself; on a lab's store it goes through a
    // transaction all the same, which is tried again after a lost connection.
    return rows.size() == 1 && !isShared() ? writeEach() : writeTransaction(writeEach);
}

bool SettingsStore::writeTransaction(const std::function<bool()>& body) {
    if (m_transactionDepth > 0)
        return !failIfClosed() && body();
    m_lost = false;
    bool committing = false;
    if (transactionOnce(body, committing))
        return true;
    // A transaction the lost connection took before it committed did
    // nothing: it runs once more on a fresh connection. One lost while
    // committing may have been kept, and is only reported.
    return !committing && retryAfterLoss() && transactionOnce(body, committing);
}

bool SettingsStore::transactionOnce(const std::function<bool()>& body, bool& committing) {
    committing = false;
    if (failIfClosed())
        return false;
    if (!run(Sql::Begin)) {
        if (isShared())
            QSqlQuery(QSqlDatabase::database(m_connection, false)).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    ++m_transactionDepth;
    bool ok = body();
    --m_transactionDepth;
    // The lab's other computers hear of it when it commits.
    if (ok && isShared())
        ok = run(Sql::Notify);
    committing = ok;
    if (ok && run(Sql::Commit))
        return true;
    const QString error = m_lastError;
    const bool lost = m_lost;
    run(Sql::Rollback);
    m_lastError = error;
    m_lost = lost;
    return false;
}

std::optional<QString> SettingsStore::readOne(Sql statement, const Row& binds) const {
    const auto rows = readRows(statement, binds);
    if (!rows)
        return std::nullopt;
    return rows->isEmpty() ? QString() : rows->first().first().toString();
}

std::optional<SettingsStore::Section> SettingsStore::readPairs(Sql statement,
                                                               const Row& binds) const {
    const auto rows = readRows(statement, binds);
    if (!rows)
        return std::nullopt;
    Section out;
    for (const Row& row : *rows)
        out.insert(row.at(0).toString(), row.at(1).toString());
    return out;
}

namespace {

QList<SettingsStore::Row> keyedRows(const QString* pupil, const SettingsStore::Values& values) {
    QList<SettingsStore::Row> rows;
    rows.reserve(values.size());
    for (const auto& [key, value] : values)
        rows.append(pupil ? SettingsStore::Row{*pupil, key, value}
                          : SettingsStore::Row{key, value});
    return rows;
}

} // namespace

QString SettingsStore::readData(const QString& key) const {
    return lookupData(key).value_or(QString());
}

std::optional<QString> SettingsStore::lookupData(const QString& key) const {
    return readOne(Sql::ReadData, {key});
}

std::optional<SettingsStore::Section> SettingsStore::dataSection() const {
    return readPairs(Sql::AllData, {});
}

bool SettingsStore::saveData(const QString& key, const QString& value) {
    return saveData(Values{{key, value}});
}

bool SettingsStore::saveData(const Values& values) {
    return writeRows(Sql::SaveData, keyedRows(nullptr, values));
}

QString SettingsStore::read(const QString& pupil, const QString& key) const {
    return lookup(pupil, key).value_or(QString());
}

std::optional<QString> SettingsStore::lookup(const QString& pupil, const QString& key) const {
    return readOne(Sql::ReadValue, {pupil, key});
}

std::optional<SettingsStore::Section> SettingsStore::section(const QString& pupil) const {
    return readPairs(Sql::ReadSection, {pupil});
}

std::optional<QStringList> SettingsStore::pupilsWithoutValue(const QStringList& pupils,
                                                             const QString& key) const {
    if (failIfClosed())
        return std::nullopt;
    if (pupils.isEmpty())
        return QStringList();
    const auto rows = readRows(Sql::PupilsWithout, {store_sql::jsonArray(pupils), key});
    if (!rows)
        return std::nullopt;
    QStringList out;
    out.reserve(rows->size());
    for (const Row& row : *rows)
        out.append(row.at(0).toString());
    return out;
}

bool SettingsStore::save(const QString& pupil, const QString& key, const QString& value) {
    return save(pupil, Values{{key, value}});
}

bool SettingsStore::save(const QString& pupil, const Values& values) {
    return writeRows(Sql::SavePupil, keyedRows(&pupil, values));
}

bool SettingsStore::saveForEach(const QStringList& pupils, const Values& values) {
    if (failIfClosed())
        return false;
    if (pupils.isEmpty() || values.isEmpty())
        return true;
    Row binds{store_sql::jsonArray(pupils)};
    for (const auto& [key, value] : values)
        binds << key << value;
    return writeRows(store_sql::saveForEach(dialect(), int(values.size())), {binds});
}

bool SettingsStore::deleteSection(const QString& pupil) {
    return writeTransaction([&] {
        return writeRows(Sql::DeletePupil, {{pupil}}) && writeRows(Sql::DeleteAnswers, {{pupil}}) &&
               writeRows(Sql::DeleteFacts, {{pupil}}) && writeRows(Sql::DeletePupilId, {{pupil}});
    });
}
