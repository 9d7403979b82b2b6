#pragma once

#include <QCoreApplication>
#include <QString>

class QSqlError;

// The SQLite file of one computer's store: it holds the password's digest
// and every pupil's records, so it is this user's alone. A new store is
// made with mode 0600, never through a link; an existing one is only ever
// tightened, never made writable, and nothing that is not a regular file is
// opened or changed as the store.
class SqliteFile {
    Q_DECLARE_TR_FUNCTIONS(SqliteFile)

public:
    // The store file in the user's data folder for the application "Zorvane".
    // An XDG_DATA_HOME that is not an absolute path is ignored, as the XDG
    // rules say.
    static QString defaultPath();

    // Makes the folder and an empty private file when there is none, and
    // tightens an existing one. False, with `error` set, when the path is a
    // link, not a regular file, read-only, or cannot be made.
    static bool prepare(const QString& path, QString& error);

    // SQLite's words for a failure, with the system's reason where they say
    // too little ("disk I/O error" for a full disk).
    static QString reason(const QSqlError& error, const QString& path);

private:
    static bool prepareOnce(const QString& path, QString& error, bool mayRetry);
};
