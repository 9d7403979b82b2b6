#include "core/store/StoreSql.h"

#include "core/store/LabPupilFunctions.h"

namespace store_sql {

QString changeChannel() {
    return QStringLiteral("zorvane_changes");
}

QString labLock() {
    return QStringLiteral("SELECT pg_advisory_xact_lock(7264031)");
}

QString sql(Sql statement, Dialect dialect) {
    if (dialect == Dialect::Lab) {
        if (const std::optional<QString> call = lab_functions::callFor(statement))
            return *call;
    }
    const bool pg = dialect != Dialect::Sqlite;
    // The names of a list go in as one JSON array, bound like any other value.
    const QString names = pg ? QStringLiteral("json_array_elements_text(CAST(? AS json))"
                                              " WITH ORDINALITY AS j(value, ord)")
                             : QStringLiteral("json_each(?) AS j");
    const QString order = pg ? QStringLiteral("j.ord") : QStringLiteral("j.key");
    const auto upsert = [pg](const QString& table, const QString& columns, const QString& values,
                             const QString& key) {
        return pg ? QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4)"
                                   " DO UPDATE SET value = EXCLUDED.value")
                        .arg(table, columns, values, key)
                  : QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                        .arg(table, columns, values);
    };
    // The pupils of a JSON array, as their numbers in the table pupils.
    const QString pupilIds =
        QStringLiteral("SELECT id FROM pupils WHERE name IN (SELECT j.value FROM %1)").arg(names);
    const QString ignoreTwice = pg ? QStringLiteral(" ON CONFLICT DO NOTHING") : QString();
    const QString insertOnce = pg ? QStringLiteral("INSERT") : QStringLiteral("INSERT OR IGNORE");
    // The time an answer of the old table was given, "2026-12-13T10:00:00.123Z",
    // as milliseconds since 1970.
    const QString oldAsked =
        pg ? QStringLiteral("COALESCE(CAST(ROUND(EXTRACT(EPOCH FROM CAST(NULLIF(a.asked, '')"
                            " AS timestamptz)) * 1000) AS BIGINT), 0)")
           : QStringLiteral("COALESCE(CAST(strftime('%s', a.asked) AS INTEGER) * 1000 +"
                            " CAST(substr(a.asked, 21, 3) AS INTEGER), 0)");
    const QString unrecorded =
        QStringLiteral("SELECT id FROM pupils WHERE name NOT IN (SELECT pupil FROM pupil_values)");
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
        return QStringLiteral("DELETE FROM answer_log WHERE pupil_id IN"
                              " (SELECT id FROM pupils WHERE name = ?)");
    case Sql::DeleteFacts:
        return QStringLiteral("DELETE FROM fact_summary WHERE pupil_id IN"
                              " (SELECT id FROM pupils WHERE name = ?)");
    case Sql::DeletePupilId:
        return QStringLiteral("DELETE FROM pupils WHERE name = ?");
    case Sql::PupilId:
        return QStringLiteral("SELECT id FROM pupils WHERE name = ?");
    case Sql::AddPupilId:
        // A lab's numbers are the next free one, with no sequence, so that
        // the pupils' computers need no rights but those on the tables; of
        // two computers taking the same number at once, the second takes
        // nothing and tries again.
        return pg ? QStringLiteral("INSERT INTO pupils (id, name) SELECT COALESCE(MAX(id), 0) + 1,"
                                   " CAST(? AS text) FROM pupils ON CONFLICT DO NOTHING")
                  : QStringLiteral("INSERT OR IGNORE INTO pupils (name) VALUES (?)");
    case Sql::FreeAnswerPlace:
        return QStringLiteral("SELECT COALESCE(MAX(seq) + 1, 0) FROM answer_log WHERE pupil_id = ?"
                              " AND asked BETWEEN ? AND ?");
    case Sql::SaveAnswer:
        // An answer is known by when it was given and its place. A quiz is
        // taken once by its key; its places follow those of any other
        // quiz of the pupil's at the same times, so none is lost.
        return insertOnce +
               QStringLiteral(" INTO answer_log (pupil_id, asked, seq, first, second, is_right, ms)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?)") +
               ignoreTwice;
    case Sql::ReadFact:
        return QStringLiteral("SELECT first, second, right_bits, recent, last_asked FROM"
                              " fact_summary WHERE pupil_id = ?");
    case Sql::SaveFact:
        return pg ? QStringLiteral(
                        "INSERT INTO fact_summary (pupil_id, first, second, n_asked, n_right,"
                        " right_bits, recent, median_ms, last_asked) VALUES (?, ?, ?, ?, ?, ?, ?,"
                        " ?, ?) ON CONFLICT (pupil_id, first, second) DO UPDATE SET n_asked ="
                        " EXCLUDED.n_asked, n_right = EXCLUDED.n_right, right_bits ="
                        " EXCLUDED.right_bits, recent = EXCLUDED.recent, median_ms ="
                        " EXCLUDED.median_ms, last_asked = EXCLUDED.last_asked")
                  : QStringLiteral(
                        "INSERT OR REPLACE INTO fact_summary (pupil_id, first, second, n_asked,"
                        " n_right, right_bits, recent, median_ms, last_asked) VALUES (?, ?, ?, ?,"
                        " ?, ?, ?, ?, ?)");
    case Sql::ListedShare:
        return QStringLiteral("SELECT (SELECT COUNT(*) FROM pupils WHERE name IN"
                              " (SELECT j.value FROM %1)), (SELECT COUNT(*) FROM pupils)")
            .arg(names);
    case Sql::WholeStoreSummary:
    case Sql::ClassSummary:
    case Sql::PupilFacts: {
        // Each pupil's recent answers per fact; the times are each pupil's
        // median, so that every pupil weighs the same in a class. A class
        // reads the summary in the order of its key, fact after fact, and
        // sums as it goes; one pupil's facts are found by the pupil's index.
        // When every pupil with answers is in the class, nothing is left
        // out.
        const bool onePupil = statement == Sql::PupilFacts;
        const QString which =
            statement == Sql::WholeStoreSummary
                ? QString()
                : QStringLiteral(" WHERE %1 IN (%2)")
                      .arg(onePupil ? QStringLiteral("pupil_id") : QStringLiteral("+pupil_id"),
                           onePupil ? QStringLiteral("SELECT id FROM pupils WHERE name = ?")
                                    : pupilIds);
        return QStringLiteral("SELECT '', first, second, SUM(n_asked), SUM(n_right),"
                              " MAX(last_asked), %1 FROM fact_summary%2 GROUP BY first, second")
            .arg(pg ? QStringLiteral("string_agg(CAST(median_ms AS text), ',')")
                    : QStringLiteral("group_concat(median_ms)"),
                 which);
    }
    case Sql::PupilHistory:
        // Every answer ever given, per pupil and fact.
        return QStringLiteral("SELECT p.name, a.first, a.second, COUNT(*), SUM(a.is_right),"
                              " MAX(a.asked), %1 FROM answer_log AS a JOIN pupils AS p ON p.id ="
                              " a.pupil_id WHERE a.pupil_id IN (%2) GROUP BY p.name, a.first,"
                              " a.second")
            .arg(pg ? QStringLiteral("string_agg(CAST(a.ms AS text), ',')")
                    : QStringLiteral("group_concat(a.ms)"),
                 pupilIds);
    case Sql::KnownRecords:
        return QStringLiteral("SELECT pupil FROM pupil_values WHERE key = ? AND value <> ''");
    case Sql::Begin:
        // SQLite: the write lock at once. PostgreSQL: one lock for every
        // computer of the lab, held to the end of the transaction, so that
        // what a write transaction reads stays true until it commits.
        return pg ? labLock() : QStringLiteral("BEGIN IMMEDIATE");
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
        return QStringLiteral("SELECT p.name, a.first, a.second, a.is_right, a.ms, a.asked"
                              " FROM answer_log AS a JOIN pupils AS p ON p.id = a.pupil_id"
                              " ORDER BY a.pupil_id, a.asked");
    case Sql::Notify:
        return QStringLiteral("NOTIFY ") + changeChannel();
    case Sql::HasOldAnswers:
        return pg ? QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE"
                                   " table_schema = current_schema() AND table_name = 'answers'")
                  : QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"
                                   " AND name = 'answers'");
    case Sql::MoveOldPupils:
        return pg ? QStringLiteral("INSERT INTO pupils (id, name) SELECT ROW_NUMBER() OVER () +"
                                   " COALESCE((SELECT MAX(id) FROM pupils), 0), o.pupil FROM"
                                   " (SELECT DISTINCT pupil FROM answers) AS o"
                                   " ON CONFLICT DO NOTHING")
                  : QStringLiteral("INSERT OR IGNORE INTO pupils (name)"
                                   " SELECT DISTINCT pupil FROM answers");
    case Sql::MoveOldAnswers:
        return insertOnce +
               QStringLiteral(" INTO answer_log (pupil_id, asked, seq, first, second, is_right, ms)"
                              " SELECT p.id, %1, %2, a.first, a.second, a.is_right,"
                              " a.ms FROM answers AS a JOIN pupils AS p ON p.name = a.pupil")
                   .arg(oldAsked,
                        pg ? QStringLiteral("ROW_NUMBER() OVER ()") : QStringLiteral("a.rowid")) +
               ignoreTwice;
    case Sql::OldAnswers:
        // Only the answers of the old table: a summary already made from
        // answers moved before is never made a second time.
        return QStringLiteral("SELECT p.id, a.first, a.second, a.is_right, a.ms, %1 AS t"
                              " FROM answers AS a JOIN pupils AS p ON p.name = a.pupil"
                              " ORDER BY p.id, t")
            .arg(oldAsked);
    case Sql::ForgetUnrecordedAnswers:
        return QStringLiteral("DELETE FROM answer_log WHERE pupil_id IN (%1)").arg(unrecorded);
    case Sql::ForgetUnrecordedFacts:
        return QStringLiteral("DELETE FROM fact_summary WHERE pupil_id IN (%1)").arg(unrecorded);
    case Sql::ForgetUnrecordedPupils:
        return QStringLiteral("DELETE FROM pupils WHERE id IN (%1)").arg(unrecorded);
    case Sql::ForgetUnrecordedMemory:
        return QStringLiteral("DELETE FROM fact_memory WHERE pupil_id IN (%1)").arg(unrecorded);
    case Sql::ForgetUnrecordedProgress:
        return QStringLiteral("DELETE FROM fact_progress WHERE pupil_id IN (%1)").arg(unrecorded);
    case Sql::ForgetUnrecordedQuizzes:
        return QStringLiteral("DELETE FROM quiz_history WHERE pupil_id IN (%1)").arg(unrecorded);
    case Sql::SaveQuiz:
        // A quiz is recorded once by its key; the same again changes nothing.
        return insertOnce +
               QStringLiteral(" INTO quiz_history (pupil_id, finished, quiz_key,"
                              " choice, attempted, right_count, seconds,"
                              " level_after) VALUES (?, ?, ?, ?, ?, ?, ?, ?)") +
               ignoreTwice;
    case Sql::PupilQuizzes:
        return QStringLiteral("SELECT p.name, q.finished, q.choice, q.attempted, q.right_count,"
                              " q.seconds, q.level_after FROM quiz_history AS q JOIN pupils AS p"
                              " ON p.id = q.pupil_id WHERE q.pupil_id IN (%1) ORDER BY p.name,"
                              " q.finished, q.quiz_key")
            .arg(pupilIds);
    case Sql::AllQuizzes:
        return QStringLiteral("SELECT p.name, q.finished, q.choice, q.attempted, q.right_count,"
                              " q.seconds, q.level_after, q.quiz_key FROM quiz_history AS q"
                              " JOIN pupils AS p ON p.id = q.pupil_id");
    case Sql::DeleteQuizzes:
        return QStringLiteral("DELETE FROM quiz_history WHERE pupil_id IN"
                              " (SELECT id FROM pupils WHERE name = ?)");
    case Sql::ReadMemory:
        return QStringLiteral("SELECT low, high, stability, difficulty, last_seen, orders"
                              " FROM fact_memory WHERE pupil_id = ?");
    case Sql::PupilMemory:
        return QStringLiteral("SELECT low, high, stability, difficulty, last_seen, orders"
                              " FROM fact_memory WHERE pupil_id IN"
                              " (SELECT id FROM pupils WHERE name = ?)");
    case Sql::SaveMemory:
        return pg ? QStringLiteral("INSERT INTO fact_memory (pupil_id, low, high, stability,"
                                   " difficulty, last_seen, orders) VALUES (?, ?, ?, ?, ?, ?, ?)"
                                   " ON CONFLICT (pupil_id, low, high) DO UPDATE SET stability ="
                                   " EXCLUDED.stability, difficulty = EXCLUDED.difficulty,"
                                   " last_seen = EXCLUDED.last_seen, orders = EXCLUDED.orders")
                  : QStringLiteral("INSERT OR REPLACE INTO fact_memory (pupil_id, low, high,"
                                   " stability, difficulty, last_seen, orders)"
                                   " VALUES (?, ?, ?, ?, ?, ?, ?)");
    case Sql::DeleteMemory:
        return QStringLiteral("DELETE FROM fact_memory WHERE pupil_id IN"
                              " (SELECT id FROM pupils WHERE name = ?)");
    case Sql::LatestProgress:
        return QStringLiteral("SELECT known, automatic FROM fact_progress WHERE pupil_id = ?"
                              " ORDER BY week DESC LIMIT 1");
    case Sql::SaveProgress:
        return pg ? QStringLiteral("INSERT INTO fact_progress (pupil_id, week, known, automatic)"
                                   " VALUES (?, ?, ?, ?) ON CONFLICT (pupil_id, week) DO UPDATE"
                                   " SET known = EXCLUDED.known, automatic = EXCLUDED.automatic")
                  : QStringLiteral("INSERT OR REPLACE INTO fact_progress (pupil_id, week, known,"
                                   " automatic) VALUES (?, ?, ?, ?)");
    case Sql::PupilProgress:
        return QStringLiteral("SELECT p.name, f.week, f.known, f.automatic FROM fact_progress"
                              " AS f JOIN pupils AS p ON p.id = f.pupil_id WHERE f.pupil_id IN"
                              " (%1) ORDER BY p.name, f.week")
            .arg(pupilIds);
    case Sql::DeleteProgress:
        return QStringLiteral("DELETE FROM fact_progress WHERE pupil_id IN"
                              " (SELECT id FROM pupils WHERE name = ?)");
    case Sql::PupilIds:
        return QStringLiteral("SELECT id FROM pupils ORDER BY id");
    case Sql::PupilLog:
        return QStringLiteral("SELECT first, second, is_right, ms, asked FROM answer_log"
                              " WHERE pupil_id = ? ORDER BY asked, seq");
    case Sql::ClearMemory:
        return QStringLiteral("DELETE FROM fact_memory");
    case Sql::ClearProgress:
        return QStringLiteral("DELETE FROM fact_progress");
    case Sql::PupilLock:
        // Beside the lab's lock (a key of one number), in the key space of
        // two numbers: never the same lock.
        return QStringLiteral("SELECT pg_advisory_xact_lock(7264031, hashtext(?))");
    case Sql::ClaimQuiz:
        return QStringLiteral("INSERT INTO recorded_quizzes (quiz_key, recorded) VALUES (?, ?)"
                              " ON CONFLICT DO NOTHING");
    case Sql::PasswordSet:
        return QStringLiteral("SELECT zorvane_password_set()");
    case Sql::CheckPassword:
        return QStringLiteral("SELECT zorvane_check_password(CAST(? AS text), CAST(? AS text))");
    case Sql::SetPassword:
        return QStringLiteral("SELECT zorvane_set_password(CAST(? AS text), CAST(? AS text),"
                              " CAST(? AS text))");
    case Sql::SetMode:
        return QStringLiteral("SELECT zorvane_set_mode(CAST(? AS text), CAST(? AS text),"
                              " CAST(? AS text))");
    case Sql::SaveSettings:
        return QStringLiteral("SELECT zorvane_save_settings(CAST(? AS text), CAST(? AS text),"
                              " CAST(? AS json))");
    case Sql::RecordQuiz:
        return QStringLiteral("SELECT zorvane_record_quiz(CAST(? AS text), CAST(? AS text),"
                              " CAST(? AS integer), CAST(? AS integer), CAST(? AS integer),"
                              " CAST(? AS boolean), CAST(? AS json), CAST(? AS text),"
                              " CAST(? AS text))");
    case Sql::SchemaVersion:
        return QStringLiteral("SELECT value FROM program_values WHERE key = 'SchemaVersion'");
    case Sql::ChangeRoster:
    case Sql::SeedFresh:
    case Sql::DeletePupilEverywhere:
        return {}; // a lab's computers' own calls
    case Sql::ClearPassword:
        return QStringLiteral("WITH cleared AS (UPDATE teacher_password SET hash = '' RETURNING 1)"
                              " SELECT setval('teacher_password_failures', 1, false),"
                              " setval('teacher_password_wait', 0), (SELECT COUNT(*) FROM"
                              " cleared)");
    case Sql::StoredNames:
        return QStringLiteral("SELECT pupil FROM pupil_values UNION SELECT name FROM pupils"
                              " UNION SELECT name FROM roster");
    case Sql::NameHasRecord:
        return QStringLiteral("SELECT EXISTS (SELECT 1 FROM pupil_values WHERE pupil = ?) OR"
                              " EXISTS (SELECT 1 FROM pupils WHERE name = ?)");
    case Sql::RenamePupilValues:
        return QStringLiteral("UPDATE pupil_values SET pupil = ? WHERE pupil = ?");
    case Sql::RenamePupilId:
        return QStringLiteral("UPDATE pupils SET name = ? WHERE name = ?");
    case Sql::RoleExists:
        return QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = ?)");
    case Sql::RoleMayRun:
        return QStringLiteral("SELECT has_function_privilege(CAST(? AS text), CAST(? AS text),"
                              " 'EXECUTE')");
    case Sql::RoleMayMakeTemporary:
        return QStringLiteral("SELECT has_database_privilege(CAST(? AS text), current_database(),"
                              " 'TEMPORARY')");
    case Sql::DropOldAnswers:
        return QStringLiteral("DROP TABLE answers");
    case Sql::HoldsPupils:
        return QStringLiteral("SELECT (SELECT COUNT(*) FROM pupil_values)"
                              " + (SELECT COUNT(*) FROM roster)");
    }
    return {};
}

} // namespace store_sql
