#pragma once

#include "core/roster/Roster.h"

class SettingsStore;

// The roster of a lab's shared store: a table beside the pupils' records,
// changed one name at a time inside the store's write transaction.
class RosterTable : public Roster {
public:
    explicit RosterTable(SettingsStore& store) : m_store(store) {}

    QString path() const override;
    QString lastError() const override;
    LoadResult load(QStringList& names) override;
    std::optional<QStringList> apply(const QStringList& add, const QStringList& remove) override;

private:
    SettingsStore& m_store;
};
