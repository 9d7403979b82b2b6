#pragma once

#include "core/store/StoreKeys.h"
#include "core/store/StoreSql.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <optional>

class Connection;
class ProgramValues;

// The teacher's values: the password's digest, the mode and the teacher's
// settings. On one computer the digest is read and compared here. On a lab
// the pupils' role cannot read it: the server compares it, and the digest
// that matched stays in this session's memory as the proof the server asks
// for before the mode is left or a setting changed.
class TeacherValues {
    Q_DECLARE_TR_FUNCTIONS(TeacherValues)

public:
    TeacherValues(Connection& connection, ProgramValues& values)
        : m_connection(connection), m_values(values) {}

    // nullopt when the store cannot be asked.
    std::optional<bool> hasPassword();
    std::optional<bool> passwordMatches(const QString& digest);
    // A first password, or a new one after passwordMatches() of the old.
    bool savePassword(const QString& digest);
    // Entering teacher mode needs no password; leaving it, on a lab, the
    // proof.
    bool saveMode(bool teacher);
    // The teacher's settings, every value or none; on a lab, with the proof.
    bool saveSettings(const KeyValues& values);

private:
    // One of the lab's functions for the teacher's values, under the lab's
    // lock; false, with `refused` as the reason, when the server said no.
    bool askServer(store_sql::Sql statement, const QVariantList& binds, const QString& refused);

    Connection& m_connection;
    ProgramValues& m_values;
    QString m_proof; // the digest the lab's server last accepted
};
