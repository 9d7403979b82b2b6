#include "core/store/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>

namespace {

constexpr int busyTimeoutMs = 5000;

// The one lock of a shared database that every write transaction takes.
const QString labLock = QStringLiteral("SELECT pg_advisory_xact_lock(7264031)");

QString nextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("zorvane-store-%1").arg(++counter);
}

// The texts as a JSON array of strings.
QString jsonArray(const QStringList& texts) {
    QString out;
    qsizetype size = 2;
    for (const QString& t : texts)
        size += t.size() + 3;
    out.reserve(size);
    out += QLatin1Char('[');
    for (const QString& t : texts) {
        if (out.size() > 1)
            out += QLatin1Char(',');
        out += QLatin1Char('"');
        for (const QChar c : t) {
            const char16_t u = c.unicode();
            if (u == '"' || u == '\\') {
                out += QLatin1Char('\\');
                out += c;
            } else if (u < 0x20) {
                out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
            } else {
                out += c;
            }
        }
        out += QLatin1Char('"');
    }
    out += QLatin1Char(']');
    return out;
}

} // namespace

// The statements the store runs, in the words of each back end.
enum class SettingsStore::Sql {
    ReadData,
    AllData,
    SaveData,
    ReadValue,
    ReadSection,
    SavePupil,
    PupilsWithout,
    DeletePupil,
    DeleteAnswers,
    SaveAnswer,
    ClassSummary,
    PupilSummary,
    Begin,
    Commit,
    Rollback,
    RosterNames,
    RosterAdd,
    RosterRemove,
    AllPupilValues,
    AllAnswers,
    HoldsPupils,
};

QString SettingsStore::sql(Sql statement) const {
    const bool pg = isShared();
    // The names of a list go in as one JSON array, bound like any other value.
    const QString names = pg ? QStringLiteral("json_array_elements_text(CAST(? AS json))"
                                              " WITH ORDINALITY AS j(value, ord)")
                             : QStringLiteral("json_each(?) AS j");
    const QString order = pg ? QStringLiteral("j.ord") : QStringLiteral("j.key");
    const QString concat = pg ? QStringLiteral("string_agg(CAST(ms AS text), ',')")
                              : QStringLiteral("group_concat(ms)");
    const auto upsert = [pg](const QString& table, const QString& columns, const QString& values,
                             const QString& key) {
        return pg ? QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4)"
                                   " DO UPDATE SET value = EXCLUDED.value")
                        .arg(table, columns, values, key)
                  : QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                        .arg(table, columns, values);
    };
    const QString summary = QStringLiteral("SELECT %1, first, second, COUNT(*), SUM(is_right),"
                                           " MAX(asked), %2 FROM answers WHERE pupil IN"
                                           " (SELECT j.value FROM %3) GROUP BY %4");
    switch (statement) {
    case Sql::ReadData:
        return QStringLiteral("SELECT value FROM program_values WHERE key = ?");
    case Sql::AllData:
        return QStringLiteral("SELECT key, value FROM program_values");
    case Sql::SaveData:
        return upsert(QStringLiteral("program_values"), QStringLiteral("key, value"),
                      QStringLiteral("COALESCE(?, ''), COALESCE(?, '')"), QStringLiteral("key"));
    case Sql::ReadValue:
        return QStringLiteral("SELECT value FROM pupil_values WHERE pupil = ? AND key = ?");
    case Sql::ReadSection:
        return QStringLiteral("SELECT key, value FROM pupil_values WHERE pupil = ?");
    case Sql::SavePupil:
        return upsert(QStringLiteral("pupil_values"), QStringLiteral("pupil, key, value"),
                      QStringLiteral("COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, '')"),
                      QStringLiteral("pupil, key"));
    case Sql::PupilsWithout:
        return QStringLiteral("SELECT j.value FROM %1 WHERE NOT EXISTS (SELECT 1 FROM"
                              " pupil_values AS p WHERE p.pupil = j.value AND p.key = ?"
                              " AND p.value <> '') ORDER BY %2")
            .arg(names, order);
    case Sql::DeletePupil:
        return QStringLiteral("DELETE FROM pupil_values WHERE pupil = ?");
    case Sql::DeleteAnswers:
        return QStringLiteral("DELETE FROM answers WHERE pupil = ?");
    case Sql::SaveAnswer:
        return QStringLiteral("INSERT INTO answers (pupil, first, second, is_right, ms, asked)"
                              " VALUES (?, ?, ?, ?, ?, ?)");
    case Sql::ClassSummary:
        return summary.arg(QStringLiteral("''"), concat, names, QStringLiteral("first, second"));
    case Sql::PupilSummary:
        return summary.arg(QStringLiteral("pupil"), concat, names,
                           QStringLiteral("pupil, first, second"));
    case Sql::Begin:
        // SQLite: the write lock at once. PostgreSQL: one lock for every
        // computer of the lab, held to the end of the transaction, so that
        // what a write transaction reads stays true until it commits.
        return pg ? labLock : QStringLiteral("BEGIN IMMEDIATE");
    case Sql::Commit:
        return QStringLiteral("COMMIT");
    case Sql::Rollback:
        return QStringLiteral("ROLLBACK");
    case Sql::RosterNames:
        return QStringLiteral("SELECT name FROM roster");
    case Sql::RosterAdd:
        return pg ? QStringLiteral("INSERT INTO roster (name) VALUES (?) ON CONFLICT DO NOTHING")
                  : QStringLiteral("INSERT OR IGNORE INTO roster (name) VALUES (?)");
    case Sql::RosterRemove:
        return QStringLiteral("DELETE FROM roster WHERE name = ?");
    case Sql::AllPupilValues:
        return QStringLiteral("SELECT pupil, key, value FROM pupil_values ORDER BY pupil, key");
    case Sql::AllAnswers:
        return QStringLiteral("SELECT pupil, first, second, is_right, ms, asked FROM answers");
    case Sql::HoldsPupils:
        return QStringLiteral("SELECT (SELECT COUNT(*) FROM pupil_values)"
                              " + (SELECT COUNT(*) FROM roster)");
    }
    return {};
}

