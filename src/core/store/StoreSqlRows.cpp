#include "core/store/StoreSql.h"

// Statements made for many rows at once: a list bound as one JSON value,
// one statement for many pupils' values, one INSERT for many rows.
namespace store_sql {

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

QString saveForEach(Dialect dialect, int pairs) {
    // The values as a table of bound pairs; CROSS JOIN keeps the pupils the
    // outer loop: pupil after pupil, each pupil's values in their order.
    QString values;
    for (int i = 0; i < pairs; ++i)
        values += i == 0 ? QStringLiteral("(?, ?)") : QStringLiteral(", (?, ?)");
    if (dialect != Dialect::Sqlite)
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

QString seedRecords(int pairs) {
    QString values;
    for (int i = 0; i < pairs; ++i)
        values += i == 0 ? QStringLiteral("(?, ?)") : QStringLiteral(", (?, ?)");
    // The pupils without the value, then every value for each, pupil after
    // pupil.
    return QStringLiteral("INSERT INTO pupil_values (pupil, key, value) SELECT p.value, k.column1,"
                          " k.column2 FROM (SELECT j.value FROM json_array_elements_text(CAST(?"
                          " AS json)) AS j(value) WHERE NOT EXISTS (SELECT 1 FROM pupil_values"
                          " AS v WHERE v.pupil = j.value AND v.key = ? AND v.value <> '')) AS p"
                          " CROSS JOIN (VALUES %1) AS k(column1, column2) ON CONFLICT (pupil,"
                          " key) DO UPDATE SET value = EXCLUDED.value WHERE pupil_values.value"
                          " = ''")
        .arg(values);
}

QString multiRow(const QString& statement, int rows) {
    const QString values = QStringLiteral(" VALUES (");
    const qsizetype at = statement.indexOf(values);
    if (!statement.startsWith(QLatin1String("INSERT")) || at < 0 ||
        statement.indexOf(values, at + 1) >= 0)
        return {};
    // The row's parentheses, to the one that closes them.
    const qsizetype open = at + values.size() - 1;
    int depth = 0;
    qsizetype close = -1;
    for (qsizetype i = open; i < statement.size() && close < 0; ++i) {
        if (statement.at(i) == QLatin1Char('('))
            ++depth;
        else if (statement.at(i) == QLatin1Char(')') && --depth == 0)
            close = i;
    }
    if (close < 0)
        return {};
    const QString row = statement.mid(open, close - open + 1);
    QString out = statement.left(open);
    out.reserve(statement.size() + (row.size() + 2) * rows);
    for (int i = 0; i < rows; ++i) {
        if (i > 0)
            out += QStringLiteral(", ");
        out += row;
    }
    out += statement.mid(close + 1);
    return out;
}

} // namespace store_sql
