#include "core/store/ProgramValues.h"

#include "core/store/Connection.h"
#include "core/store/Transaction.h"

using store_sql::Sql;

std::optional<QString> ProgramValues::lookup(const QString& key) {
    const auto rows = m_connection.read(Sql::ReadData, {key});
    if (!rows)
        return std::nullopt;
    return rows->isEmpty() ? QString() : rows->first().first().toString();
}

std::optional<ProgramValues::Section> ProgramValues::all() {
    return Connection::pairs(m_connection.read(Sql::AllData));
}

bool ProgramValues::save(const KeyValues& values) {
    // A lab's computer writes its own values only, each through the
    // owner's function, which says whether it took it.
    if (m_connection.dialect() == store_sql::Dialect::Lab) {
        for (const auto& [key, value] : values) {
            const auto said = m_connection.read(Sql::SaveData, {key, value});
            if (!said)
                return false;
            if (said->isEmpty() || !said->first().value(0).toBool()) {
                m_connection.setError(
                    Connection::tr("Cannot write %1").arg(m_connection.name()) +
                    QStringLiteral(": ") +
                    Connection::tr("the server takes from a computer only the choice to read "
                                   "aloud, not %1")
                        .arg(key));
                return false;
            }
        }
        return true;
    }
    QList<Connection::Row> rows;
    rows.reserve(values.size());
    for (const auto& [key, value] : values)
        rows.append({key, value});
    // One value on one computer's store is kept whole by itself.
    if (rows.size() == 1 && !m_connection.isShared() && !m_connection.transaction())
        return m_connection.write(Sql::SaveData, rows);
    return transact(m_connection, Transaction::Lock::Lab, Transaction::Change::Values,
                    [&] { return m_connection.write(Sql::SaveData, rows); });
}
