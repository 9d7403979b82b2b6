#pragma once

#include "core/store/StoreKeys.h"

#include <QString>
#include <QStringList>

class SettingsStore;

// A fresh record, in the order its keys are always written.
KeyValues freshStudentRecord();

enum class SeedResult { Seeded, AlreadyThere, Failed };

// Gives the pupil a fresh record when "TotalCorrect" reads empty, in one
// statement that never writes over a value that is there. When the store
// cannot be read or written, nothing is written: an unreadable record is
// never taken for a missing one.
SeedResult seedStudentRecord(SettingsStore& store, const QString& name);

// Seeds every name that needs it, as seedStudentRecord does, in one
// statement; false when the store could not be written, and then nothing
// is written.
bool seedStudentRecords(SettingsStore& store, const QStringList& names);

// A stored figure as a whole number; a value that is not a number (a store
// edited by hand) counts as 0.
long long storedNumber(const QString& stored);
