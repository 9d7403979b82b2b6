#include "core/store/TeacherValues.h"

#include "core/common/Spaces.h"
#include "core/store/Connection.h"
#include "core/store/ProgramValues.h"
#include "core/store/Transaction.h"

#include <QJsonDocument>
#include <QJsonObject>

using store_sql::Sql;

namespace {

std::optional<bool> firstBool(const std::optional<Connection::Rows>& rows) {
    if (!rows)
        return std::nullopt;
    return !rows->isEmpty() && rows->first().value(0).toBool();
}

} // namespace

std::optional<bool> TeacherValues::hasPassword() {
    if (!m_connection.isShared()) {
        const std::optional<QString> digest = m_values.lookup(DataKey::PW);
        return digest ? std::optional<bool>(!digest->isEmpty()) : std::nullopt;
    }
    return firstBool(m_connection.read(Sql::PasswordSet));
}

std::optional<bool> TeacherValues::passwordMatches(const QString& digest) {
    if (!m_connection.isShared()) {
        const std::optional<QString> stored = m_values.lookup(DataKey::PW);
        return stored ? std::optional<bool>(digest == trimSpaces(*stored)) : std::nullopt;
    }
    const std::optional<bool> matches = firstBool(m_connection.read(Sql::PasswordIs, {digest}));
    if (matches && *matches)
        m_proof = digest;
    return matches;
}

bool TeacherValues::askServer(Sql statement, const QVariantList& binds, const QString& refused) {
    bool said = false;
    const bool ok =
        transact(m_connection, Transaction::Lock::Lab, Transaction::Change::Values, [&] {
            said = firstBool(m_connection.read(statement, binds)).value_or(false);
            return said;
        });
    // A refusal is the server's answer: the connection stays as good as it
    // was, and is not opened again for the next action.
    if (!ok && !said && m_connection.lastError().isEmpty())
        m_connection.setError(tr("Cannot write %1").arg(m_connection.name()) +
                              QStringLiteral(": ") + refused);
    return ok;
}

bool TeacherValues::savePassword(const QString& digest) {
    if (!m_connection.isShared())
        return m_values.save({{DataKey::PW, digest}});
    m_connection.setError({});
    if (!askServer(Sql::SetPassword, {m_proof, digest},
                   tr("the server keeps the old password, as the old password given does "
                      "not match it (it may have been changed on another computer)")))
        return false;
    m_proof = digest;
    return true;
}

bool TeacherValues::saveMode(bool teacher) {
    if (!m_connection.isShared())
        return m_values.save({{DataKey::TeacherMode, boolText(teacher)}});
    m_connection.setError({});
    return askServer(Sql::SetMode, {boolText(teacher), m_proof},
                     tr("the server leaves teacher mode only with the teacher password, "
                        "and the password given does not match (it may have been changed "
                        "on another computer)"));
}

bool TeacherValues::saveSettings(const KeyValues& values) {
    if (!m_connection.isShared())
        return m_values.save(values);
    QJsonObject settings;
    for (const auto& [key, value] : values)
        settings.insert(key, value);
    m_connection.setError({});
    return askServer(
        Sql::SaveSettings,
        {m_proof, QString::fromUtf8(QJsonDocument(settings).toJson(QJsonDocument::Compact))},
        tr("the server takes the teacher's settings only with the teacher password, and the "
           "password given does not match (it may have been changed on another computer)"));
}
