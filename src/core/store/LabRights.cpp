#include "core/store/LabRights.h"

#include "core/store/Connection.h"
#include "core/store/StoreKeys.h"

#include <QRegularExpression>

using store_sql::Sql;

namespace {

// The functions a pupils' computer calls for the teacher's values. Each runs
// with the owner's rights, on the owner's tables only: its search path names
// the tables' schema, then pg_temp, so that no temporary table can stand in
// for program_values.
QStringList functions(const QString& schema) {
    const QString head =
        QStringLiteral(" SECURITY DEFINER SET search_path = %1, pg_temp AS $f$").arg(schema);
    const QString protectedKeys = QStringLiteral("('PW', 'TeacherMode', '%1', '%2')")
                                      .arg(DataKey::SchemaVersion, DataKey::RosterVersion);
    const QString upsert =
        QStringLiteral(" ON CONFLICT (key) DO UPDATE SET value = EXCLUDED.value");
    return {
        // Whether a password is set; the digest itself never leaves.
        QStringLiteral("CREATE OR REPLACE FUNCTION zorvane_password_set() RETURNS boolean"
                       " LANGUAGE sql STABLE") +
            head +
            QStringLiteral(" SELECT EXISTS (SELECT 1 FROM program_values WHERE key = 'PW'"
                           " AND value <> '') $f$"),
        // Whether a digest is the teacher's: the stored one without its
        // surrounding spaces, as the program has always compared it.
        QStringLiteral("CREATE OR REPLACE FUNCTION zorvane_password_is(digest text)"
                       " RETURNS boolean LANGUAGE sql STABLE") +
            head +
            QStringLiteral(" SELECT COALESCE((SELECT digest <> '' AND btrim(value, ' ') = digest"
                           " FROM program_values WHERE key = 'PW'), false) $f$"),
        // A first password needs none; a new one needs the old. Clearing a
        // forgotten one is the owner's (zorvane --reset-password).
        QStringLiteral("CREATE OR REPLACE FUNCTION zorvane_set_password(proof text, digest text)"
                       " RETURNS boolean LANGUAGE plpgsql") +
            head +
            QStringLiteral(" BEGIN IF COALESCE(digest, '') = '' OR (zorvane_password_set() AND"
                           " NOT zorvane_password_is(proof)) THEN RETURN false; END IF;"
                           " INSERT INTO program_values (key, value) VALUES ('PW', digest)") +
            upsert + QStringLiteral("; RETURN true; END $f$"),
        // Entering teacher mode needs no password; leaving it does.
        QStringLiteral("CREATE OR REPLACE FUNCTION zorvane_set_mode(mode text, proof text)"
                       " RETURNS boolean LANGUAGE plpgsql") +
            head +
            QStringLiteral(
                " BEGIN IF mode IS NULL OR mode NOT IN ('True', 'False') OR"
                " (mode = 'False' AND EXISTS (SELECT 1 FROM program_values WHERE"
                " key = 'TeacherMode' AND value = 'True') AND NOT"
                " zorvane_password_is(proof)) THEN RETURN false; END IF;"
                " INSERT INTO program_values (key, value) VALUES ('TeacherMode', mode)") +
            upsert + QStringLiteral("; RETURN true; END $f$"),
        // The teacher's settings, all of them or none; never the password,
        // the mode or the program's own versions.
        QStringLiteral("CREATE OR REPLACE FUNCTION zorvane_save_settings(proof text,"
                       " settings json) RETURNS boolean LANGUAGE plpgsql") +
            head +
            QStringLiteral(" BEGIN IF NOT zorvane_password_is(proof) OR json_typeof(settings)"
                           " <> 'object' OR EXISTS (SELECT 1 FROM json_object_keys(settings)"
                           " AS k WHERE k IN ") +
            protectedKeys +
            QStringLiteral(") THEN RETURN false; END IF; INSERT INTO program_values (key, value)"
                           " SELECT key, value FROM json_each_text(settings) WHERE value IS NOT"
                           " NULL") +
            upsert + QStringLiteral("; RETURN true; END $f$"),
    };
}

const QStringList& functionSignatures() {
    static const QStringList signatures{QStringLiteral("zorvane_password_set()"),
                                        QStringLiteral("zorvane_password_is(text)"),
                                        QStringLiteral("zorvane_set_password(text, text)"),
                                        QStringLiteral("zorvane_set_mode(text, text)"),
                                        QStringLiteral("zorvane_save_settings(text, json)")};
    return signatures;
}

QString quotedList(const QStringList& keys) {
    QStringList quoted;
    for (const QString& key : keys)
        quoted << QLatin1Char('\'') + key + QLatin1Char('\'');
    return QLatin1Char('(') + quoted.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

const QStringList& LabRights::pupilKeys() {
    static const QStringList keys{DataKey::RosterVersion, DataKey::ReadAloud};
    return keys;
}

bool LabRights::plainRoleName(const QString& role) {
    static const QRegularExpression plain(QStringLiteral("^[a-z_][a-z0-9_]{0,62}$"));
    // PUBLIC would be every role; the others are no role's name.
    static const QStringList special{QStringLiteral("public"), QStringLiteral("none"),
                                     QStringLiteral("current_user"), QStringLiteral("current_role"),
                                     QStringLiteral("session_user")};
    return plain.match(role).hasMatch() && !special.contains(role) &&
           !role.startsWith(QLatin1String("pg_"));
}

const QStringList& LabRights::sessionLocks() {
    static const QStringList locks{QStringLiteral("pg_advisory_lock(bigint)"),
                                   QStringLiteral("pg_advisory_lock(integer, integer)"),
                                   QStringLiteral("pg_advisory_lock_shared(bigint)"),
                                   QStringLiteral("pg_advisory_lock_shared(integer, integer)"),
                                   QStringLiteral("pg_try_advisory_lock(bigint)"),
                                   QStringLiteral("pg_try_advisory_lock(integer, integer)"),
                                   QStringLiteral("pg_try_advisory_lock_shared(bigint)"),
                                   QStringLiteral("pg_try_advisory_lock_shared(integer, integer)")};
    return locks;
}

QStringList LabRights::statements(const QString& quotedSchema, const QString& role) {
    QStringList out = functions(quotedSchema);
    const QString pupilWrites = quotedList(pupilKeys());
    // Every row but the digest may be read; only the pupils' own keys
    // written. The owner, whose functions write the rest, is not bound by
    // these rules.
    out << QStringLiteral("ALTER TABLE program_values ENABLE ROW LEVEL SECURITY")
        << QStringLiteral("DROP POLICY IF EXISTS zorvane_read ON program_values")
        << QStringLiteral("DROP POLICY IF EXISTS zorvane_insert ON program_values")
        << QStringLiteral("DROP POLICY IF EXISTS zorvane_update ON program_values")
        << QStringLiteral(
               "CREATE POLICY zorvane_read ON program_values FOR SELECT USING (key <> 'PW')")
        << QStringLiteral("CREATE POLICY zorvane_insert ON program_values FOR INSERT"
                          " WITH CHECK (key IN %1)")
               .arg(pupilWrites)
        << QStringLiteral("CREATE POLICY zorvane_update ON program_values FOR UPDATE"
                          " USING (key IN %1) WITH CHECK (key IN %1)")
               .arg(pupilWrites);
    const QString allFunctions = functionSignatures().join(QStringLiteral(", "));
    const QString allTables = store_sql::tables().join(QStringLiteral(", "));
    out << QStringLiteral("REVOKE ALL ON FUNCTION %1 FROM PUBLIC").arg(allFunctions)
        << QStringLiteral("REVOKE ALL ON %1 FROM PUBLIC").arg(allTables)
        // No temporary tables for anyone but the database's owner. A REVOKE
        // the owner of the tables has no right to make only warns.
        << QStringLiteral("DO $d$ BEGIN EXECUTE format('REVOKE TEMPORARY ON DATABASE %I FROM"
                          " PUBLIC', current_database()); END $d$")
        // Advisory locks a session keeps after its transaction, with which
        // one computer could hold every other's work. The program takes
        // only locks that end with their transaction. Only the server's
        // superuser may revoke these: stillOpen() says when it is needed.
        << QStringLiteral("DO $d$ BEGIN IF (SELECT rolsuper FROM pg_roles WHERE rolname ="
                          " current_user) THEN EXECUTE 'REVOKE EXECUTE ON FUNCTION %1 FROM"
                          " PUBLIC'; END IF; END $d$")
               .arg(sessionLocks().join(QStringLiteral(", ")));
    if (role.isEmpty())
        return out;
    // A plain name, quoted all the same: "user" or "all" are key words.
    const QString to = QLatin1Char('"') + role + QLatin1Char('"');
    const auto grant = [&](const QString& rights, const QStringList& tables) {
        out << QStringLiteral("GRANT %1 ON %2 TO %3")
                   .arg(rights, tables.join(QStringLiteral(", ")), to);
    };
    // Rights granted before (by hand, or by an older Zorvane's README) go
    // first: the role keeps exactly what follows.
    out << QStringLiteral("REVOKE ALL ON %1 FROM %2").arg(allTables, to);
    grant(QStringLiteral("SELECT, INSERT, UPDATE"), {QStringLiteral("program_values")});
    grant(QStringLiteral("SELECT, INSERT, UPDATE, DELETE"),
          {QStringLiteral("pupil_values"), QStringLiteral("fact_summary"),
           QStringLiteral("fact_memory"), QStringLiteral("fact_progress")});
    grant(QStringLiteral("SELECT, INSERT, DELETE"),
          {QStringLiteral("pupils"), QStringLiteral("answer_log"), QStringLiteral("roster")});
    grant(QStringLiteral("SELECT, INSERT"), {QStringLiteral("recorded_quizzes")});
    out << QStringLiteral("GRANT EXECUTE ON FUNCTION %1 TO %2").arg(allFunctions, to);
    return out;
}

std::optional<QStringList> LabRights::stillOpen(Connection& connection, const QString& role) {
    QStringList open;
    const auto ask = [&](Sql statement, const Connection::Row& binds) -> std::optional<bool> {
        const auto rows = connection.read(statement, binds);
        if (!rows)
            return std::nullopt;
        return !rows->isEmpty() && rows->first().value(0).toBool();
    };
    const std::optional<bool> exists = ask(Sql::RoleExists, {role});
    if (!exists)
        return std::nullopt;
    if (!*exists) {
        open << tr("The role %1 does not exist on the server: make it (CREATE ROLE %1 NOLOGIN), "
                   "then run zorvane --create-tables again.")
                    .arg(role);
        return open;
    }
    const std::optional<bool> temporary = ask(Sql::RoleMayMakeTemporary, {role});
    if (!temporary)
        return std::nullopt;
    if (*temporary)
        open << tr("The role %1 may make temporary tables: as the database's owner, run "
                   "REVOKE TEMPORARY ON DATABASE <database> FROM PUBLIC.")
                    .arg(role);
    QStringList locks;
    for (const QString& lock : sessionLocks()) {
        const std::optional<bool> may = ask(Sql::RoleMayRun, {role, lock});
        if (!may)
            return std::nullopt;
        if (*may)
            locks << lock;
    }
    if (!locks.isEmpty())
        open << tr("The role %1 may hold advisory locks beyond a transaction, and with them keep "
                   "every computer waiting: as the server's superuser (postgres), run in this "
                   "database: REVOKE EXECUTE ON FUNCTION %2 FROM PUBLIC;")
                    .arg(role, locks.join(QStringLiteral(", ")));
    return open;
}
