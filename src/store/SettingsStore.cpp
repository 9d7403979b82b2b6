/*
 * Keeps program-wide values, per-pupil values and every answer given in one SQLite file, reached
 * through a Qt SQL connection whose name is unique to this store. The constructor creates the
 * folder, opens the file and sets up the tables. Every query goes through prepared(), which caches
 * one prepared statement for each SQL text. Reads return nullopt or an empty result on failure,
 * writes return false, and each failure records a message in m_lastError. Writes of more than one
 * row go through writeTransaction, which nests by running the body inside an outer transaction
 * that is already open.
 */
#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>

namespace {

// How long, in milliseconds, SQLite waits for another connection's lock to clear before a
// statement fails as busy.
constexpr int busyTimeoutMs = 5000;

// Each store gets its own connection name, starting at "zorvane-store-1". Two stores therefore
// never share a Qt connection, even when they open the same file.
QString nextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("zorvane-store-%1").arg(++counter);
}

// The texts as a JSON array of strings.
QString jsonArray(const QStringList& texts) {
    // The reserved size assumes two brackets plus two quotes and a comma for each text. Escapes
    // can make the result longer, which only costs a reallocation.
    QString out;
    qsizetype size = 2;
    for (const QString& t : texts)
        size += t.size() + 3;
    out.reserve(size);
    out += QLatin1Char('[');
    for (const QString& t : texts) {
        // Right after '[' the size is 1, so a comma is written only before the second and later
        // strings, even when the first one is empty.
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

SettingsStore::SettingsStore(const QString& databasePath)
    : m_path(databasePath), m_connection(nextConnectionName()) {
    m_open = openDatabase();
}

// The cached statements are released before the connection closes and is removed; Qt warns when a
// removed connection is still in use by queries.
SettingsStore::~SettingsStore() {
    m_statements.clear();
    {
        // The connection handle lives in an inner scope so that it is released before
        // removeDatabase is called.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QString SettingsStore::defaultPath() {
    // Only the file name is fixed; the folder depends on the platform and the application's name.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(dir).filePath(QStringLiteral("zorvane.sqlite"));
}

void SettingsStore::fail(const QString& what, const QString& detail) const {
    m_lastError = detail.isEmpty() ? what : what + QStringLiteral(": ") + detail;
}

bool SettingsStore::failIfClosed() const {
    if (m_open)
        return false;
    fail(QStringLiteral("The store %1 is not open").arg(m_path), {});
    return true;
}

bool SettingsStore::openDatabase() {
    const QFileInfo info(m_path);
    // The folder is created when missing. If that fails, the store stays closed and every later
    // call fails with the "not open" message.
    if (!QDir().mkpath(info.absolutePath())) {
        fail(QStringLiteral("Cannot create the folder %1").arg(info.absolutePath()), {});
        return false;
    }
    // addDatabase registers the connection name even if opening fails, and the destructor removes
    // it in every case.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    // 5000 milliseconds: a second program writing the same file makes calls wait up to that long,
    // rather than failing at once.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!db.open()) {
        fail(QStringLiteral("Cannot open %1").arg(m_path), db.lastError().text());
        return false;
    }
    // A damaged file fails here; it is left exactly as it is.
    const char* setup[] = {
        "PRAGMA journal_mode=WAL",
        "PRAGMA synchronous=FULL",
        "CREATE TABLE IF NOT EXISTS program_values ("
        " key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID",
        "CREATE TABLE IF NOT EXISTS pupil_values ("
        " pupil TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
        " PRIMARY KEY (pupil, key)) WITHOUT ROWID",
        // Every answer given; a store from before gains the table here.
        "CREATE TABLE IF NOT EXISTS answers ("
        " pupil TEXT NOT NULL, first INTEGER NOT NULL, second INTEGER NOT NULL,"
        " right INTEGER NOT NULL, ms INTEGER NOT NULL, asked TEXT NOT NULL)",
        // Covering: a chart reads the index alone.
        "CREATE INDEX IF NOT EXISTS answers_by_pupil"
        " ON answers (pupil, first, second, right, ms, asked)",
    };
    // The setup runs on every open. WAL with synchronous FULL makes each commit reach the disk
    // before the call returns, and the IF NOT EXISTS clauses leave existing tables and data
    // untouched.
    for (const char* sql : setup) {
        QSqlQuery q(db);
        if (!q.exec(QString::fromLatin1(sql))) {
            fail(QStringLiteral("Cannot open %1").arg(m_path), q.lastError().text());
            db.close();
            return false;
        }
    }
    return true;
}

QSqlQuery* SettingsStore::prepared(const char* sql) const {
    return prepared(QString::fromLatin1(sql));
}

QSqlQuery* SettingsStore::prepared(const QString& sql) const {
    // Indexing the map creates an empty slot on first use; that slot is removed again if preparing
    // fails, so a later call tries to prepare again.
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
    // The pointer stays owned by the cache; it remains valid only while this store and its cache
    // entry exist.
    return slot.get();
}

// run does not check whether the store is open; its callers check before calling it.
bool SettingsStore::run(const char* statement) {
    QSqlQuery* q = prepared(statement);
    if (!q)
        return false;
    if (!q->exec()) {
        fail(QStringLiteral("Cannot write %1").arg(m_path), q->lastError().text());
        return false;
    }
    return true;
}

std::optional<QString> SettingsStore::lookupIn(const char* sql, const QStringList& binds) const {
    if (failIfClosed())
        return std::nullopt;
    QSqlQuery* q = prepared(sql);
    if (!q)
        return std::nullopt;
    // Values are bound by position, in the order of the question marks.
    for (int i = 0; i < binds.size(); ++i)
        q->bindValue(i, binds.at(i));
    if (!q->exec()) {
        fail(QStringLiteral("Cannot read %1").arg(m_path), q->lastError().text());
        return std::nullopt;
    }
    // A missing row gives the empty string, not nullopt; nullopt means the read itself failed.
    const QString value = q->next() ? q->value(0).toString() : QString();
    // A statement left open would keep its snapshot of the file.
    q->finish();
    return value;
}

bool SettingsStore::exec(const char* sql, const QStringList& binds) {
    if (failIfClosed())
        return false;
    QSqlQuery* q = prepared(sql);
    if (!q)
        return false;
    for (int i = 0; i < binds.size(); ++i)
        q->bindValue(i, binds.at(i));
    if (!q->exec()) {
        fail(QStringLiteral("Cannot write %1").arg(m_path), q->lastError().text());
        return false;
    }
    return true;
}

bool SettingsStore::writeTransaction(const std::function<bool()>& body) {
    if (failIfClosed())
        return false;
    // Inside an open transaction the body runs as part of it, and the outermost call alone commits
    // or rolls back.
    if (m_transactionDepth > 0)
        return body();
    // BEGIN IMMEDIATE takes the write lock at once, so a body cannot fail halfway because another
    // writer took the lock first.
    if (!run("BEGIN IMMEDIATE"))
        return false;
    ++m_transactionDepth;
    const bool ok = body();
    --m_transactionDepth;
    if (ok && run("COMMIT"))
        return true;
    // A failing ROLLBACK would overwrite the error, so the body's or COMMIT's message is kept and
    // then restored.
    const QString error = m_lastError;
    run("ROLLBACK");
    m_lastError = error;
    return false;
}

bool SettingsStore::writeAll(const char* sql, const QString* pupil, const Values& values) {
    if (failIfClosed())
        return false;
    const auto writeEach = [&] {
        QSqlQuery* q = prepared(sql);
        if (!q)
            return false;
        for (const auto& [key, value] : values) {
            // With a pupil the bind positions are 0 for the pupil, 1 for the key and 2 for the
            // value; without one they are 0 for the key and 1 for the value.
            int i = 0;
            if (pupil)
                q->bindValue(i++, *pupil);
            q->bindValue(i++, key);
            q->bindValue(i, value);
            if (!q->exec()) {
                fail(QStringLiteral("Cannot write %1").arg(m_path), q->lastError().text());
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

std::optional<QString> SettingsStore::lookupData(const QString& key) const {
    return lookupIn("SELECT value FROM program_values WHERE key = ?", {key});
}

std::optional<SettingsStore::Section> SettingsStore::dataSection() const {
    if (failIfClosed())
        return std::nullopt;
    QSqlQuery* q = prepared("SELECT key, value FROM program_values");
    if (!q)
        return std::nullopt;
    if (!q->exec()) {
        fail(QStringLiteral("Cannot read %1").arg(m_path), q->lastError().text());
        return std::nullopt;
    }
    Section out;
    // Each key appears at most once, because key is the table's primary key.
    while (q->next())
        out.insert(q->value(0).toString(), q->value(1).toString());
    q->finish();
    return out;
}

bool SettingsStore::saveData(const QString& key, const QString& value) {
    return saveData(Values{{key, value}});
}

bool SettingsStore::saveData(const Values& values) {
    // INSERT OR REPLACE overwrites the row with the same key. COALESCE stores a bound NULL as the
    // empty string, which the NOT NULL columns need.
    return writeAll("INSERT OR REPLACE INTO program_values (key, value)"
                    " VALUES (COALESCE(?, ''), COALESCE(?, ''))",
                    nullptr, values);
}

QString SettingsStore::read(const QString& pupil, const QString& key) const {
    return lookup(pupil, key).value_or(QString());
}

std::optional<QString> SettingsStore::lookup(const QString& pupil, const QString& key) const {
    return lookupIn("SELECT value FROM pupil_values WHERE pupil = ? AND key = ?", {pupil, key});
}

std::optional<SettingsStore::Section> SettingsStore::section(const QString& pupil) const {
    if (failIfClosed())
        return std::nullopt;
    QSqlQuery* q = prepared("SELECT key, value FROM pupil_values WHERE pupil = ?");
    if (!q)
        return std::nullopt;
    q->bindValue(0, pupil);
    if (!q->exec()) {
        fail(QStringLiteral("Cannot read %1").arg(m_path), q->lastError().text());
        return std::nullopt;
    }
    Section out;
    while (q->next())
        out.insert(q->value(0).toString(), q->value(1).toString());
    q->finish();
    return out;
}

std::optional<QStringList> SettingsStore::pupilsWithoutValue(const QStringList& pupils,
                                                             const QString& key) const {
    if (failIfClosed())
        return std::nullopt;
    // An empty list gives an empty result without touching the file, although a closed store still
    // fails first.
    if (pupils.isEmpty())
        return QStringList();
    // The names go in as one JSON array, bound like any other value.
    QSqlQuery* q = prepared("SELECT j.value FROM json_each(?) AS j WHERE NOT EXISTS ("
                            " SELECT 1 FROM pupil_values AS p"
                            " WHERE p.pupil = j.value AND p.key = ? AND p.value <> '')"
                            " ORDER BY j.key");
    if (!q)
        return std::nullopt;
    q->bindValue(0, jsonArray(pupils));
    q->bindValue(1, key);
    if (!q->exec()) {
        fail(QStringLiteral("Cannot read %1").arg(m_path), q->lastError().text());
        return std::nullopt;
    }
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
    return writeAll("INSERT OR REPLACE INTO pupil_values (pupil, key, value)"
                    " VALUES (COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, ''))",
                    &pupil, values);
}

bool SettingsStore::saveForEach(const QStringList& pupils, const Values& values) {
    if (failIfClosed())
        return false;
    if (pupils.isEmpty() || values.isEmpty())
        return true;
    // The pupils as one JSON array, the values as a table of bound pairs;
    // CROSS JOIN keeps the pupils the outer loop: pupil after pupil, each
    // pupil's values in their order.
    QString sql = QStringLiteral("INSERT OR REPLACE INTO pupil_values (pupil, key, value)"
                                 " SELECT p.value, k.column1, k.column2"
                                 " FROM json_each(?) AS p CROSS JOIN (VALUES ");
    // There is one (?, ?) pair for each value, so each count of values gives a different SQL text
    // and its own cached statement. With two values, position 0 holds the array and positions 1 to
    // 4 hold key, value, key, value.
    for (qsizetype i = 0; i < values.size(); ++i)
        sql += i == 0 ? QStringLiteral("(?, ?)") : QStringLiteral(", (?, ?)");
    sql += QStringLiteral(") AS k");
    QSqlQuery* q = prepared(sql);
    if (!q)
        return false;
    int i = 0;
    q->bindValue(i++, jsonArray(pupils));
    for (const auto& [key, value] : values) {
        q->bindValue(i++, key);
        q->bindValue(i++, value);
    }
    // The whole insert is one statement, so it writes either every pupil's values or none of them.
    if (!q->exec()) {
        fail(QStringLiteral("Cannot write %1").arg(m_path), q->lastError().text());
        return false;
    }
    return true;
}

bool SettingsStore::deleteSection(const QString& pupil) {
    // If the first delete fails, the second is not run and the transaction is rolled back; the
    // pupil's values and answers are removed together or not at all.
    return writeTransaction([&] {
        return exec("DELETE FROM pupil_values WHERE pupil = ?", {pupil}) &&
               exec("DELETE FROM answers WHERE pupil = ?", {pupil});
    });
}

bool SettingsStore::saveAnswers(const QString& pupil, const QList<Answer>& answers) {
    if (failIfClosed())
        return false;
    if (answers.isEmpty())
        return true;
    return writeTransaction([&] {
        QSqlQuery* q = prepared("INSERT INTO answers (pupil, first, second, right, ms, asked)"
                                " VALUES (?, ?, ?, ?, ?, ?)");
        if (!q)
            return false;
        for (const Answer& a : answers) {
            q->bindValue(0, pupil);
            q->bindValue(1, a.first);
            q->bindValue(2, a.second);
            // Right is stored as 1 or 0, so SUM(right) in answerSummary counts the right answers.
            q->bindValue(3, a.right ? 1 : 0);
            q->bindValue(4, a.ms);
            // Times are stored in UTC with milliseconds, all in one text format. Comparing them as
            // text then follows time order, which MAX(asked) relies on.
            q->bindValue(5, a.asked.toUTC().toString(Qt::ISODateWithMs));
            if (!q->exec()) {
                fail(QStringLiteral("Cannot write %1").arg(m_path), q->lastError().text());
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
    QSqlQuery* q = grouping == AnswerGrouping::Class
                       ? prepared("SELECT '', first, second, COUNT(*), SUM(right), MAX(asked),"
                                  " group_concat(ms) FROM answers"
                                  " WHERE pupil IN (SELECT value FROM json_each(?))"
                                  " GROUP BY first, second")
                       : prepared("SELECT pupil, first, second, COUNT(*), SUM(right), MAX(asked),"
                                  " group_concat(ms) FROM answers"
                                  " WHERE pupil IN (SELECT value FROM json_each(?))"
                                  " GROUP BY pupil, first, second");
    if (!q)
        return std::nullopt;
    q->bindValue(0, jsonArray(pupils));
    if (!q->exec()) {
        fail(QStringLiteral("Cannot read %1").arg(m_path), q->lastError().text());
        return std::nullopt;
    }
    while (q->next()) {
        FactAnswers f;
        f.pupil = q->value(0).toString();
        f.first = q->value(1).toInt();
        f.second = q->value(2).toInt();
        f.asked = q->value(3).toInt();
        f.right = q->value(4).toInt();
        f.lastAsked = QDateTime::fromString(q->value(5).toString(), Qt::ISODateWithMs);
        const QString times = q->value(6).toString();
        // The joined times are split at the commas; for example, "1200,950" becomes 1200 and 950.
        for (QStringView t : QStringView(times).split(QLatin1Char(',')))
            f.ms.append(t.toLongLong());
        out.append(std::move(f));
    }
    q->finish();
    return out;
}
