#pragma once

#include "core/store/SettingsStore.h"

#include <QSet>
#include <QString>

// The seven keys of a pupil's section.
namespace RecordKey {
inline const QString Level = QStringLiteral("Level");
inline const QString TotalCorrect = QStringLiteral("TotalCorrect");
inline const QString TotalAttempted = QStringLiteral("TotalAttempted");
inline const QString TotalTime = QStringLiteral("TotalTime");
inline const QString LastCorrect = QStringLiteral("LastCorrect");
inline const QString LastAttempted = QStringLiteral("LastAttempted");
inline const QString LastTime = QStringLiteral("LastTime");
} // namespace RecordKey

// A fresh record, in the order its keys are always written.
SettingsStore::Values freshStudentRecord();

// Writes a fresh record over whatever the pupil's section holds.
bool writeFreshStudentRecord(SettingsStore& store, const QString& name);

enum class SeedResult { Seeded, AlreadyThere, Failed };

// Gives the pupil a fresh record when "TotalCorrect" reads empty. When the
// store cannot be read, nothing is written: an unreadable record is never
// taken for a missing one.
SeedResult seedStudentRecord(SettingsStore& store, const QString& name);

// Seeds every name that needs it, in list order, in one transaction; false
// when the store could not be read or written, and then nothing is written.
bool seedStudentRecords(SettingsStore& store, const QStringList& names);

// Which pupils have a record, as far as this copy of the program knows:
// learnt once from the store, and kept true by what this copy seeds and
// deletes. Seeding asks the store only about names it does not know, so an
// action costs what it touches, not the size of the class.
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

// A stored figure as a whole number; a value that is not a number (a store
// edited by hand) counts as 0.
long long storedNumber(const QString& stored);
