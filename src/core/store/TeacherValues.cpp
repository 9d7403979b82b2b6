#include "core/common/Spaces.h"
#include "core/store/ProgramValues.h"
#include "core/store/SettingsStore.h"

#include <QJsonDocument>
#include <QJsonObject>

using store_sql::Sql;

std::optional<bool> SettingsStore::hasPassword() const {
    if (!isShared()) {
        const std::optional<QString> digest = lookupData(DataKey::PW);
        return digest ? std::optional<bool>(!digest->isEmpty()) : std::nullopt;
    }
    const auto rows = readRows(Sql::PasswordSet);
    if (!rows)
        return std::nullopt;
    return !rows->isEmpty() && rows->first().value(0).toBool();
}

std::optional<bool> SettingsStore::passwordMatches(const QString& digest) {
    if (!isShared()) {
        const std::optional<QString> stored = lookupData(DataKey::PW);
        return stored ? std::optional<bool>(digest == trimSpaces(*stored)) : std::nullopt;
    }
    const auto rows = readRows(Sql::PasswordIs, {digest});
    if (!rows)
        return std::nullopt;
    const bool matches = !rows->isEmpty() && rows->first().value(0).toBool();
    if (matches)
        m_teacherProof = digest;
    return matches;
}

bool SettingsStore::askServerToWrite(Sql statement, const Row& binds, const QString& refused) {
    bool said = false;
    const bool ok = writeTransaction(
        [&] {
            const auto rows = readRows(statement, binds);
            if (!rows)
                return false;
            said = !rows->isEmpty() && rows->first().value(0).toBool();
            return said;
        },
        Change::Values);
    // A refusal is the server's answer: the connection stays as good as
    // it was, and is not opened again for the next action.
    if (!ok && !said && m_lastError.isEmpty())
        m_lastError = tr("Cannot write %1").arg(m_path) + QStringLiteral(": ") + refused;
    return ok;
}

bool SettingsStore::savePassword(const QString& digest) {
    if (!isShared())
        return saveData(DataKey::PW, digest);
    m_lastError.clear();
    if (!askServerToWrite(Sql::SetPassword, {m_teacherProof, digest},
                          tr("the server keeps the old password, as the old password given does "
                             "not match it (it may have been changed on another computer)")))
        return false;
    m_teacherProof = digest;
    return true;
}

bool SettingsStore::saveMode(bool teacher) {
    if (!isShared())
        return saveData(DataKey::TeacherMode, boolText(teacher));
    m_lastError.clear();
    return askServerToWrite(Sql::SetMode, {boolText(teacher), m_teacherProof},
                            tr("the server leaves teacher mode only with the teacher password, "
                               "and the password given does not match (it may have been changed "
                               "on another computer)"));
}

bool SettingsStore::saveSettings(const Values& values) {
    if (!isShared())
        return saveData(values);
    QJsonObject settings;
    for (const auto& [key, value] : values)
        settings.insert(key, value);
    m_lastError.clear();
    return askServerToWrite(
        Sql::SaveSettings,
        {m_teacherProof, QString::fromUtf8(QJsonDocument(settings).toJson(QJsonDocument::Compact))},
        tr("the server takes the teacher's settings only with the teacher password, and the "
           "password given does not match (it may have been changed on another computer)"));
}
