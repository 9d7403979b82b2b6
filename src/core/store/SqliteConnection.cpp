#include "core/store/SqliteConnection.h"

#include "core/store/SqliteFile.h"

#include <QSqlDatabase>
#include <QSqlError>

bool SqliteConnection::connect(QString& error, bool& permanent) {
    permanent = true;
    if (!SqliteFile::prepare(name(), error))
        return false;
    QSqlDatabase db = QSqlDatabase::database(connectionName(), false);
    if (!db.isValid()) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName());
        db.setDatabaseName(name());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(config().busyTimeoutMs));
    }
    if (!db.open()) {
        const QString why = reason(db.lastError());
        error = tr("Cannot open %1").arg(name()) +
                (why.isEmpty() ? QString() : QStringLiteral(": ") + why);
        return false;
    }
    return true;
}

QString SqliteConnection::reason(const QSqlError& error) const {
    return SqliteFile::reason(error, name());
}

bool SqliteConnection::busy(const QString& code) const {
    // SQLITE_BUSY and SQLITE_LOCKED, with or without their extended codes.
    const int primary = code.toInt() & 0xFF;
    return primary == 5 || primary == 6;
}
