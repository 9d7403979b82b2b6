#include "core/store/StudentRecord.h"

#include "core/common/NumberReading.h"
#include "core/store/SettingsStore.h"

#include <cmath>

KeyValues freshStudentRecord() {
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

SeedResult seedStudentRecord(SettingsStore& store, const QString& name) {
    const std::optional<int> written =
        store.records().seed({name}, RecordKey::TotalCorrect, freshStudentRecord());
    if (!written)
        return SeedResult::Failed;
    return *written > 0 ? SeedResult::Seeded : SeedResult::AlreadyThere;
}

bool seedStudentRecords(SettingsStore& store, const QStringList& names) {
    return store.records().seed(names, RecordKey::TotalCorrect, freshStudentRecord()).has_value();
}

long long storedNumber(const QString& stored) {
    const std::optional<double> value = reading::strictNumber(stored);
    if (!value || std::fabs(*value) > 9.0e15)
        return 0;
    return std::llround(*value);
}
