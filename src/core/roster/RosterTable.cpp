#include "core/roster/RosterTable.h"

#include "core/roster/RosterFile.h"
#include "core/store/SettingsStore.h"

QString RosterTable::path() const {
    return QStringLiteral("the list of names on the server %1").arg(m_store.path());
}

QString RosterTable::lastError() const {
    return m_store.lastError();
}

Roster::LoadResult RosterTable::load(QStringList& names) {
    names.clear();
    std::optional<QStringList> listed = m_store.rosterNames();
    if (!listed)
        return LoadResult::Failed;
    RosterFile::sortForList(*listed);
    names = *listed;
    return LoadResult::Loaded;
}

std::optional<QStringList> RosterTable::apply(const QStringList& add, const QStringList& remove) {
    std::optional<QStringList> names = m_store.changeRoster(add, remove);
    if (names)
        RosterFile::sortForList(*names);
    return names;
}