SettingsStore::SettingsStore(const QString& databasePath)
    : SettingsStore(StoreConfig::sqlite(databasePath)) {}

SettingsStore::SettingsStore(const StoreConfig& config)
    : m_config(config), m_path(config.serverName()), m_connection(nextConnectionName()) {
    m_open = openDatabase();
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
    fail(QStringLiteral("The store %1 is not open").arg(m_path), {});
    return true;
}

bool SettingsStore::reconnectIfBroken() const {
    if (!m_broken || m_transactionDepth > 0)
        return true;
    m_statements.clear();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    db.close();
    if (!db.open()) {
        m_lastError = QStringLiteral("Cannot reach the server %1: %2")
                          .arg(m_path, db.lastError().text().trimmed());
        return false;
    }
    m_broken = false;
    auto* self = const_cast<SettingsStore*>(this);
    self->m_open = self->createTables();
    return m_open;
}

bool SettingsStore::openDatabase() {
    QSqlDatabase db;
    if (isShared()) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
        if (!db.isValid()) {
            fail(QStringLiteral("Cannot use the server %1: the PostgreSQL driver of Qt"
                                " (libqt6sql6-psql) is not installed")
                     .arg(m_path),
                 {});
            return false;
        }
        db.setHostName(m_config.host);
        db.setPort(m_config.port);
        db.setDatabaseName(m_config.database);
        db.setUserName(m_config.user);
        db.setConnectOptions(m_config.connectOptions());
        if (!db.open()) {
            fail(QStringLiteral("Cannot reach the server %1").arg(m_path),
                 db.lastError().text().trimmed());
            return false;
        }
        return createTables();
    }
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath())) {
        fail(QStringLiteral("Cannot create the folder %1").arg(info.absolutePath()), {});
        return false;
    }
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!db.open()) {
        fail(QStringLiteral("Cannot open %1").arg(m_path), db.lastError().text());
        return false;
    }
    return createTables();
}

