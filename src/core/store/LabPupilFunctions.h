#pragma once

#include "core/store/StoreSql.h"

#include <QString>
#include <QStringList>

#include <optional>

// The owner's functions through which a lab's computers do everything else
// they do: read the tables' version, the program's values, the roster and
// a pupil's record and facts; write Read Aloud, change the roster, give new
// pupils a fresh record and delete a pupil (in normal mode only). Each is
// one statement, takes its own locks and tells the other computers what
// changed; none sets a figure of its own choosing.
namespace lab_functions {

QStringList pupilCalls(const QString& head);
QStringList pupilCallSignatures();

// The call a pupils' computer makes for the statement; nullopt for one it
// makes as it stands (a transaction's control) or never makes.
std::optional<QString> callFor(store_sql::Sql statement);

} // namespace lab_functions
