#pragma once

#include "core/store/StudentRecord.h"

#include <QSet>
#include <QString>
#include <QStringList>

class SettingsStore;

// Which pupils have a record, as far as this copy of the program knows:
// learnt once from the store, and kept true by what this copy seeds and
// deletes. Seeding asks the store only about names it does not know, so an
// action costs what it touches, not the size of the class. Only ever a
// shortcut: a name it does not know is asked about, and the store's seeding
// never writes over a record another copy made meanwhile.
class KnownRecords {
public:
    explicit KnownRecords(SettingsStore& store) : m_store(store) {}

    // Reads every name that has a record (one query); false when the store
    // cannot be read, and then every name is asked about.
    bool learn();
    // Seeds the names not known to have a record, as seedStudentRecords.
    bool seed(const QStringList& names);
    // One name, as seedStudentRecord.
    SeedResult seed(const QString& name);
    void forget(const QString& name) { m_names.remove(name); }
    bool knows(const QString& name) const { return m_names.contains(name); }

private:
    SettingsStore& m_store;
    QSet<QString> m_names;
};