bool SettingsStore::createTables() {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // The same tables on both back ends; SQLite keeps keyed rows without a
    // row id of their own.
    const QString keyed = isShared() ? QString() : QStringLiteral(" WITHOUT ROWID");
    const QStringList tables{
        QStringLiteral("CREATE TABLE IF NOT EXISTS program_values ("
                       " key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)") +
            keyed,
        QStringLiteral("CREATE TABLE IF NOT EXISTS pupil_values ("
                       " pupil TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
                       " PRIMARY KEY (pupil, key))") +
            keyed,
        // Every answer given; a store from before gains the table here.
        QStringLiteral("CREATE TABLE IF NOT EXISTS answers ("
                       " pupil TEXT NOT NULL, first INTEGER NOT NULL, second INTEGER NOT NULL,"
                       " is_right INTEGER NOT NULL, ms BIGINT NOT NULL, asked TEXT NOT NULL)"),
        // Covering: a chart reads the index alone.
        QStringLiteral("CREATE INDEX IF NOT EXISTS answers_by_pupil"
                       " ON answers (pupil, first, second, is_right, ms, asked)"),
        // On one computer the roster lives in name.lst; the table serves a
        // lab's shared store and copies into it.
        QStringLiteral("CREATE TABLE IF NOT EXISTS roster (name TEXT PRIMARY KEY NOT NULL)") +
            keyed,
    };
    QStringList setup;
    if (isShared()) {
        // Under the lab's lock, so that two computers starting at once do not
        // both create the tables.
        setup << QStringLiteral("BEGIN") << labLock << tables << QStringLiteral("COMMIT");
    } else {
        // A damaged file fails here; it is left exactly as it is.
        setup << QStringLiteral("PRAGMA journal_mode=WAL")
              << QStringLiteral("PRAGMA synchronous=FULL") << tables;
    }
    for (const QString& statement : setup) {
        QSqlQuery q(db);
        if (!q.exec(statement)) {
            fail(QStringLiteral("Cannot open %1").arg(m_path), q.lastError().text().trimmed());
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
        if (!q->prepare(sql)) {
            fail(QStringLiteral("Cannot use %1").arg(m_path), q->lastError().text());
            m_statements.remove(sql);
            return nullptr;
        }
        slot = std::move(q);
    }
    return slot.get();
}

QSqlQuery* SettingsStore::execute(Sql statement, const QStringList& binds, const char* verb) const {
    QSqlQuery* q = prepared(sql(statement));
    if (!q)
        return nullptr;
    for (int i = 0; i < binds.size(); ++i)
        q->bindValue(i, binds.at(i));
    if (!q->exec()) {
        fail(QStringLiteral("Cannot %1 %2").arg(QLatin1String(verb), m_path),
             q->lastError().text().trimmed());
        return nullptr;
    }
    return q;
}

bool SettingsStore::run(Sql statement) {
    // Transaction control is run as it stands: PostgreSQL prepares none of it.
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QStringList steps{sql(statement)};
    if (statement == Sql::Begin && isShared())
        steps.prepend(QStringLiteral("BEGIN")); // the lock needs a transaction around it
    for (const QString& step : steps) {
        QSqlQuery q(db);
        if (!q.exec(step)) {
            fail(QStringLiteral("Cannot write %1").arg(m_path), q.lastError().text().trimmed());
            return false;
        }
    }
    return true;
}

std::optional<SettingsStore::Section> SettingsStore::readPairs(Sql statement,
                                                               const QStringList& binds) const {
    if (failIfClosed())
        return std::nullopt;
    QSqlQuery* q = execute(statement, binds, "read");
    if (!q)
        return std::nullopt;
    Section out;
    while (q->next())
        out.insert(q->value(0).toString(), q->value(1).toString());
    // A statement left open would keep its snapshot of the file.
    q->finish();
    return out;
}

bool SettingsStore::writeTransaction(const std::function<bool()>& body) {
    if (failIfClosed())
        return false;
    if (m_transactionDepth > 0)
        return body();
    if (!run(Sql::Begin)) {
        if (isShared())
            QSqlQuery(QSqlDatabase::database(m_connection, false)).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    ++m_transactionDepth;
    const bool ok = body();
    --m_transactionDepth;
    if (ok && run(Sql::Commit))
        return true;
    const QString error = m_lastError;
    run(Sql::Rollback);
    m_lastError = error;
    return false;
}

bool SettingsStore::writeAll(Sql statement, const QString* pupil, const Values& values) {
    if (failIfClosed())
        return false;
    const auto writeEach = [&] {
        QSqlQuery* q = prepared(sql(statement));
        if (!q)
            return false;
        for (const auto& [key, value] : values) {
            int i = 0;
            if (pupil)
                q->bindValue(i++, *pupil);
            q->bindValue(i++, key);
            q->bindValue(i, value);
            if (!q->exec()) {
                fail(QStringLiteral("Cannot write %1").arg(m_path),
                     q->lastError().text().trimmed());
                return false;
            }
        }
        return true;
    };
    // One statement is atomic by itself.
    return values.size() == 1 ? writeEach() : writeTransaction(writeEach);
}

QString SettingsStore::readData(const QString& key) const {
    return lookupData(key).value_or(QString());
}

std::optional<QString> SettingsStore::readOne(Sql statement, const QStringList& binds) const {
    if (failIfClosed())
        return std::nullopt;
    QSqlQuery* q = execute(statement, binds, "read");
    if (!q)
        return std::nullopt;
    const QString value = q->next() ? q->value(0).toString() : QString();
    q->finish();
    return value;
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
    return writeAll(Sql::SaveData, nullptr, values);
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
    QSqlQuery* q = execute(Sql::PupilsWithout, {jsonArray(pupils), key}, "read");
    if (!q)
        return std::nullopt;
    QStringList out;
    while (q->next())
        out.append(q->value(0).toString());
    q->finish();
    return out;
}

bool SettingsStore::save(const QString& pupil, const QString& key, const QString& value) {
    return save(pupil, Values{{key, value}});
}

bool SettingsStore::save(const QString& pupil, const Values& values) {
    return writeAll(Sql::SavePupil, &pupil, values);
}

bool SettingsStore::saveForEach(const QStringList& pupils, const Values& values) {
    if (failIfClosed())
        return false;
    if (pupils.isEmpty() || values.isEmpty())
        return true;
    // The pupils as one JSON array, the values as a table of bound pairs;
    // CROSS JOIN keeps the pupils the outer loop: pupil after pupil, each
    // pupil's values in their order.
    QString pairs;
    for (qsizetype i = 0; i < values.size(); ++i)
        pairs += i == 0 ? QStringLiteral("(?, ?)") : QStringLiteral(", (?, ?)");
    const QString statement =
        isShared()
            ? QStringLiteral("INSERT INTO pupil_values (pupil, key, value)"
                             " SELECT p.value, k.column1, k.column2"
                             " FROM json_array_elements_text(CAST(? AS json)) WITH ORDINALITY"
                             " AS p(value, ord) CROSS JOIN (VALUES %1) AS k(column1, column2)"
                             " ON CONFLICT (pupil, key) DO UPDATE SET value = EXCLUDED.value")
                  .arg(pairs)
            : QStringLiteral("INSERT OR REPLACE INTO pupil_values (pupil, key, value)"
                             " SELECT p.value, k.column1, k.column2"
                             " FROM json_each(?) AS p CROSS JOIN (VALUES %1) AS k")
                  .arg(pairs);
    QSqlQuery* q = prepared(statement);
    if (!q)
        return false;
    int i = 0;
    q->bindValue(i++, jsonArray(pupils));
    for (const auto& [key, value] : values) {
        q->bindValue(i++, key);
        q->bindValue(i++, value);
    }
    if (!q->exec()) {
        fail(QStringLiteral("Cannot write %1").arg(m_path), q->lastError().text().trimmed());
        return false;
    }
    return true;
}

bool SettingsStore::deleteSection(const QString& pupil) {
    return writeTransaction([&] {
        return execute(Sql::DeletePupil, {pupil}, "write") &&
               execute(Sql::DeleteAnswers, {pupil}, "write");
    });
}

bool SettingsStore::saveAnswers(const QString& pupil, const QList<Answer>& answers) {
    if (failIfClosed())
        return false;
    if (answers.isEmpty())
        return true;
    return writeTransaction([&] {
        QSqlQuery* q = prepared(sql(Sql::SaveAnswer));
        if (!q)
            return false;
        for (const Answer& a : answers) {
            q->bindValue(0, pupil);
            q->bindValue(1, a.first);
            q->bindValue(2, a.second);
            q->bindValue(3, a.right ? 1 : 0);
            q->bindValue(4, a.ms);
            q->bindValue(5, a.asked.toUTC().toString(Qt::ISODateWithMs));
            if (!q->exec()) {
                fail(QStringLiteral("Cannot write %1").arg(m_path),
                     q->lastError().text().trimmed());
                return false;
            }
        }
        return true;
    });
}

std::optional<QList<FactAnswers>> SettingsStore::answerSummary(const QStringList& pupils,
                                                               AnswerGrouping grouping) const {
    if (failIfClosed())
        return std::nullopt;
    QList<FactAnswers> out;
    if (pupils.isEmpty())
        return out;
    // The times come back as one list per fact; the median is taken here.
    QSqlQuery* q =
        execute(grouping == AnswerGrouping::Class ? Sql::ClassSummary : Sql::PupilSummary,
                {jsonArray(pupils)}, "read");
    if (!q)
        return std::nullopt;
    while (q->next()) {
        FactAnswers f;
        f.pupil = q->value(0).toString();
        f.first = q->value(1).toInt();
        f.second = q->value(2).toInt();
        f.asked = q->value(3).toInt();
        f.right = q->value(4).toInt();
        f.lastAsked = QDateTime::fromString(q->value(5).toString(), Qt::ISODateWithMs);
        const QString times = q->value(6).toString();
        for (QStringView t : QStringView(times).split(QLatin1Char(',')))
            f.ms.append(t.toLongLong());
        out.append(std::move(f));
    }
    q->finish();
    return out;
}

std::optional<QStringList> SettingsStore::rosterNames() const {
    if (failIfClosed())
        return std::nullopt;
    QSqlQuery* q = execute(Sql::RosterNames, {}, "read");
    if (!q)
        return std::nullopt;
    QStringList out;
    while (q->next())
        out.append(q->value(0).toString());
    q->finish();
    return out;
}

std::optional<QStringList> SettingsStore::changeRoster(const QStringList& add,
                                                       const QStringList& remove) {
    std::optional<QStringList> names;
    const bool ok = writeTransaction([&] {
        for (const QString& name : remove) {
            if (!execute(Sql::RosterRemove, {name}, "write"))
                return false;
        }
        for (const QString& name : add) {
            if (!execute(Sql::RosterAdd, {name}, "write"))
                return false;
        }
        names = rosterNames();
        return names.has_value();
    });
    if (!ok)
        return std::nullopt;
    return names;
}

std::optional<QList<SettingsStore::PupilValue>> SettingsStore::allPupilValues() const {
    if (failIfClosed())
        return std::nullopt;
    QSqlQuery* q = execute(Sql::AllPupilValues, {}, "read");
    if (!q)
        return std::nullopt;
    QList<PupilValue> out;
    while (q->next())
        out.append({q->value(0).toString(), q->value(1).toString(), q->value(2).toString()});
    q->finish();
    return out;
}

std::optional<QList<QPair<QString, Answer>>> SettingsStore::allAnswers() const {
    if (failIfClosed())
        return std::nullopt;
    QSqlQuery* q = execute(Sql::AllAnswers, {}, "read");
    if (!q)
        return std::nullopt;
    QList<QPair<QString, Answer>> out;
    while (q->next())
        out.append({q->value(0).toString(),
                    Answer{q->value(1).toInt(), q->value(2).toInt(), q->value(3).toInt() != 0,
                           q->value(4).toLongLong(),
                           QDateTime::fromString(q->value(5).toString(), Qt::ISODateWithMs)}});
    q->finish();
    return out;
}

std::optional<bool> SettingsStore::holdsPupils() const {
    if (failIfClosed())
        return std::nullopt;
    QSqlQuery* q = execute(Sql::HoldsPupils, {}, "read");
    if (!q)
        return std::nullopt;
    const bool any = q->next() && q->value(0).toLongLong() > 0;
    q->finish();
    return any;
}
