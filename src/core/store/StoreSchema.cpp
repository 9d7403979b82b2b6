#include "core/store/StoreSchema.h"

#include "core/store/AnswerStore.h"
#include "core/store/Connection.h"
#include "core/store/LabRights.h"
#include "core/store/ProgramValues.h"
#include "core/store/StoredNames.h"
#include "core/store/Transaction.h"

namespace {

StoreSchema::Progress& progressHook() {
    static StoreSchema::Progress hook;
    return hook;
}

QString cannotOpen(const Connection& c) {
    return StoreSchema::tr("Cannot open %1").arg(c.name());
}

} // namespace

void StoreSchema::setProgress(Progress progress) {
    progressHook() = std::move(progress);
}

void StoreSchema::report(const Connection& connection, qint64 done, qint64 total) {
    if (progressHook())
        progressHook()(connection.name(), done, total);
}

QString StoreSchema::newerStore(const Connection& c, int version) {
    return tr("The store %1 was made by a newer Zorvane (store version %2); this Zorvane knows "
              "store versions up to %3. Use the newer Zorvane.")
        .arg(c.name())
        .arg(version)
        .arg(Version);
}

bool StoreSchema::prepare(Connection& c, QString& error, QStringList* tidied) {
    QStringList names;
    const bool ok = !c.isShared()             ? prepareSqlite(c, error, names)
                    : c.config().createTables ? prepareLab(c, error, names)
                                              : checkLab(c, error);
    if (tidied)
        *tidied += names;
    return ok;
}

bool StoreSchema::move(Connection& c, int found, QStringList& tidied) {
    // An old table of answers is taken in once, whenever it turns up; a
    // store from before the facts' memory gets it from its answers; one
    // from before the rule for a name has its names tidied.
    AnswerStore answers(c);
    return answers.moveOldAnswers() && (found >= MemoryVersion || answers.relearnAll()) &&
           (found >= TidyNamesVersion || tidyStoredNames(c, tidied));
}

bool StoreSchema::prepareSqlite(Connection& c, QString& error, QStringList& tidied) {
    const auto failed = [&] {
        error = c.lastError();
        return false;
    };
    // A damaged file fails here; it is left exactly as it is.
    for (const QString& pragma : store_sql::openingPragmas(c.dialect())) {
        if (!c.exec(pragma, cannotOpen(c)))
            return failed();
    }
    const auto version = c.exec(QStringLiteral("PRAGMA user_version"), cannotOpen(c));
    if (!version)
        return failed();
    const int found = version->isEmpty() ? 0 : version->first().first().toInt();
    if (found > Version) {
        error = newerStore(c, found);
        return false;
    }
    // A store of this version with no old table of answers beside it, as
    // nearly every start finds it: nothing to write, no write lock taken.
    if (found == Version) {
        const auto old =
            c.exec(store_sql::sql(store_sql::Sql::HasOldAnswers, c.dialect()), cannotOpen(c));
        if (!old)
            return failed();
        if (old->isEmpty() || old->first().first().toInt() == 0)
            return true;
    }
    const bool ok = transact(c, Transaction::Lock::Lab, Transaction::Change::Everything, [&] {
        if (found < Version) {
            for (const QString& statement : store_sql::createTables(c.dialect())) {
                if (!c.exec(statement, cannotOpen(c)))
                    return false;
            }
        }
        return move(c, found, tidied) &&
               (found == Version ||
                c.exec(QStringLiteral("PRAGMA user_version = %1").arg(Version), cannotOpen(c))
                    .has_value());
    });
    return ok || failed();
}

bool StoreSchema::prepareLab(Connection& c, QString& error, QStringList& tidied) {
    int found = 0;
    // Under the lab's lock, so that two computers starting at once do not
    // both make the tables.
    const bool ok = transact(c, Transaction::Lock::Lab, Transaction::Change::Everything, [&] {
        for (const QString& statement : store_sql::createTables(c.dialect())) {
            if (!c.exec(statement, cannotOpen(c)))
                return false;
        }
        ProgramValues values(c);
        const std::optional<QString> stored = values.lookup(DataKey::SchemaVersion);
        if (!stored)
            return false;
        found = stored->toInt();
        if (found > Version)
            return false;
        // The teacher's values behind the password, and the pupils' rights.
        // pgcrypto hashes the password; it is a trusted extension, which
        // the database's owner may add.
        if (!c.exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pgcrypto"), cannotOpen(c)))
            return false;
        const auto schema = c.exec(
            QStringLiteral("SELECT quote_ident(current_schema()), (SELECT quote_ident(n.nspname)"
                           " FROM pg_extension AS e JOIN pg_namespace AS n ON n.oid ="
                           " e.extnamespace WHERE e.extname = 'pgcrypto')"),
            cannotOpen(c));
        if (!schema || schema->isEmpty())
            return false;
        for (const QString& statement :
             LabRights::statements(schema->first().at(0).toString(),
                                   schema->first().at(1).toString(), c.config().pupilsRole)) {
            if (!c.exec(statement, cannotOpen(c)))
                return false;
        }
        return move(c, found, tidied) &&
               values.save({{DataKey::SchemaVersion, QString::number(Version)}});
    });
    if (ok)
        return true;
    error = found > Version ? newerStore(c, found) : c.lastError();
    return false;
}

bool StoreSchema::checkLab(Connection& c, QString& error) {
    // A pupils' computer has data rights only: it checks the tables and
    // never makes one.
    const auto failed = [&] {
        // No table, or (for a computer, which calls the owner's
        // functions) no function of this Zorvane's.
        const bool missing = c.lastErrorCode() == QLatin1String("42P01") ||
                             c.lastErrorCode() == QLatin1String("42883");
        error = missing ? tr("The server %1 has no tables for Zorvane yet: run "
                             "\"zorvane --create-tables\" once, with the rights of "
                             "the database's owner")
                                  .arg(c.name()) +
                              c.lastError().mid(cannotOpen(c).size())
                        : c.lastError();
        return false;
    };
    const auto version =
        c.exec(store_sql::sql(store_sql::Sql::SchemaVersion, c.dialect()), cannotOpen(c));
    if (!version)
        return failed();
    const int found = version->isEmpty() ? 0 : version->first().first().toInt();
    if (found > Version) {
        error = newerStore(c, found);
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
                    .arg(c.name())
                    .arg(found)
                    .arg(Version);
        return false;
    }
    // Tables made before they had a version: each is checked.
    if (c.dialect() == store_sql::Dialect::Lab)
        return true;
    for (const QString& table : store_sql::tables()) {
        if (!c.exec(QStringLiteral("SELECT 1 FROM %1 LIMIT 0").arg(table), cannotOpen(c)))
            return failed();
    }
    return true;
}
