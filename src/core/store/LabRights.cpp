#include "core/store/LabRights.h"

#include "core/store/Connection.h"
#include "core/store/LabPupilFunctions.h"
#include "core/store/LabQuizFunctions.h"
#include "core/store/StoreKeys.h"

#include <QRegularExpression>

using store_sql::Sql;

namespace {

// The functions a pupils' computer calls for the teacher's values. Each runs
// with the owner's rights, on the owner's tables only: its search path names
// the tables' schema and pgcrypto's, then pg_temp, so that no temporary
// table can stand in for program_values.
//
// The teacher password is kept as a slow salted hash (Blowfish crypt) in
// teacher_password, which no pupil may read. Every check of it counts: after
// MaxFreeTries wrong ones in a row, each further try is refused unchecked
// until a wait has passed that doubles from a second up to a minute, and
// the server's log says so. A check answers 0 when the password is the
// teacher's, -1 when it is not, and the seconds still to wait otherwise.
// A lab that has only the digest of older Zorvanes (program_values "PW")
// moves to the hash at the first check the digest passes.
QStringList functions(const QString& schema, const QString& cryptoSchema) {
    const QString head =
        QStringLiteral(" SECURITY DEFINER SET search_path = %1, %2, pg_temp AS $f$")
            .arg(schema, cryptoSchema);
    const QString protectedKeys = QStringLiteral("('PW', 'TeacherMode', '%1', '%2')")
                                      .arg(DataKey::SchemaVersion, DataKey::RosterVersion);
    const QString upsert =
        QStringLiteral(" ON CONFLICT (key) DO UPDATE SET value = EXCLUDED.value");
    const QString newHash =
        QStringLiteral("UPDATE teacher_password SET hash = crypt(password, gen_salt('bf', 8));"
                       " DELETE FROM program_values WHERE key = 'PW';");
    QStringList out{
        // The functions of older Zorvanes, which took the weak digest as the
        // proof and answered every guess at once.
        QStringLiteral("DROP FUNCTION IF EXISTS zorvane_password_is(text),"
                       " zorvane_set_password(text, text), zorvane_set_mode(text, text),"
                       " zorvane_save_settings(text, json)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS teacher_password (only_row boolean PRIMARY KEY"
                       " DEFAULT true CHECK (only_row), hash text NOT NULL DEFAULT '')"),
        QStringLiteral("INSERT INTO teacher_password DEFAULT VALUES ON CONFLICT DO NOTHING"),
        // The wrong passwords in a row, and the moment (milliseconds since
        // 1970) before which none is checked: sequences, as what a sequence
        // is set to stays when the transaction that set it is rolled back,
        // so that no guess goes uncounted.
        QStringLiteral("CREATE SEQUENCE IF NOT EXISTS teacher_password_failures MINVALUE 0"
                       " START 1"),
        QStringLiteral("CREATE SEQUENCE IF NOT EXISTS teacher_password_wait MINVALUE 0 START 0"),
        // Whether a password is set; neither hash nor digest ever leaves.
        QStringLiteral("CREATE OR REPLACE FUNCTION zorvane_password_set() RETURNS boolean"
                       " LANGUAGE sql STABLE") +
            head +
            QStringLiteral(" SELECT EXISTS (SELECT 1 FROM teacher_password WHERE hash <> '')"
                           " OR EXISTS (SELECT 1 FROM program_values WHERE key = 'PW'"
                           " AND value <> '') $f$"),
        // The one check of the password, counted; the owner's alone, called
        // by the functions below. `digest` is the older digest of the same
        // password, for a lab that has only that.
        QStringLiteral("CREATE OR REPLACE FUNCTION zorvane_proof(password text, digest text)"
                       " RETURNS integer LANGUAGE plpgsql") +
            head +
            QStringLiteral(
                " DECLARE t teacher_password; legacy text; ok boolean; f bigint; until bigint;"
                " now_ms bigint := (extract(epoch FROM clock_timestamp()) * 1000)::bigint;"
                // One check at a time, so that guesses sent side by side
                // each find the wait the last one set.
                " BEGIN SELECT * INTO t FROM teacher_password FOR UPDATE;"
                " SELECT last_value INTO until FROM teacher_password_wait;"
                " IF until > now_ms THEN RETURN greatest(1, ceil((until - now_ms) / 1000.0))"
                "::integer; END IF;"
                " IF t.hash <> '' THEN ok := crypt(COALESCE(password, ''), t.hash) = t.hash;"
                " ELSE SELECT btrim(value, ' ') INTO legacy FROM program_values WHERE key = 'PW';"
                " ok := COALESCE(legacy, '') <> '' AND COALESCE(password, '') <> '' AND"
                " COALESCE(digest, '') = legacy; IF ok THEN ") +
            newHash +
            QStringLiteral(
                " END IF; END IF;"
                " IF ok THEN PERFORM setval('teacher_password_failures', 1, false); RETURN 0;"
                " END IF;"
                " f := nextval('teacher_password_failures');"
                " IF f >= %1 THEN PERFORM setval('teacher_password_wait', now_ms + 1000 *"
                " least(60, power(2, f - %1))::bigint);"
                " RAISE LOG 'Zorvane: % wrong teacher passwords in a row on database %, the"
                " last from the login %; the next try waits', f, current_database(),"
                " session_user; END IF;"
                " RETURN -1; END $f$")
                .arg(LabRights::MaxFreeTries),
        QStringLiteral("CREATE OR REPLACE FUNCTION zorvane_check_password(password text,"
                       " digest text) RETURNS integer LANGUAGE sql") +
            head + QStringLiteral(" SELECT zorvane_proof(password, digest) $f$"),
        // A first password needs none; a new one needs the old. Clearing a
        // forgotten one is the owner's (zorvane --reset-password).
        QStringLiteral("CREATE OR REPLACE FUNCTION zorvane_set_password(proof text,"
                       " proof_digest text, password text) RETURNS integer LANGUAGE plpgsql") +
            head +
            QStringLiteral(" DECLARE r integer := 0; BEGIN IF COALESCE(password, '') = '' OR"
                           " length(password) > 256 THEN RETURN -1; END IF;"
                           " IF zorvane_password_set() THEN r := zorvane_proof(proof,"
                           " proof_digest); IF r <> 0 THEN RETURN r; END IF; END IF; ") +
            newHash +
            QStringLiteral(" PERFORM pg_notify('zorvane_changes', 'values'); RETURN 0; END $f$"),
        // Entering teacher mode needs no password; leaving it does.
        QStringLiteral("CREATE OR REPLACE FUNCTION zorvane_set_mode(mode text, proof text,"
                       " proof_digest text) RETURNS integer LANGUAGE plpgsql") +
            head +
            QStringLiteral(
                " DECLARE r integer := 0; BEGIN IF mode IS NULL OR mode NOT IN ('True', 'False')"
                " THEN RETURN -1; END IF; IF mode = 'False' AND EXISTS (SELECT 1 FROM"
                " program_values WHERE key = 'TeacherMode' AND value = 'True') THEN"
                " r := zorvane_proof(proof, proof_digest); IF r <> 0 THEN RETURN r; END IF;"
                " END IF; INSERT INTO program_values (key, value) VALUES ('TeacherMode', mode)") +
            upsert +
            QStringLiteral("; PERFORM pg_notify('zorvane_changes', 'values'); RETURN 0; END $f$"),
        // The teacher's settings, all of them or none; never the password,
        // the mode or the program's own versions.
        QStringLiteral("CREATE OR REPLACE FUNCTION zorvane_save_settings(proof text,"
                       " proof_digest text, settings json) RETURNS integer LANGUAGE plpgsql") +
            head +
            QStringLiteral(" DECLARE r integer; BEGIN IF json_typeof(settings) IS DISTINCT FROM"
                           " 'object' OR EXISTS (SELECT 1 FROM json_object_keys(settings) AS k"
                           " WHERE k IN ") +
            protectedKeys +
            QStringLiteral(") OR EXISTS (SELECT 1 FROM json_each_text(settings) AS e WHERE"
                           " length(e.key) > 64 OR length(e.value) > 4096) THEN RETURN -1;"
                           " END IF; r := zorvane_proof(proof, proof_digest); IF r <> 0 THEN"
                           " RETURN r; END IF; INSERT INTO program_values (key, value)"
                           " SELECT key, value FROM json_each_text(settings) WHERE value IS NOT"
                           " NULL") +
            upsert +
            QStringLiteral("; PERFORM pg_notify('zorvane_changes', 'values'); RETURN 0; END $f$"),
    };
    return out + lab_functions::quizRecording(head) + lab_functions::pupilCalls(head);
}

const QStringList& functionSignatures() {
    static const QStringList signatures{QStringLiteral("zorvane_password_set()"),
                                        QStringLiteral("zorvane_check_password(text, text)"),
                                        QStringLiteral("zorvane_set_password(text, text, text)"),
                                        QStringLiteral("zorvane_set_mode(text, text, text)"),
                                        QStringLiteral("zorvane_save_settings(text, text, json)")};
    static const QStringList all =
        signatures + lab_functions::quizRecordingCalls() + lab_functions::pupilCallSignatures();
    return all;
}
} // namespace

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

