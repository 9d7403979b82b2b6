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
