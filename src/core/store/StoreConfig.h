#pragma once

#include <QString>

#include <optional>

// Where the store lives: the embedded SQLite file of one computer (the
// default), or a PostgreSQL database that every computer of a lab shares.
struct StoreConfig {
    enum class Kind { Sqlite, Postgres };
    Kind kind = Kind::Sqlite;
    QString path; // SQLite: the database file

    // PostgreSQL. The password is never here: it comes from PostgreSQL's own
    // password file (~/.pgpass, PGPASSFILE) or service file. What is left
    // empty (port 0) comes from libpq: the PG* variables, the service entry
    // or its defaults.
    QString host;
    int port = 0;
    QString database;
    QString user;
    QString service; // an entry of pg_service.conf, taken whole
    QString sslMode; // "require", "verify-ca" or "verify-full"; empty: libpq's own
    // The certificate authority that signed the server's certificate (a PEM
    // file); empty: libpq's own (~/.postgresql/root.crt, PGSSLROOTCERT).
    QString sslRootCert;
    // The pupils' group role that --create-tables grants its rights to.
    QString pupilsRole;
    // Make or upgrade the tables (zorvane --create-tables, with the owner's
    // rights); the pupils' computers only check that they are there.
    bool createTables = false;
    // The owner's tools (making the tables, copying a store in, clearing the
    // password) work on the tables themselves; everything else, the
    // pupils' computers, only through the owner's functions.
    bool owner = false;
    // SQLite: how long a statement waits for another copy of the program
    // that holds the file's write lock.
    int busyTimeoutMs = 5000;
    // SQLite: how long opening waits for another copy of the program that
    // is bringing the store up to date, before it is tried again later.
    int moveWaitMs = 10 * 60 * 1000;

    // PostgreSQL: how long one try to connect waits for the server
    // (ConnectTimeout= in the configuration file).
    int connectTimeoutS = 3;
    // PostgreSQL: how long the first opening goes on trying a server that
    // is starting or too busy, before it says so.
    int startRetryMs = 10000;
    // PostgreSQL: how long a statement waits for a lock another computer
    // holds; less than the watchdog's limit on a call.
    static constexpr int LockTimeoutMs = 3000;

    static StoreConfig sqlite(const QString& path) {
        StoreConfig c;
        c.path = path;
        return c;
    }

    // The server as the user reads it in a message: "host:port/database".
    QString serverName() const;
    // The PostgreSQL connection options that Qt passes on to libpq.
    QString connectOptions() const;
};

// The configuration file of a lab's shared store: the file named by the
// environment variable ZORVANE_CONFIG, else "Zorvane/Zorvane.conf" in the
// user's or the system's configuration folders (~/.config, /etc/xdg).
struct ServerConfigFile {
    QString path;  // empty when there is none
    QString error; // set when the file exists but cannot be used
    std::optional<StoreConfig> config;

    static ServerConfigFile find();
    static ServerConfigFile read(const QString& path);
};
