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

constexpr int busyTimeoutMs = 5000;

QString nextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("zorvane-store-%1").arg(++counter);
}

} // namespace

SettingsStore::SettingsStore(const QString& databasePath)
    : m_path(databasePath), m_connection(nextConnectionName()) {
    m_open = openDatabase();
}

SettingsStore::~SettingsStore() {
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
}

bool SettingsStore::openDatabase() {
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath())) {
        fail(QStringLiteral("Cannot create the folder %1").arg(info.absolutePath()), {});
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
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
    };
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

std::optional<QString> SettingsStore::lookupIn(const char* sql, const QStringList& binds) const {
    if (!m_open) {
        fail(QStringLiteral("The store %1 is not open").arg(m_path), {});
        return std::nullopt;
    }
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QString::fromLatin1(sql));
    for (const QString& b : binds)
        q.addBindValue(b);
    if (!q.exec()) {
        fail(QStringLiteral("Cannot read %1").arg(m_path), q.lastError().text());
        return std::nullopt;
    }
    return q.next() ? q.value(0).toString() : QString();
}

bool SettingsStore::exec(const char* sql, const QStringList& binds) {
    if (!m_open) {
        fail(QStringLiteral("The store %1 is not open").arg(m_path), {});
        return false;
    }
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QString::fromLatin1(sql));
    for (const QString& b : binds)
        q.addBindValue(b);
    if (!q.exec()) {
        fail(QStringLiteral("Cannot write %1").arg(m_path), q.lastError().text());
        return false;
    }
    return true;
}

bool SettingsStore::writeAll(const char* sql, const QString* pupil, const Values& values) {
    if (!m_open) {
        fail(QStringLiteral("The store %1 is not open").arg(m_path), {});
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const bool single = values.size() == 1;
    if (!single && !db.transaction()) {
        fail(QStringLiteral("Cannot write %1").arg(m_path), db.lastError().text());
        return false;
    }
    QSqlQuery q(db);
    q.prepare(QString::fromLatin1(sql));
    for (const auto& [key, value] : values) {
        if (pupil)
            q.addBindValue(*pupil);
        q.addBindValue(key);
        q.addBindValue(value);
        if (!q.exec()) {
            fail(QStringLiteral("Cannot write %1").arg(m_path), q.lastError().text());
            if (!single)
                db.rollback();
            return false;
        }
    }
    if (!single && !db.commit()) {
        fail(QStringLiteral("Cannot write %1").arg(m_path), db.lastError().text());
        db.rollback();
        return false;
    }
    return true;
}

QString SettingsStore::readData(const QString& key) const {
    return lookupData(key).value_or(QString());
}

std::optional<QString> SettingsStore::lookupData(const QString& key) const {
    return lookupIn("SELECT value FROM program_values WHERE key = ?", {key});
}

bool SettingsStore::saveData(const QString& key, const QString& value) {
    return saveData(Values{{key, value}});
}

bool SettingsStore::saveData(const Values& values) {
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

bool SettingsStore::save(const QString& pupil, const QString& key, const QString& value) {
    return save(pupil, Values{{key, value}});
}

bool SettingsStore::save(const QString& pupil, const Values& values) {
    return writeAll("INSERT OR REPLACE INTO pupil_values (pupil, key, value)"
                    " VALUES (COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, ''))",
                    &pupil, values);
}

bool SettingsStore::deleteSection(const QString& pupil) {
    return exec("DELETE FROM pupil_values WHERE pupil = ?", {pupil});
}
