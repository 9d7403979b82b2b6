#include "core/store/StoreSchema.h"

#include "core/store/Answers.h"
#include "core/store/LabRights.h"
#include "core/store/SettingsStore.h"

#include <QSqlError>

namespace {

// Where a lab keeps its version: a program-wide value the pupils' role may
// read, as no table of its own would be granted to it.
const QString versionKey = QStringLiteral("SchemaVersion");

} // namespace

namespace {

StoreSchema::Progress& progressHook() {
    static StoreSchema::Progress hook;
    return hook;
}

} // namespace

void StoreSchema::setProgress(Progress progress) {
    progressHook() = std::move(progress);
}

void StoreSchema::report(const SettingsStore& store, qint64 done, qint64 total) {
    if (progressHook())
        progressHook()(store.path(), done, total);
}

QString StoreSchema::newerStore(const SettingsStore& store, int version) {
    return tr("The store %1 was made by a newer Zorvane (store version %2); this Zorvane knows "
              "store versions up to %3. Use the newer Zorvane.")
        .arg(store.path())
        .arg(version)
        .arg(Version);
}

bool StoreSchema::prepare(SettingsStore& store, QString& error) {
    if (!store.isShared())
        return prepareSqlite(store, error);
    return store.config().createTables ? prepareLab(store, error) : checkLab(store, error);
}

bool StoreSchema::prepareSqlite(SettingsStore& store, QString& error) {
    const auto cannotOpen = [&](const QSqlError& e) {
        error = tr("Cannot open %1").arg(store.path()) + QStringLiteral(": ") + store.reason(e);
        return false;
    };
    QSqlError e;
    // A damaged file fails here; it is left exactly as it is.
    for (const QString& pragma : store_sql::openingPragmas(store.dialect())) {
        if (!store.execRows(pragma, e))
            return cannotOpen(e);
    }
    const auto version = store.execRows(QStringLiteral("PRAGMA user_version"), e);
    if (!version)
        return cannotOpen(e);
    const int found = version->isEmpty() ? 0 : version->first().first().toInt();
    if (found > Version) {
        error = newerStore(store, found);
        return false;
    }
    // A store of this version with no old table of answers beside it, as
    // nearly every start finds it: nothing to write, no write lock taken.
    if (found == Version) {
        const auto old = store.execRows(
            store_sql::sql(store_sql::Sql::HasOldAnswers, store_sql::Dialect::Sqlite), e);
        if (!old)
            return cannotOpen(e);
        if (old->isEmpty() || old->first().first().toInt() == 0)
            return true;
    }
    const bool ok = store.writeTransaction([&] {
        if (found < Version) {
            for (const QString& statement : store_sql::createTables(store.dialect())) {
                if (!store.execRows(statement, e))
                    return false;
            }
        }
        // An old table of answers is taken in once, whenever it turns up;
        // a store from before the facts' memory gets it from its answers.
        AnswerStore answers(store);
        return answers.moveOldAnswers() && (found >= MemoryVersion || answers.relearnAll()) &&
               (found == Version ||
                store.execRows(QStringLiteral("PRAGMA user_version = %1").arg(Version), e));
    });
    if (ok)
        return true;
    if (e.isValid())
        return cannotOpen(e);
    error = store.lastError();
    return false;
}

bool StoreSchema::prepareLab(SettingsStore& store, QString& error) {
    QSqlError e;
    int found = 0;
    // Under the lab's lock, so that two computers starting at once do not
    // both make the tables.
    const bool ok = store.writeTransaction([&] {
        for (const QString& statement : store_sql::createTables(store.dialect())) {
            if (!store.execRows(statement, e))
                return false;
        }
        const std::optional<QString> stored = store.lookupData(versionKey);
        if (!stored)
            return false;
        found = stored->toInt();
        if (found > Version)
            return false;
        // The teacher's values behind the password, and the pupils' rights.
        const auto schema =
            store.execRows(QStringLiteral("SELECT quote_ident(current_schema())"), e);
        if (!schema || schema->isEmpty())
            return false;
        for (const QString& statement :
             LabRights::statements(schema->first().first().toString(), store.config().pupilsRole)) {
            if (!store.execRows(statement, e))
                return false;
        }
        AnswerStore answers(store);
        return answers.moveOldAnswers() && (found >= MemoryVersion || answers.relearnAll()) &&
               store.saveData(versionKey, QString::number(Version));
    });
    if (ok)
        return true;
    if (found > Version)
        error = newerStore(store, found);
    else if (e.isValid())
        error = tr("Cannot open %1").arg(store.path()) + QStringLiteral(": ") + store.reason(e);
    else
        error = store.lastError();
    return false;
}

bool StoreSchema::checkLab(SettingsStore& store, QString& error) {
    // A pupils' computer has data rights only: it checks the tables and
    // never makes one.
    const auto failed = [&](const QSqlError& e) {
        const bool missing = e.nativeErrorCode() == QLatin1String("42P01");
        error = (missing ? tr("The server %1 has no tables for Zorvane yet: run "
                              "\"zorvane --create-tables\" once, with the rights of "
                              "the database's owner")
                               .arg(store.path())
                         : tr("Cannot open %1").arg(store.path())) +
                QStringLiteral(": ") + store.reason(e);
        return false;
    };
    QSqlError e;
    const auto version = store.execRows(
        QStringLiteral("SELECT value FROM program_values WHERE key = '%1'").arg(versionKey), e);
    if (!version)
        return failed(e);
    const int found = version->isEmpty() ? 0 : version->first().first().toInt();
    if (found > Version) {
        error = newerStore(store, found);
        return false;
    }
    if (found == Version)
        return true;
    if (found > 0) {
        // The tables of an older Zorvane: only the owner brings them up to
        // date, and a pupils' computer must not write half of a quiz.
        error = tr("The server %1 holds the tables of an older Zorvane (store version %2; this "
                   "Zorvane needs %3): run \"zorvane --create-tables\" once, with the rights of "
                   "the database's owner")
                    .arg(store.path())
                    .arg(found)
                    .arg(Version);
        return false;
    }
    // Tables made before they had a version: each is checked.
    for (const QString& table : store_sql::tables()) {
        if (!store.execRows(QStringLiteral("SELECT 1 FROM %1 LIMIT 0").arg(table), e))
            return failed(e);
    }
    return true;
}
