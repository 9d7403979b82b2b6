#include "core/store/RosterRows.h"

#include "core/store/Connection.h"
#include "core/store/ProgramValues.h"
#include "core/store/Transaction.h"

using store_sql::Sql;

std::optional<QString> RosterRows::version() {
    return ProgramValues(m_connection).lookup(DataKey::RosterVersion);
}

std::optional<QStringList> RosterRows::names() {
    return Connection::texts(m_connection.read(Sql::RosterNames));
}

std::optional<QString> RosterRows::change(const QStringList& add, const QStringList& remove) {
    const auto oneEach = [](const QStringList& names) {
        QList<Connection::Row> rows;
        rows.reserve(names.size());
        for (const QString& name : names)
            rows.append({name});
        return rows;
    };
    std::optional<QString> raised;
    const bool ok =
        transact(m_connection, Transaction::Lock::Lab, Transaction::Change::Roster, [&] {
            // Under the lab's lock: no other computer raises it meanwhile.
            const std::optional<QString> now = version();
            if (!now || !m_connection.write(Sql::RosterRemove, oneEach(remove)) ||
                !m_connection.write(Sql::RosterAdd, oneEach(add)))
                return false;
            raised = QString::number(now->toLongLong() + 1);
            return m_connection.write(Sql::SaveData, {{DataKey::RosterVersion, *raised}});
        });
    if (!ok)
        return std::nullopt;
    return raised;
}

std::optional<RosterRows::Changed>
RosterRows::changeFrom(const QString& read, const QStringList& add, const QStringList& remove) {
    const auto said = m_connection.read(
        Sql::ChangeRoster, {read, store_sql::jsonArray(add), store_sql::jsonArray(remove)});
    if (!said)
        return std::nullopt;
    const QVariant version = said->isEmpty() ? QVariant() : said->first().value(0);
    if (version.isNull())
        return Changed{true, {}};
    return Changed{false, version.toString()};
}
