#pragma once

#include "core/roster/Roster.h"

class SettingsStore;

// The roster of a lab's shared store: a table beside the pupils' records,
// changed one name at a time inside the store's write transaction, which
// reads the names back as they then stand.
class RosterTable : public Roster {
public:
    explicit RosterTable(SettingsStore& store) : m_store(store) {}

    QString path() const override;
    QString lastError() const override;
    // The names listed, sorted as the list shows them.
    std::optional<QStringList> names() const;
    LoadResult load(QStringList& names) override;
    std::optional<QStringList> apply(const QStringList& add, const QStringList& remove) override;

private:
    SettingsStore& m_store;
};
