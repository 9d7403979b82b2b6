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
    return store.writeTransaction(
        [&] {
            const std::optional<QStringList> still = unseeded(store, *missing);
            return still && store.saveForEach(*still, freshStudentRecord());
        },
        SettingsStore::Change::Records);
}

bool KnownRecords::learn() {
    const auto rows = m_store.readRows(store_sql::Sql::KnownRecords, {RecordKey::TotalCorrect});
    if (!rows)
        return false;
    m_names.clear();
    m_names.reserve(rows->size());
    for (const SettingsStore::Row& row : *rows)
        m_names.insert(row.first().toString());
    return true;
}

bool KnownRecords::seed(const QStringList& names) {
    QStringList unknown;
    for (const QString& name : names) {
        if (!m_names.contains(name))
            unknown.append(name);
    }
    if (unknown.isEmpty())
        return true;
    if (!seedStudentRecords(m_store, unknown))
        return false;
    for (const QString& name : std::as_const(unknown))
        m_names.insert(name);
    return true;
}

SeedResult KnownRecords::seed(const QString& name) {
    if (m_names.contains(name))
        return SeedResult::AlreadyThere;
    const SeedResult result = seedStudentRecord(m_store, name);
    if (result != SeedResult::Failed)
        m_names.insert(name);
    return result;
}

long long storedNumber(const QString& stored) {
    const std::optional<double> value = reading::strictNumber(stored);
    if (!value || std::fabs(*value) > 9.0e15)
        return 0;
    return std::llround(*value);
}
