#include "core/roster/KnownRecords.h"

#include "core/store/SettingsStore.h"

bool KnownRecords::learn() {
    const std::optional<QStringList> names = m_store.records().withValue(RecordKey::TotalCorrect);
    if (!names)
        return false;
    m_names.clear();
    m_names.reserve(names->size());
    for (const QString& name : *names)
        m_names.insert(name);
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
