#include "core/store/LabConnection.h"

#include "core/store/LabNotifier.h"
#include "core/store/LabServer.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>

#include <algorithm>

LabConnection::LabConnection(const StoreConfig& config)
    : Connection(config), m_notifier(std::make_unique<LabNotifier>([this] { heartbeat(); })) {
    // The owner's work on a whole lab (making tables, taking in a store's
    // answers) may run as long as the server lets a statement run.
    if (config.createTables)
        setWaitLimit(8000);
}

LabConnection::~LabConnection() {
    m_notifier.reset();
    closeDatabase();
}

void LabConnection::setChangeHandler(std::function<void(const QString&)> handler) {
    m_notifier->setHandler(std::move(handler));
}

bool LabConnection::connect(QString& error, bool& permanent) {
    QSqlDatabase db = QSqlDatabase::database(connectionName(), false);
    if (!db.isValid()) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName());
        if (!db.isValid()) {
            permanent = true;
            error = tr("Cannot use the server %1: the PostgreSQL driver of Qt"
                       " (libqt6sql6-psql) is not installed")
                        .arg(name());
            return false;
        }
        const StoreConfig& c = config();
        db.setHostName(c.host);
        if (c.port > 0)
            db.setPort(c.port);
        db.setDatabaseName(c.database);
        db.setUserName(c.user);
        db.setConnectOptions(c.connectOptions());
    }
    // libpq would go on without checking the server when sslmode is only
    // "require" and the authority's file is not there.
    if (!config().sslRootCert.isEmpty() && !QFileInfo::exists(config().sslRootCert)) {
        error = tr("Cannot use the server %1: the certificate authority's file %2 (SslRootCert=) "
                   "does not exist")
                    .arg(name(), config().sslRootCert);
        return false;
    }
    closeDatabase();
    if (!db.open()) {
        const QString detail = db.lastError().text().trimmed();
        m_mayPass = LabServer::mayPass(detail);
        error = LabServer::connectionFailure(name(), detail);
        return false;
    }
    return true;
}

int LabConnection::retryOpenAfterMs(int tries, qint64 elapsedMs) const {
    if (!m_mayPass)
        return -1;
    // Back-off from a quarter of a second to two, each wait a random share
    // of its step, so that a class starting at once does not come back at
    // once; nothing more once the limit would pass.
    const int step = std::min(2000, 250 << std::min(tries - 1, 3));
    const int wait = step / 2 + int(QRandomGenerator::global()->bounded(step / 2 + 1));
    return elapsedMs + wait <= config().startRetryMs ? wait : -1;
}

QString LabConnection::reason(const QSqlError& error) const {
    if (error.nativeErrorCode() == QLatin1String("55P03")) // lock_not_available
        return tr("another computer holds what this needs and did not let it go within %n "
                  "second(s); try again in a moment",
                  nullptr, StoreConfig::LockTimeoutMs / 1000);
    return error.text().trimmed();
}

bool LabConnection::lostBy(const QSqlError& error) const {
    return LabServer::lostConnection(error);
}

void LabConnection::beforeCall() {
    countCall();
    const int socket = LabServer::socketOf(connectionName());
    // A closed connection has no socket to watch; only an open one without
    // one means that libpq's call is missing.
    if (socket < 0 && !m_watchdogWarned &&
        QSqlDatabase::database(connectionName(), false).isOpen()) {
        m_watchdogWarned = true;
        qWarning("Zorvane: the connection to %s cannot be watched (libpq's PQsocket was not "
                 "found); a server that stops answering is then waited for as long as the "
                 "server's own time limits allow.",
                 qPrintable(name()));
    }
    m_watchdog.arm(socket, waitLimit());
}

void LabConnection::afterCall() {
    m_watchdog.disarm();
}

void LabConnection::opened(bool again) {
    // Every write transaction of a lab notifies the channel as it commits;
    // a connection opened again subscribes again.
    m_notifier->listen(connectionName());
    // What the other computers changed meanwhile was never heard.
    if (again)
        m_notifier->reconnected();
    readyRecording();
}

void LabConnection::readyRecording() {
    // The server plans a function's statements at a session's first call:
    // a quiz recorded here in a transaction rolled back at once, as the
    // connection opens (a class's computers connect over minutes), so that
    // the first real quiz of the day records as quickly as any, when a
    // class finishes together. The name is no pupil's: no name has a
    // control character. Whatever happens, nothing stays, and no error.
    if (dialect() != store_sql::Dialect::Lab)
        return;
    const QString error = lastError();
    const QString code = lastErrorCode();
    if (exec(QStringLiteral("BEGIN"), error)) {
        read(store_sql::Sql::RecordQuiz,
             {QStringLiteral("zorvane-ready"), QStringLiteral("\u0001ready"), 0, 1, 1, false,
              QStringLiteral("[[1,1,true,1000,null],[1,1,false,4000,null]]"),
              QStringLiteral("UTC")});
        exec(QStringLiteral("ROLLBACK"), error);
    }
    setError(error, code);
}

void LabConnection::heartbeat() {
    if (transaction() || state() == State::Unusable)
        return;
    if (state() == State::Open) {
        // A server that went away closed the socket: seen without a word to
        // it, so that an idle computer never waits on the heartbeat.
        const int socket = LabServer::socketOf(connectionName());
        if (socket >= 0
                ? !LabServer::socketClosed(socket)
                : exec(QStringLiteral("SELECT 1"), tr("Cannot read %1").arg(name())).has_value())
            return;
        setLost();
    }
    // A server that stays away is asked less and less often: each try may
    // wait for the connection's time limit.
    if (m_heartbeatsToSkip > 0) {
        --m_heartbeatsToSkip;
        return;
    }
    QElapsedTimer took;
    took.start();
    if (reopen()) {
        m_failedReconnects = 0;
        return;
    }
    // A server that refuses at once (stopped, restarting) is tried again
    // within a few heartbeats, so that the lab is back within seconds of
    // its return; one whose tries wait out the time to connect (a host
    // gone) less and less often, as each try holds the window. Each
    // computer skips a random share, so that a lab does not come back all
    // at once.
    m_failedReconnects = std::min(m_failedReconnects + 1, 5);
    const int most = (1 << (m_failedReconnects - 1)) - 1;
    const bool quick = took.elapsed() < 1000;
    const int least = quick ? 0 : most / 2;
    const int skip = quick ? std::min(most, 2) : most;
    m_heartbeatsToSkip = least + int(QRandomGenerator::global()->bounded(skip - least + 1));
}
