#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class Connection;

// The store's tables and their version. Each program knows the versions up
// to its own: a store of a newer version is refused, naming both, and one
// of an older version is brought up to date once (on one computer when it
// opens; on a lab by "zorvane --create-tables", with the owner's rights).
// The pupils' computers of a lab only check the tables.
class StoreSchema {
    Q_DECLARE_TR_FUNCTIONS(StoreSchema)

public:
    // The version of the tables this program makes.
    static constexpr int Version = 8;
    // The first version that keeps each pupil's memory of the facts.
    static constexpr int MemoryVersion = 3;
    // The first version whose names all follow the one rule for a name.
    static constexpr int TidyNamesVersion = 6;

    // Makes, moves or checks the tables of the store as its connection
    // opens; false, with `error` set for the user, when the store cannot be
    // used. `tidied`, when given, gains the names a move tidied.
    static bool prepare(Connection& connection, QString& error, QStringList* tidied = nullptr);

    // Told how far a move to a new version has come (pupils done of all),
    // as a store with many answers takes seconds; from the thread that
    // opens the store. Empty: nobody is told.
    using Progress = std::function<void(const QString& store, qint64 done, qint64 total)>;
    static void setProgress(Progress progress);
    // Called by the moves as they go.
    static void report(const Connection& connection, qint64 done, qint64 total);

private:
    static bool prepareSqlite(Connection& c, QString& error, QStringList& tidied);
    static bool prepareLab(Connection& c, QString& error, QStringList& tidied);
    // The moves from the version found to this one, in the caller's
    // transaction.
    static bool move(Connection& c, int found, QStringList& tidied);
    static bool checkLab(Connection& c, QString& error);
    static QString newerStore(const Connection& c, int version);
};
