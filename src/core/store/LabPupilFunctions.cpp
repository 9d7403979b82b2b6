#include "core/store/LabPupilFunctions.h"

#include "core/common/PupilName.h"
#include "core/store/LabRights.h"
#include "core/store/StoreKeys.h"
#include "core/store/StoreSql.h"
#include "core/store/StudentRecord.h"

#include <optional>

namespace lab_functions {

namespace {

using store_sql::Sql;

// A read of the pupils' computers, made a function of the owner's from the
// statement itself: the same words, its binds as the function's arguments.
struct LabRead {
    Sql statement;
    const char* name;
    QStringList arguments; // their types, in the order of the binds
    const char* columns;
    bool teachers = false; // the class's figures: the teacher password's
};

const QList<LabRead>& reads() {
    const QString text = QStringLiteral("text");
    static const QList<LabRead> all{
        {Sql::ReadValue, "zorvane_read_value", {text, text}, "value text"},
        {Sql::ReadSection, "zorvane_read_section", {text}, "key text, value text"},
        {Sql::PupilsWithout, "zorvane_without_value", {text, text}, "pupil text"},
        {Sql::KnownRecords, "zorvane_recorded_names", {text}, "pupil text"},
        {Sql::RosterNames, "zorvane_roster", {}, "name text"},
        {Sql::PupilFacts,
         "zorvane_pupil_facts",
         {text},
         "pupil text, first integer, second integer, asked bigint, right_ones bigint,"
         " last_asked bigint, times text"},
        {Sql::ClassSummary,
         "zorvane_class_facts",
         {text},
         "pupil text, first integer, second integer, asked bigint, right_ones bigint,"
         " last_asked bigint, times text",
         true},
        {Sql::WholeStoreSummary,
         "zorvane_all_facts",
         {},
         "pupil text, first integer, second integer, asked bigint, right_ones bigint,"
         " last_asked bigint, times text",
         true},
        {Sql::ListedShare, "zorvane_listed_share", {text}, "listed bigint, everyone bigint"},
        {Sql::PupilHistory,
         "zorvane_history",
         {text},
         "pupil text, first integer, second integer, asked bigint, right_ones bigint,"
         " last_asked bigint, times text",
         true},
        {Sql::PupilMemory,
         "zorvane_pupil_memory",
         {text},
         "low integer, high integer, stability double precision, difficulty double precision,"
         " last_seen bigint, orders integer"},
        {Sql::PupilProgress,
         "zorvane_progress",
         {text},
         "pupil text, week integer, known integer, automatic integer",
         true},
        {Sql::PupilQuizzes,
         "zorvane_quizzes",
         {text},
         "pupil text, finished bigint, choice text, attempted integer, right_count integer,"
         " seconds integer, level_after text",
         true},
    };
    return all;
}

QString signature(const LabRead& r) {
    return QString::fromLatin1(r.name) + QLatin1Char('(') + r.arguments.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

// The statement's binds as the function's numbered arguments.
QString numbered(const QString& statement) {
    QString out;
    int n = 0;
    for (const QChar c : statement)
        out += c == QLatin1Char('?') ? QStringLiteral("$%1").arg(++n) : QString(c);
    return out;
}

// The values every new pupil starts with, in the one place they are named.
QString freshValues() {
    QStringList rows;
    for (const auto& [key, value] : freshStudentRecord())
        rows << QStringLiteral("('%1', '%2')").arg(key, value);
    return rows.join(QStringLiteral(", "));
}

// Names as a JSON array of at most `most`, each a name the program could
// have made; else the call is refused.
QString checkNames(const QString& argument, int most) {
    return QStringLiteral(
               " IF json_typeof(%1) IS DISTINCT FROM 'array' OR json_array_length(%1) > %2 OR"
               " EXISTS (SELECT 1 FROM json_array_elements(%1) AS e WHERE json_typeof(e) <>"
               " 'string' OR e #>> '{}' = '' OR length(e #>> '{}') > %3) THEN RAISE EXCEPTION"
               " USING ERRCODE = '22023', MESSAGE = 'Zorvane: not a list of names'; END IF;")
        .arg(argument)
        .arg(most)
        .arg(pupil_name::MaxLength);
}

} // namespace

QStringList pupilCalls(const QString& head) {
    QStringList out;
    // The class's figures are read for a session that holds the teacher
    // password (set by the program as the password is checked), when one
    // is set; a wrong one counts as a wrong try.
    out << QStringLiteral("CREATE OR REPLACE FUNCTION zorvane_teachers_only() RETURNS void"
                          " LANGUAGE plpgsql") +
               head +
               QStringLiteral(
                   " DECLARE proof text := current_setting('zorvane.proof', true); BEGIN IF NOT"
                   " zorvane_password_set() THEN RETURN; END IF; IF COALESCE(proof, '') = '' OR"
                   " zorvane_proof(proof, current_setting('zorvane.proof_digest', true)) <> 0"
                   " THEN RAISE EXCEPTION USING ERRCODE = '42501', MESSAGE = 'Zorvane: the"
                   " class''s figures are read only with the teacher password'; END IF; END $f$");
    for (const LabRead& r : reads()) {
        const QString body = numbered(store_sql::sql(r.statement, store_sql::Dialect::Postgres));
        const QString made = QStringLiteral("CREATE OR REPLACE FUNCTION %1 RETURNS TABLE (%2)")
                                 .arg(signature(r), QString::fromLatin1(r.columns));
        out << (r.teachers ? made + QStringLiteral(" LANGUAGE plpgsql") + head +
                                 QStringLiteral(" #variable_conflict use_column\n BEGIN PERFORM"
                                                " zorvane_teachers_only(); RETURN QUERY ") +
                                 body + QStringLiteral("; END $f$")
                           : made + QStringLiteral(" LANGUAGE sql STABLE") + head +
                                 QLatin1Char(' ') + body + QStringLiteral(" $f$"));
    }
    const QString pupilKeys = QStringLiteral("'%1'").arg(DataKey::ReadAloud);
    out << QStringLiteral("CREATE OR REPLACE FUNCTION zorvane_version() RETURNS text LANGUAGE sql"
                          " STABLE") +
               head +
               QStringLiteral(" SELECT value FROM program_values WHERE key = '%1' $f$")
                   .arg(DataKey::SchemaVersion)
        // Every program value but the password's.
        << QStringLiteral("CREATE OR REPLACE FUNCTION zorvane_values() RETURNS TABLE (key text,"
                          " value text) LANGUAGE sql STABLE") +
               head +
               QStringLiteral(" SELECT p.key, p.value FROM program_values AS p WHERE p.key <>"
                              " 'PW' $f$")
        // A value a computer sets itself, short.
        << QStringLiteral("CREATE OR REPLACE FUNCTION zorvane_set_value(k text, v text) RETURNS"
                          " boolean LANGUAGE plpgsql") +
               head +
               QStringLiteral(" BEGIN IF k IS NULL OR k NOT IN (%1) OR v IS NULL OR length(v) >"
                              " %3 THEN RETURN false; END IF; INSERT INTO program_values (key,"
                              " value) VALUES (k, v) ON CONFLICT (key) DO UPDATE SET value ="
                              " EXCLUDED.value; PERFORM pg_notify('%2', 'values'); RETURN true;"
                              " END $f$")
                   .arg(pupilKeys, store_sql::changeChannel())
                   .arg(LabRights::MaxPupilValue)
        // The roster changed from the version the computer last read: NULL,
        // and nothing written, when another computer changed it since.
        << QStringLiteral("CREATE OR REPLACE FUNCTION zorvane_change_roster(expected text, adds"
                          " json, removes json) RETURNS text LANGUAGE plpgsql") +
               head + QStringLiteral(" #variable_conflict use_column\n DECLARE v text; BEGIN") +
               checkNames(QStringLiteral("adds"), 100000) +
               checkNames(QStringLiteral("removes"), 100000) +
               QStringLiteral(
                   " INSERT INTO program_values (key, value) VALUES ('%1', '') ON CONFLICT DO"
                   " NOTHING; SELECT value INTO v FROM program_values WHERE key = '%1' FOR"
                   " UPDATE; IF v IS DISTINCT FROM COALESCE(expected, '') THEN RETURN NULL;"
                   " END IF;"
                   " DELETE FROM roster WHERE name IN (SELECT json_array_elements_text(removes));"
                   " INSERT INTO roster (name) SELECT json_array_elements_text(adds) ON CONFLICT"
                   " DO NOTHING; v := (zorvane_number(v) + 1)::text; UPDATE program_values SET"
                   " value = v WHERE key = '%1'; PERFORM pg_notify('%2', 'roster'); RETURN v;"
                   " END $f$")
                   .arg(DataKey::RosterVersion, store_sql::changeChannel())
        // A fresh record for each pupil whose figures are missing or empty;
        // a figure that is there is never written over.
        << QStringLiteral("CREATE OR REPLACE FUNCTION zorvane_seed(names json) RETURNS integer"
                          " LANGUAGE plpgsql") +
               head + QStringLiteral(" #variable_conflict use_column\n DECLARE n integer; BEGIN") +
               checkNames(QStringLiteral("names"), 100000) +
               QStringLiteral(
                   " INSERT INTO pupil_values (pupil, key, value) SELECT p.pupil, k.k, k.v FROM"
                   " (SELECT DISTINCT j.value AS pupil FROM json_array_elements_text(names) AS"
                   " j(value) WHERE NOT EXISTS (SELECT 1 FROM pupil_values AS x WHERE x.pupil ="
                   " j.value AND x.key = '%1' AND x.value <> '')) AS p CROSS JOIN (VALUES %2) AS"
                   " k(k, v) ON CONFLICT (pupil, key) DO UPDATE SET value = EXCLUDED.value WHERE"
                   " pupil_values.value = ''; GET DIAGNOSTICS n = ROW_COUNT; RETURN n; END $f$")
                   .arg(RecordKey::TotalCorrect, freshValues())
        // A pupil and everything kept of them, in normal mode only: 0 done,
        // -1 refused. The pupil's row is their lock, as a quiz's.
        << QStringLiteral("CREATE OR REPLACE FUNCTION zorvane_delete_pupil(pupil_name text)"
                          " RETURNS integer LANGUAGE plpgsql") +
               head +
               QStringLiteral(
                   " DECLARE pid bigint; BEGIN IF EXISTS (SELECT 1 FROM program_values WHERE"
                   " key = '%1' AND value = 'True') THEN RETURN -1; END IF;"
                   " SELECT id INTO pid FROM pupils WHERE name = pupil_name FOR UPDATE;"
                   " DELETE FROM pupil_values WHERE pupil = pupil_name;"
                   " DELETE FROM answer_log WHERE pupil_id = pid;"
                   " DELETE FROM fact_summary WHERE pupil_id = pid;"
                   " DELETE FROM fact_memory WHERE pupil_id = pid;"
                   " DELETE FROM fact_progress WHERE pupil_id = pid;"
                   " DELETE FROM quiz_history WHERE pupil_id = pid;"
                   " DELETE FROM pupils WHERE id = pid; RETURN 0; END $f$")
                   .arg(DataKey::TeacherMode);
    return out;
}

QStringList pupilCallSignatures() {
    QStringList out;
    for (const LabRead& r : reads())
        out << signature(r);
    out << QStringLiteral("zorvane_version()") << QStringLiteral("zorvane_values()")
        << QStringLiteral("zorvane_set_value(text, text)")
        << QStringLiteral("zorvane_change_roster(text, json, json)")
        << QStringLiteral("zorvane_seed(json)") << QStringLiteral("zorvane_delete_pupil(text)");
    return out;
}

std::optional<QString> callFor(Sql statement) {
    for (const LabRead& r : reads()) {
        if (r.statement != statement)
            continue;
        QStringList binds;
        for (const QString& type : r.arguments)
            binds << QStringLiteral("CAST(? AS %1)").arg(type);
        return QStringLiteral("SELECT * FROM %1(%2)")
            .arg(QString::fromLatin1(r.name), binds.join(QStringLiteral(", ")));
    }
    switch (statement) {
    case Sql::ReadData:
        return QStringLiteral("SELECT value FROM zorvane_values() WHERE key = ?");
    case Sql::AllData:
        return QStringLiteral("SELECT key, value FROM zorvane_values()");
    case Sql::SaveData:
        return QStringLiteral("SELECT zorvane_set_value(CAST(? AS text), CAST(? AS text))");
    case Sql::ChangeRoster:
        return QStringLiteral(
            "SELECT zorvane_change_roster(CAST(? AS text), CAST(? AS json), CAST(? AS json))");
    case Sql::SeedFresh:
        return QStringLiteral("SELECT zorvane_seed(CAST(? AS json))");
    case Sql::DeletePupilEverywhere:
        return QStringLiteral("SELECT zorvane_delete_pupil(CAST(? AS text))");
    case Sql::SchemaVersion:
        return QStringLiteral("SELECT zorvane_version()");
    default:
        return std::nullopt;
    }
}

} // namespace lab_functions
