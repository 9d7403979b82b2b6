#pragma once

#include "core/roster/Roster.h"

class SettingsStore;

// The roster of a lab's shared store: a table beside the pupils' records,
// changed one name at a time inside the store's write transaction. Each
// change counts up the roster's version; the names are read again only when
// the version is no longer the one this computer last read or wrote.
class RosterTable : public Roster {
public:
    explicit RosterTable(SettingsStore& store) : m_store(store) {}

    QString path() const override;
    QString lastError() const override;
    // The names listed, sorted as the list shows them.
    std::optional<QStringList> names();
    LoadResult load(QStringList& names) override;
    std::optional<QStringList> apply(const QStringList& add, const QStringList& remove) override;
    // The table never vanishes; a rewrite puts back the names it lacks.
    bool rewrite(const QStringList& names) override { return apply(names, {}).has_value(); }

private:
    // The names as they stand: from memory when the version is the one
    // last read or written.
    std::optional<QStringList> current();
    std::optional<QStringList> readAll();

    SettingsStore& m_store; // its roster rows, through which every change raises the version
    std::optional<QStringList> m_known;
    QString m_version;
};
