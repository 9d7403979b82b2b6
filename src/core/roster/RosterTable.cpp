#include "core/roster/RosterTable.h"

#include "core/roster/RosterFile.h"
#include "core/store/SettingsStore.h"

using store_sql::Sql;

QString RosterTable::path() const {
    return QStringLiteral("the list of names on the server %1").arg(m_store.path());
}

QString RosterTable::lastError() const {
    return m_store.lastError();
}

std::optional<QStringList> RosterTable::names() const {
    const auto rows = m_store.readRows(Sql::RosterNames);
    if (!rows)
        return std::nullopt;
    QStringList out;
    out.reserve(rows->size());
    for (const SettingsStore::Row& row : *rows)
        out.append(row.at(0).toString());
    RosterFile::sortForList(out);
    return out;
}

Roster::LoadResult RosterTable::load(QStringList& names) {
    names.clear();
    const std::optional<QStringList> listed = this->names();
    if (!listed)
        return LoadResult::Failed;
    names = *listed;
    return LoadResult::Loaded;
}

std::optional<QStringList> RosterTable::apply(const QStringList& add, const QStringList& remove) {
    const auto oneEach = [](const QStringList& names) {
        QList<SettingsStore::Row> rows;
        for (const QString& name : names)
            rows.append({name});
        return rows;
    };
    std::optional<QStringList> listed;
    const bool ok = m_store.writeTransaction([&] {
        if (!m_store.writeRows(Sql::RosterRemove, oneEach(remove)) ||
            !m_store.writeRows(Sql::RosterAdd, oneEach(add)))
            return false;
        listed = names();
        return listed.has_value();
    });
    if (!ok)
        return std::nullopt;
    return listed;
}
