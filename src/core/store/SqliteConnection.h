#pragma once

#include "core/store/Connection.h"

// One computer's store: a SQLite file of the user's own (see SqliteFile).
// A file that cannot be opened, or whose tables cannot be used, is given up
// for the session and left exactly as it is.
class SqliteConnection : public Connection {
    Q_DECLARE_TR_FUNCTIONS(SqliteConnection)

public:
    explicit SqliteConnection(const StoreConfig& config) : Connection(config) {}

protected:
    bool connect(QString& error, bool& permanent) override;
    QString reason(const QSqlError& error) const override;
    bool busy(const QString& code) const override;
};
