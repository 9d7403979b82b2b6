#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QSqlError;

// What a lab's PostgreSQL server needs beyond Qt's driver: the words
// for a failed login or a server out of reach, telling a lost connection
// from a refused statement, and the connection's socket for the watchdog.
class LabServer {
    Q_DECLARE_TR_FUNCTIONS(LabServer)

public:
    // A login the server refused (libpq says so only in its text, as "no
    // password supplied" or "password authentication failed"), or a server
    // that cannot be reached.
    // A server whose certificate cannot be checked (the authority's file
    // missing, or a certificate that does not match) is told as such.
    // Whether libpq's reason for a failed login may pass by itself (a
    // server starting, restarting, out of reach for a moment or with every
    // slot taken), rather than need somebody (a password, a certificate, a
    // database or a rule of pg_hba.conf).
    static bool mayPass(const QString& detail);
    static QString connectionFailure(const QString& server, const QString& detail);
    // Why libpq ignores the user's password file (PGPASSFILE or ~/.pgpass):
    // other accounts may read it; empty when it does not.
    static QString passwordFileProblem();

    // Whether the error lost the connection: the server said so (SQLSTATE
    // class 08, or 57P01 to 57P03: shut down, crashed, not yet up), or libpq
    // failed without a word from the server at all.
    static bool lostConnection(const QSqlError& error);

    // The socket of the connection of that name; -1 when there is none, or
    // when libpq's PQsocket cannot be found.
    static int socketOf(const QString& connectionName);
    // Whether the server closed the connection or it failed, seen from the
    // socket without waiting and without a word to the server.
    static bool socketClosed(int socket);
    // Tests put another lookup in its place; an empty one restores libpq's.
    static void setSocketLookup(std::function<int(const QString&)> lookup);
};
