#pragma once

#include "core/store/StoreKeys.h"

#include <QHash>
#include <QString>

#include <optional>

class Connection;

// The program-wide values (the section "Data"): the teacher's settings, the
// mode, the choice to read aloud and, on a lab, the versions of the tables
// and of the roster. A missing key reads as the empty string.
class ProgramValues {
public:
    using Section = QHash<QString, QString>;

    explicit ProgramValues(Connection& connection) : m_connection(connection) {}

    // nullopt when the store cannot be read.
    std::optional<QString> lookup(const QString& key);
    std::optional<Section> all();
    // Every value or none, under the lab's lock, and the lab's other
    // computers told that the program's values changed.
    bool save(const KeyValues& values);

private:
    Connection& m_connection;
};
