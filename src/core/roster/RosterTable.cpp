#include "core/roster/RosterTable.h"

#include "core/roster/ListOrder.h"
#include "core/store/SettingsStore.h"

#include <QCoreApplication>

using store_sql::Sql;

QString RosterTable::path() const {
    return QCoreApplication::translate("RosterTable", "the list of names on the server %1")
        .arg(m_store.path());
}

QString RosterTable::lastError() const {
    return m_store.lastError();
}

namespace {

// The roster's version, in the program-wide values.
const QString versionKey = QStringLiteral("RosterVersion");

} // namespace

std::optional<QStringList> RosterTable::readAll() const {
    const auto rows = m_store.readRows(Sql::RosterNames);
    if (!rows)
        return std::nullopt;
    QStringList out;
    out.reserve(rows->size());
    for (const SettingsStore::Row& row : *rows)
        out.append(row.at(0).toString());
    list_order::sort(out);
    return out;
}

std::optional<QStringList> RosterTable::current() const {
    // The version first: a change made while the names are read is seen
    // next time.
    const std::optional<QString> version = m_store.lookupData(versionKey);
    if (!version)
        return std::nullopt;
    if (m_known && *version == m_version)
        return m_known;
    std::optional<QStringList> names = readAll();
    if (names) {
        m_known = names;
        m_version = *version;
    }
    return names;
}

std::optional<QStringList> RosterTable::names() const {
    return current();
}

Roster::LoadResult RosterTable::load(QStringList& names) {
    names.clear();
    const std::optional<QStringList> listed = current();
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
    // A change that changes nothing (no names, or names already listed and
    // none to remove) takes no lock, raises no version and tells no other
    // computer.
    if (std::optional<QStringList> before = current()) {
        QStringList after = *before;
        if (!list_order::applyChange(after, add, remove))
            return before;
    }
    std::optional<QStringList> listed;
    QString version;
    const bool ok = m_store.writeTransaction(
        [&] {
            // Under the lab's lock: the names as they stand, from memory when no
            // other computer changed them since.
            listed = current();
            if (!listed || !m_store.writeRows(Sql::RosterRemove, oneEach(remove)) ||
                !m_store.writeRows(Sql::RosterAdd, oneEach(add)))
                return false;
            list_order::applyChange(*listed, add, remove);
            version = QString::number(m_version.toLongLong() + 1);
            return m_store.saveData(versionKey, version);
        },
        SettingsStore::Change::Roster);
    if (!ok) {
        m_known.reset();
        return std::nullopt;
    }
    m_known = listed;
    m_version = version;
    return listed;
}
