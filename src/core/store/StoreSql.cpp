#include "core/store/StoreSql.h"

namespace store_sql {

QString changeChannel() {
    return QStringLiteral("zorvane_changes");
}

QString labLock() {
    return QStringLiteral("SELECT pg_advisory_xact_lock(7264031)");
}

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

QString sql(Sql statement, Dialect dialect) {
    const bool pg = dialect == Dialect::Postgres;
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
        return QStringLiteral("SELECT pupil, first, second, is_right, ms, asked FROM answers");
    case Sql::Notify:
        return QStringLiteral("NOTIFY ") + changeChannel();
    case Sql::HoldsPupils:
        return QStringLiteral("SELECT (SELECT COUNT(*) FROM pupil_values)"
                              " + (SELECT COUNT(*) FROM roster)");
    }
    return {};
}

QString saveForEach(Dialect dialect, int pairs) {
    // The values as a table of bound pairs; CROSS JOIN keeps the pupils the
    // outer loop: pupil after pupil, each pupil's values in their order.
    QString values;
    for (int i = 0; i < pairs; ++i)
        values += i == 0 ? QStringLiteral("(?, ?)") : QStringLiteral(", (?, ?)");
    if (dialect == Dialect::Postgres)
        return QStringLiteral("INSERT INTO pupil_values (pupil, key, value)"
                              " SELECT p.value, k.column1, k.column2"
                              " FROM json_array_elements_text(CAST(? AS json)) WITH ORDINALITY"
                              " AS p(value, ord) CROSS JOIN (VALUES %1) AS k(column1, column2)"
                              " ON CONFLICT (pupil, key) DO UPDATE SET value = EXCLUDED.value")
            .arg(values);
    return QStringLiteral("INSERT OR REPLACE INTO pupil_values (pupil, key, value)"
                          " SELECT p.value, k.column1, k.column2"
                          " FROM json_each(?) AS p CROSS JOIN (VALUES %1) AS k")
        .arg(values);
}

const QStringList& tables() {
    static const QStringList names{QStringLiteral("program_values"), QStringLiteral("pupil_values"),
                                   QStringLiteral("answers"), QStringLiteral("roster")};
    return names;
}

QStringList createTables(Dialect dialect) {
    // The same tables on both back ends; SQLite keeps keyed rows without a
    // row id of their own.
    const QString keyed =
        dialect == Dialect::Postgres ? QString() : QStringLiteral(" WITHOUT ROWID");
    return {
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
}

QStringList openingPragmas(Dialect dialect) {
    if (dialect == Dialect::Postgres)
        return {};
    return {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA synchronous=FULL")};
}

} // namespace store_sql
