#pragma once

#include "core/store/Connection.h"
#include "core/store/StoreKeys.h"
#include "core/store/StoreSql.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <optional>

class ProgramValues;

// The teacher's values: the password, the mode and the teacher's settings.
// On one computer the password's digest is kept, read and compared here. On
// a lab the server keeps a slow hash that the pupils' role cannot read, and
// checks the password itself, counting wrong ones; the password that
// matched stays in this session's memory as the proof the server asks for
// before the mode is left or a setting changed.
class TeacherValues {
    Q_DECLARE_TR_FUNCTIONS(TeacherValues)

public:
    TeacherValues(Connection& connection, ProgramValues& values)
        : m_connection(connection), m_values(values) {}

    // nullopt when the store cannot be asked.
    std::optional<bool> hasPassword();
    // nullopt too when the lab's server refused to check it yet: then
    // waitSeconds() says for how long.
    std::optional<bool> passwordMatches(const QString& password);
    // A first password, or a new one after passwordMatches() of the old.
    bool savePassword(const QString& password);
    // A forgotten password cleared, by whoever may write the store (on a
    // lab, the owner).
    bool clearPassword();
    // Entering teacher mode needs no password; leaving it, on a lab, the
    // proof.
    bool saveMode(bool teacher);
    // The teacher's settings, every value or none; on a lab, with the proof.
    bool saveSettings(const KeyValues& values);

    // After a lab's server refused a check for the wrong passwords tried
    // before it, the seconds until it checks one again; 0 otherwise.
    int waitSeconds() const { return m_waitSeconds; }

private:
    // One of the lab's functions for the teacher's values, under the lab's
    // lock; false, with `refused` as the reason, when the server said no.
    bool askServer(store_sql::Sql statement, const QVariantList& binds, const QString& refused);
    // The server's answer to a check: 0 the password's, -1 not, else the
    // seconds to wait; nullopt when it could not be asked.
    std::optional<int> answer(const std::optional<Connection::Rows>& rows);
    QString waitText() const;
    void setProof(const QString& password);

    Connection& m_connection;
    ProgramValues& m_values;
    QString m_proof; // the password the lab's server last accepted
    int m_waitSeconds = 0;
};
