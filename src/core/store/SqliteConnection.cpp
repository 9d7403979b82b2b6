#include "core/store/SqliteConnection.h"

#include "core/store/SqliteFile.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace {

// How long a statement waits for another copy of the program that holds
// the file's write lock.
constexpr int busyTimeoutMs = 5000;

} // namespace

bool SqliteConnection::connect(QString& error, bool& permanent) {
    permanent = true;
    if (!SqliteFile::prepare(name(), error))
        return false;
    QSqlDatabase db = QSqlDatabase::database(connectionName(), false);
    if (!db.isValid()) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName());
        db.setDatabaseName(name());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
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
