#include "core/store/StudentRecord.h"

#include "core/common/NumberReading.h"

#include <QSet>
#include <QStringList>

#include <cmath>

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
    const std::optional<QString> correct = store.lookup(name, RecordKey::TotalCorrect);
    if (!correct)
        return SeedResult::Failed;
    if (!correct->isEmpty())
        return SeedResult::AlreadyThere;
    return writeFreshStudentRecord(store, name) ? SeedResult::Seeded : SeedResult::Failed;
}

namespace {

// The names without a record, in list order, each once.
std::optional<QStringList> unseeded(const SettingsStore& store, const QStringList& names) {
    std::optional<QStringList> missing = store.pupilsWithoutValue(names, RecordKey::TotalCorrect);
    if (missing)
        missing->removeDuplicates();
    return missing;
}

} // namespace

bool seedStudentRecords(SettingsStore& store, const QStringList& names) {
    // Usually everyone has a record and this is one read.
    const std::optional<QStringList> missing = unseeded(store, names);
    if (!missing)
        return false;
    if (missing->isEmpty())
        return true;
    // Checked again under the write lock: another copy may have seeded some.
    return store.writeTransaction([&] {
        const std::optional<QStringList> still = unseeded(store, *missing);
        return still && store.saveForEach(*still, freshStudentRecord());
    });
}

long long storedNumber(const QString& stored) {
    const std::optional<double> value = reading::strictNumber(stored);
    if (!value || std::fabs(*value) > 9.0e15)
        return 0;
    return std::llround(*value);
}
