#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

class Connection;

// What the owner's "zorvane --create-tables" sets up on a lab's server
// besides the tables. The teacher's values (the password's hash, the mode,
// the settings) are the owner's: the pupils' role reads the mode and the
// settings but never the hash, and changes them only through functions
// that check the password first (entering teacher mode needs none); every
// check counts, and wrong ones in a row are answered slower and slower. The pupils' group role gets
// the least rights the program needs: no UPDATE of the answer log, no temporary tables, no advisory
// lock that outlives a transaction.
class LabRights {
    Q_DECLARE_TR_FUNCTIONS(LabRights)

public:
    // Whether `role` is a plain role name (lower-case letters, digits and
    // "_", not starting with a digit), as PupilsRole= must be: it goes into
    // GRANT statements as it stands.
    static bool plainRoleName(const QString& role);

    // The statements that put the functions, the row rules and the grants
    // in place, for tables in the schema `quotedSchema` (already quoted as
    // an identifier) and the pupils' group role `role` (empty: no grants).
    // pgcrypto's functions are in `cryptoSchema`, quoted likewise.
    static QStringList statements(const QString& quotedSchema, const QString& cryptoSchema,
                                  const QString& role);

    // Wrong teacher passwords in a row that are checked at once; each one
    // more waits longer.
    static constexpr int MaxFreeTries = 5;
    // The longest value a pupils' computer may write.
    static constexpr int MaxPupilValue = 64;

    // What the pupils' group role may still do that it should not, in
    // words for the technician, with the statement that closes it; empty
    // when all is closed, nullopt when the server cannot be asked.
    static std::optional<QStringList> stillOpen(Connection& connection, const QString& role);

    // The advisory locks a session keeps beyond its transaction.
    static const QStringList& sessionLocks();
};