QStringList LabRights::statements(const QString& quotedSchema, const QString& cryptoSchema,
                                  const QString& role) {
    QStringList out = functions(quotedSchema, cryptoSchema);
    // The pupils' role has no right on the table; the row rules an older
    // Zorvane gave it go, and with none left, row security refuses every
    // row to anybody but the owner.
    out << QStringLiteral("ALTER TABLE program_values ENABLE ROW LEVEL SECURITY")
        << QStringLiteral("DROP POLICY IF EXISTS zorvane_read ON program_values")
        << QStringLiteral("DROP POLICY IF EXISTS zorvane_insert ON program_values")
        << QStringLiteral("DROP POLICY IF EXISTS zorvane_update ON program_values");
    const QString allFunctions = functionSignatures().join(QStringLiteral(", "));
    const QString allTables = store_sql::tables().join(QStringLiteral(", "));
    const QString helpers = (QStringList{QStringLiteral("zorvane_proof(text, text)"),
                                         QStringLiteral("zorvane_teachers_only()")} +
                             lab_functions::quizRecordingHelpers())
                                .join(QStringLiteral(", "));
    out << QStringLiteral("REVOKE ALL ON FUNCTION %1, %2 FROM PUBLIC").arg(allFunctions, helpers)
        << QStringLiteral("REVOKE ALL ON %1, teacher_password FROM PUBLIC").arg(allTables)
        << QStringLiteral("REVOKE ALL ON SEQUENCE teacher_password_failures,"
                          " teacher_password_wait FROM PUBLIC")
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
    // Rights granted before (by hand, or by an older Zorvane) go first: the
    // role keeps no right on any table, only the calls of the program.
    out << QStringLiteral("REVOKE ALL ON %1, teacher_password FROM %2").arg(allTables, to)
        << QStringLiteral("REVOKE ALL ON FUNCTION %1 FROM %2").arg(helpers, to)
        << QStringLiteral("REVOKE ALL ON SEQUENCE teacher_password_failures,"
                          " teacher_password_wait FROM %1")
               .arg(to);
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
