#include "core/store/StoreSql.h"

// The store's tables, as both back ends make them.
namespace store_sql {

const QStringList& tables() {
    static const QStringList names{
        QStringLiteral("program_values"),   QStringLiteral("pupil_values"),
        QStringLiteral("pupils"),           QStringLiteral("answer_log"),
        QStringLiteral("fact_summary"),     QStringLiteral("roster"),
        QStringLiteral("fact_memory"),      QStringLiteral("fact_progress"),
        QStringLiteral("recorded_quizzes"), QStringLiteral("quiz_history")};
    return names;
}

QStringList createTables(Dialect dialect) {
    // The same tables on both back ends; SQLite keeps keyed rows without a
    // row id of their own.
    const bool pg = dialect != Dialect::Sqlite;
    const QString keyed = pg ? QString() : QStringLiteral(" WITHOUT ROWID");
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS program_values ("
                       " key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)") +
            keyed,
        QStringLiteral("CREATE TABLE IF NOT EXISTS pupil_values ("
                       " pupil TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
                       " PRIMARY KEY (pupil, key))") +
            keyed,
        // Each pupil whose answers are kept has a number; the answers are
        // kept by it, so that a name is stored once, not with every answer.
        QStringLiteral("CREATE TABLE IF NOT EXISTS pupils (id %1 PRIMARY KEY,"
                       " name TEXT UNIQUE NOT NULL)")
            .arg(pg ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER")),
        // Every answer given, kept in the order of its key: a pupil's
        // answers lie together, with no index beside the table. `seq` is
        // the answer's place in its quiz.
        QStringLiteral("CREATE TABLE IF NOT EXISTS answer_log (pupil_id BIGINT NOT NULL,"
                       " asked BIGINT NOT NULL, seq INTEGER NOT NULL, first INTEGER NOT NULL,"
                       " second INTEGER NOT NULL, is_right INTEGER NOT NULL, ms BIGINT NOT NULL,"
                       " PRIMARY KEY (pupil_id, asked, seq))") +
            keyed,
        // What the fact chart reads: per pupil and fact, the latest answers,
        // updated with every quiz.
        QStringLiteral("CREATE TABLE IF NOT EXISTS fact_summary (pupil_id BIGINT NOT NULL,"
                       " first INTEGER NOT NULL, second INTEGER NOT NULL,"
                       " n_asked INTEGER NOT NULL, n_right INTEGER NOT NULL,"
                       " right_bits INTEGER NOT NULL, recent %1 NOT NULL,"
                       " median_ms BIGINT NOT NULL, last_asked BIGINT NOT NULL,"
                       " PRIMARY KEY (first, second, pupil_id))")
                .arg(pg ? QStringLiteral("BYTEA") : QStringLiteral("BLOB")) +
            keyed,
        QStringLiteral("CREATE INDEX IF NOT EXISTS fact_summary_by_pupil"
                       " ON fact_summary (pupil_id)"),
        // On one computer the roster lives in name.lst; the table serves a
        // lab's shared store and copies into it.
        QStringLiteral("CREATE TABLE IF NOT EXISTS roster (name TEXT PRIMARY KEY NOT NULL)") +
            keyed,
        // What practice deals from: per pupil and pair of facts (7 x 8 and
        // 8 x 7 are one), how well it is held, updated with every quiz.
        QStringLiteral("CREATE TABLE IF NOT EXISTS fact_memory (pupil_id BIGINT NOT NULL,"
                       " low INTEGER NOT NULL, high INTEGER NOT NULL, stability %1 NOT NULL,"
                       " difficulty %1 NOT NULL, last_seen BIGINT NOT NULL,"
                       " orders INTEGER NOT NULL, PRIMARY KEY (pupil_id, low, high))")
                .arg(pg ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL")) +
            keyed,
        // The progress chart: each pupil's counts of known and automatic
        // facts at the end of each week they answered in.
        QStringLiteral("CREATE TABLE IF NOT EXISTS fact_progress (pupil_id BIGINT NOT NULL,"
                       " week INTEGER NOT NULL, known INTEGER NOT NULL,"
                       " automatic INTEGER NOT NULL, PRIMARY KEY (pupil_id, week))") +
            keyed,
        // Every quiz recorded, by the key its computer gave it: a quiz kept
        // on a computer while the server was away and sent again is taken
        // once.
        QStringLiteral("CREATE TABLE IF NOT EXISTS recorded_quizzes (quiz_key TEXT PRIMARY KEY"
                       " NOT NULL, recorded BIGINT NOT NULL)") +
            keyed,
        // Each pupil's quizzes as recorded: when, what was asked (a choice's
        // code), the figures and the level the quiz left. Kept by pupil and
        // time, so that one pupil's quizzes lie together, newest last.
        QStringLiteral("CREATE TABLE IF NOT EXISTS quiz_history (pupil_id BIGINT NOT NULL,"
                       " finished BIGINT NOT NULL, quiz_key TEXT NOT NULL, choice TEXT NOT NULL,"
                       " attempted INTEGER NOT NULL, right_count INTEGER NOT NULL,"
                       " seconds INTEGER NOT NULL, level_after TEXT NOT NULL,"
                       " PRIMARY KEY (pupil_id, finished, quiz_key))") +
            keyed,
    };
}

QStringList openingPragmas(Dialect dialect) {
    if (dialect != Dialect::Sqlite)
        return {};
    return {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA synchronous=FULL")};
}

} // namespace store_sql
