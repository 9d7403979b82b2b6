#include "core/store/TeacherValues.h"

#include "core/common/Spaces.h"
#include "core/store/Connection.h"
#include "core/store/ProgramValues.h"
#include "core/store/Transaction.h"
#include "core/teacher/Encrypt.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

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

std::optional<int> TeacherValues::answer(const std::optional<Connection::Rows>& rows) {
    if (!rows)
        return std::nullopt;
    const int said = rows->isEmpty() ? -1 : rows->first().value(0).toInt();
    m_waitSeconds = std::max(0, said);
    return said;
}

QString TeacherValues::waitText() const {
    return tr("too many wrong teacher passwords were tried one after another: the server checks "
              "the next one in %n second(s)",
              nullptr, m_waitSeconds);
}

std::optional<bool> TeacherValues::passwordMatches(const QString& password) {
    m_waitSeconds = 0;
    if (!m_connection.isShared()) {
        const std::optional<QString> stored = m_values.lookup(DataKey::PW);
        return stored ? std::optional<bool>(Encrypt(password) == trimSpaces(*stored))
                      : std::nullopt;
    }
    // The server counts every check, the wrong ones toward a wait.
    const std::optional<int> said =
        answer(m_connection.read(Sql::CheckPassword, {password, Encrypt(password)}));
    if (!said)
        return std::nullopt;
    if (*said > 0) {
        m_connection.setError(tr("Cannot read %1").arg(m_connection.name()) + QStringLiteral(": ") +
                              waitText());
        return std::nullopt;
    }
    if (*said == 0)
        setProof(password);
    return *said == 0;
}

bool TeacherValues::askServer(Sql statement, const QVariantList& binds, const QString& refused) {
    m_waitSeconds = 0;
    // One call, which takes its own locks and tells the other computers.
    const std::optional<int> said = answer(m_connection.read(statement, binds));
    const bool ok = said == 0;
    // A refusal is the server's answer: the connection stays as good as it
    // was, and is not opened again for the next action.
    if (!ok && said && *said != 0 && m_connection.lastError().isEmpty())
        m_connection.setError(tr("Cannot write %1").arg(m_connection.name()) +
                              QStringLiteral(": ") + (*said > 0 ? waitText() : refused));
    return ok;
}

bool TeacherValues::savePassword(const QString& password) {
    if (!m_connection.isShared())
        return m_values.save({{DataKey::PW, Encrypt(password)}});
    m_connection.setError({});
    if (!askServer(Sql::SetPassword, {m_proof, Encrypt(m_proof), password},
                   tr("the server keeps the old password, as the old password given does "
                      "not match it (it may have been changed on another computer)")))
        return false;
    setProof(password);
    return true;
}

void TeacherValues::setProof(const QString& password) {
    m_proof = password;
    // The class's figures are the teacher's: the server reads them for this
    // session once it holds the password it checks.
    m_connection.setSessionValue(QStringLiteral("zorvane.proof"), password);
    m_connection.setSessionValue(QStringLiteral("zorvane.proof_digest"), Encrypt(password));
}

bool TeacherValues::clearPassword() {
    if (!m_connection.isShared())
        return m_values.save({{DataKey::PW, QString()}});
    return transact(m_connection, Transaction::Lock::Lab, Transaction::Change::Values, [&] {
        return m_connection
                   .exec(store_sql::sql(Sql::ClearPassword, m_connection.dialect()),
                         tr("Cannot write %1").arg(m_connection.name()))
                   .has_value() &&
               m_values.save({{DataKey::PW, QString()}});
    });
}

bool TeacherValues::saveMode(bool teacher) {
    if (!m_connection.isShared())
        return m_values.save({{DataKey::TeacherMode, boolText(teacher)}});
    m_connection.setError({});
    return askServer(Sql::SetMode, {boolText(teacher), m_proof, Encrypt(m_proof)},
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
        {m_proof, Encrypt(m_proof),
         QString::fromUtf8(QJsonDocument(settings).toJson(QJsonDocument::Compact))},
        tr("the server takes the teacher's settings only with the teacher password, and the "
           "password given does not match (it may have been changed on another computer)"));
}
