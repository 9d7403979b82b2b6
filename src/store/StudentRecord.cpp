/*
 * Builds a new pupil's starting record, with level 1 and every count and time set to zero, and
 * writes it into a SettingsStore. The record is written either at once or only when the pupil's
 * TotalCorrect value reads empty. The batch form seeds each name in turn.
 */
#include "StudentRecord.h"

#include <QStringList>

SettingsStore::Values freshStudentRecord() {
    const QString zero = QStringLiteral("0");
    return {
        {RecordKey::Level, QStringLiteral("1")},
        {RecordKey::TotalCorrect, zero},
        {RecordKey::TotalAttempted, zero},
        {RecordKey::TotalTime, zero},
        {RecordKey::LastAttempted, zero},
        {RecordKey::LastCorrect, zero},
        {RecordKey::LastTime, zero},
    };
}

bool writeFreshStudentRecord(SettingsStore& store, const QString& name) {
    return store.save(name, freshStudentRecord());
}

SeedResult seedStudentRecord(SettingsStore& store, const QString& name) {
    // A lookup with no value at all counts as a failed read. Any non-empty TotalCorrect means a
    // record exists, so it is kept and not overwritten.
    const std::optional<QString> correct = store.lookup(name, RecordKey::TotalCorrect);
    if (!correct)
        return SeedResult::Failed;
    if (!correct->isEmpty())
        return SeedResult::AlreadyThere;
    return writeFreshStudentRecord(store, name) ? SeedResult::Seeded : SeedResult::Failed;
}

bool seedStudentRecords(SettingsStore& store, const QStringList& names) {
    bool ok = true;
    // One failure makes the result false, but the loop still seeds every remaining name.
    for (const QString& name : names) {
        if (seedStudentRecord(store, name) == SeedResult::Failed)
            ok = false;
    }
    return ok;
}
