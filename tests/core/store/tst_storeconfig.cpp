#include "TestMain.h"
#include "core/store/LabServer.h"
#include "core/store/SettingsStore.h"
#include "core/store/StoreConfig.h"
#include "core/store/StoreCopy.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_StoreConfig : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    int m_files = 0;

    // A file of its own each time: QSettings keeps what it read of a file.
    QString write(const QByteArray& text) {
        const QString path = m_dir.filePath(QStringLiteral("Zorvane-%1.conf").arg(++m_files));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        file.write(text);
        return path;
    }

private slots:
    // The PG* variables scripts/test sets for its server stay out of it.
    void initTestCase() {
        for (const char* name : {"PGDATABASE", "PGSERVICE", "PGPORT"})
            qunsetenv(name);
    }

    void aServerFileIsReadOrRefused_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("refusal"); // empty: the file is used
        QTest::addColumn<QString>("server");
        QTest::newRow("host, port, database, user")
            << QByteArray("[Server]\nHost=school\nPort=5433\nDatabase=zorvane_5b\nUser=z\n")
            << QString() << "school:5433/zorvane_5b";
        QTest::newRow("a service")
            << QByteArray("[Server]\nService=zorvane_5b\n") << QString() << "service zorvane_5b";
        QTest::newRow("a password")
            << QByteArray("[Server]\nHost=school\nDatabase=d\nPassword=secret\n")
            << "holds a password" << QString();
        QTest::newRow("password in small letters")
            << QByteArray("[Server]\nDatabase=d\npassword=secret\n") << "holds a password"
            << QString();
        QTest::newRow("PASSWORD in capitals")
            << QByteArray("[Server]\nDatabase=d\nPASSWORD=secret\n") << "holds a password"
            << QString();
        QTest::newRow("a password above the section")
            << QByteArray("Password=secret\n[Server]\nDatabase=d\n") << "holds a password"
            << QString();
        QTest::newRow("a password in another section")
            << QByteArray("[Server]\nDatabase=d\n[Other]\nPassword=secret\n") << "holds a password"
            << QString();
        QTest::newRow("SslMode verify-full")
            << QByteArray("[Server]\nDatabase=d\nSslMode=verify-full\n") << QString() << ":5432/d";
        QTest::newRow("SslMode disable") << QByteArray("[Server]\nDatabase=d\nSslMode=disable\n")
                                         << "names an SslMode other than" << QString();
        QTest::newRow("a port that is no number")
            << QByteArray("[Server]\nDatabase=d\nPort=fifty\n") << "names no valid Port"
            << QString();
        QTest::newRow("a port out of range") << QByteArray("[Server]\nDatabase=d\nPort=70000\n")
                                             << "names no valid Port" << QString();
        QTest::newRow("port 0") << QByteArray("[Server]\nDatabase=d\nPort=0\n")
                                << "names no valid Port" << QString();
        QTest::newRow("no time to connect")
            << QByteArray("[Server]\nDatabase=d\nConnectTimeout=0\n")
            << "names a ConnectTimeout other than 1 to 60 seconds" << QString();
        QTest::newRow("a time to connect that is no number")
            << QByteArray("[Server]\nDatabase=d\nConnectTimeout=ten\n")
            << "names a ConnectTimeout other than 1 to 60 seconds" << QString();
        // A service name goes into libpq's connection string: nothing in it
        // may add an option of its own.
        QTest::newRow("a service that turns TLS off")
            << QByteArray("[Server]\nService=lab sslmode=disable\nSslMode=verify-full\n")
            << "names a Service that is not a plain name" << QString();
        QTest::newRow("a service that brings a password")
            << QByteArray("[Server]\nService=lab password=hunter2\n")
            << "names a Service that is not a plain name" << QString();
        QTest::newRow("a service with a space")
            << QByteArray("[Server]\nService=lab 5b\n")
            << "names a Service that is not a plain name" << QString();
        QTest::newRow("a service with dots and dashes")
            << QByteArray("[Server]\nService=school-5b.lab_2\n") << QString()
            << "service school-5b.lab_2";
        // The pupils' group role goes into GRANT statements as it stands.
        QTest::newRow("a pupils' role")
            << QByteArray("[Server]\nDatabase=d\nPupilsRole=class_5b\n") << QString() << ":5432/d";
        for (const char* role : {"public", "pg_signal_backend", "Pupils", "x-y", "pupils role"})
            QTest::newRow(qPrintable(QStringLiteral("PupilsRole %1").arg(role)))
                << QByteArray("[Server]\nDatabase=d\nPupilsRole=") + role + "\n"
                << "names a PupilsRole that is not a plain role name" << QString();
        QTest::newRow("a certificate authority")
            << QByteArray("[Server]\nDatabase=d\nSslRootCert=/etc/zorvane/school ca.crt\n")
            << QString() << ":5432/d";
        QTest::newRow("a relative certificate path")
            << QByteArray("[Server]\nDatabase=d\nSslRootCert=root.crt\n")
            << "names an SslRootCert that is not a full path" << QString();
        QTest::newRow("no database") << QByteArray("[Server]\nHost=school\n")
                                     << "names neither a Database nor a Service" << QString();
    }
    void aServerFileIsReadOrRefused() {
        QFETCH(QByteArray, text);
        QFETCH(QString, refusal);
        QFETCH(QString, server);
        const QString path = write(text);
        QVERIFY(!path.isEmpty());
        const ServerConfigFile file = ServerConfigFile::read(path);
        QCOMPARE(file.path, path);
        if (refusal.isEmpty()) {
            QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
            QVERIFY(file.config);
            QCOMPARE(file.config->kind, StoreConfig::Kind::Postgres);
            QVERIFY2(file.config->serverName().contains(server),
                     qPrintable(file.config->serverName()));
        } else {
            QVERIFY(!file.config);
            QVERIFY2(file.error.contains(refusal), qPrintable(file.error));
            QVERIFY2(file.error.contains(path), qPrintable(file.error)); // names the file
        }
    }

    // What the file leaves out is libpq's to fill: the port, the TLS mode,
    // everything of a service entry.
    void whatTheFileLeavesOutIsLibpqs_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("sslMode"); // empty: none given to libpq
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("connectTimeout");
        QTest::newRow("a service, whole")
            << QByteArray("[Server]\nService=lab\n") << 0 << QString() << "lab"
            << "3";
        QTest::newRow("no port, no TLS mode")
            << QByteArray("[Server]\nDatabase=d\n") << 0 << QString() << QString() << "3";
        QTest::newRow("a port and a TLS mode")
            << QByteArray("[Server]\nDatabase=d\nPort=6543\nSslMode=require\n") << 6543 << "require"
            << QString() << "3";
        QTest::newRow("a slow network's time to connect")
            << QByteArray("[Server]\nDatabase=d\nConnectTimeout=10\n") << 0 << QString()
            << QString() << "10";
    }
    void whatTheFileLeavesOutIsLibpqs() {
        QFETCH(QByteArray, text);
        QFETCH(int, port);
        QFETCH(QString, sslMode);
        QFETCH(QString, service);
        QFETCH(QString, connectTimeout);
        const ServerConfigFile file = ServerConfigFile::read(write(text));
        QVERIFY2(file.config, qPrintable(file.error));
        QCOMPARE(file.config->port, port);
        QCOMPARE(file.config->sslMode, sslMode);
        const QStringList options = file.config->connectOptions().split(QLatin1Char(';'));
        const auto valueOf = [&](const QString& key) {
            for (const QString& option : options) {
                if (option.startsWith(key + QLatin1Char('=')))
                    return option.mid(key.size() + 1);
            }
            return QString();
        };
        QCOMPARE(valueOf("sslmode"), sslMode);
        QCOMPARE(valueOf("service"), service);
        QCOMPARE(valueOf("sslrootcert"), QString());
        // Every wait is bounded.
        QCOMPARE(valueOf("connect_timeout"), connectTimeout);
        QVERIFY(valueOf("options").contains("statement_timeout=") &&
                valueOf("options").contains("lock_timeout=") &&
                valueOf("options").contains("idle_in_transaction_session_timeout="));
        // What a login's role was given cannot turn the program's writes off.
        QVERIFY(valueOf("options").contains("default_transaction_read_only=off"));
        QVERIFY(!valueOf("tcp_user_timeout").isEmpty());
    }

    // A path with a space or a quote stays one value for libpq.
    void theCertificatePathIsQuoted() {
        StoreConfig c;
        c.kind = StoreConfig::Kind::Postgres;
        c.sslRootCert = QStringLiteral("/etc/school's ca/root.crt");
        QVERIFY2(c.connectOptions().endsWith(
                     QStringLiteral(";sslrootcert='/etc/school\\'s ca/root.crt'")),
                 qPrintable(c.connectOptions()));
    }

    // What libpq says of a failed connection, told as what it is.
    void aFailedConnectionIsToldAsWhatItIs_data() {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("told");
        QTest::newRow("no answer") << "Connection refused"
                                   << "Cannot reach the server";
        QTest::newRow("a wrong password") << "password authentication failed for user \"lab01\""
                                          << "refused the login";
        QTest::newRow("the authority's file missing")
            << "root certificate file \"/root/.postgresql/root.crt\" does not exist"
            << "could not be verified";
        QTest::newRow("a certificate that does not match")
            << "server certificate for \"db\" does not match host name \"school\""
            << "could not be verified";
    }
    void aFailedConnectionIsToldAsWhatItIs() {
        QFETCH(QString, detail);
        QFETCH(QString, told);
        const QString text = LabServer::connectionFailure("school:5432/d", detail);
        QVERIFY2(text.contains(told) && text.contains(detail) && text.contains("school:5432/d"),
                 qPrintable(text));
    }

    // libpq ignores a password file others may read, and says so on the
    // terminal only: the window says it.
    void aPasswordFileOthersMayReadIsNamed() {
        QTemporaryDir dir;
        const QString file = dir.filePath("pgpass");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("*:*:*:lab01:secret\n");
        f.close();
        qputenv("PGPASSFILE", file.toLocal8Bit());
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QString open = LabServer::connectionFailure("s", "fe_sendauth: no password supplied");
        QVERIFY2(open.contains("refused the login") && open.contains(file) &&
                     open.contains("chmod 600"),
                 qPrintable(open));
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(!LabServer::connectionFailure("s", "fe_sendauth: no password supplied")
                     .contains("chmod"));
        qunsetenv("PGPASSFILE");
    }

    void theCopyIsToldInWords() {
        CopyReport one{1, 1, 1, 1, 1, 1};
        QCOMPARE(one.text("lab:5432/z"),
                 QStringLiteral("Copied to lab:5432/z: 1 roster name, 1 pupil's record (1 value), "
                                "1 answer, 1 past quiz, 1 program-wide value."));
        CopyReport many{17, 2, 14, 30, 4, 3};
        QCOMPARE(many.text("lab:5432/z"),
                 QStringLiteral("Copied to lab:5432/z: 3 roster names, 2 pupils' records (14 "
                                "values), 30 answers, 4 past quizzes, 17 program-wide values."));
    }

    void aNamedFileThatIsMissingIsAnError() {
        const QString missing = m_dir.filePath(QStringLiteral("nowhere.conf"));
        qputenv("ZORVANE_CONFIG", missing.toLocal8Bit());
        const ServerConfigFile file = ServerConfigFile::find();
        qunsetenv("ZORVANE_CONFIG");
        QVERIFY(!file.config);
        QVERIFY(file.error.contains(missing));
    }

    // Without Qt's PostgreSQL driver every later action says so, not that
    // the server cannot be reached.
    void aMissingDriverStaysTheReason() {
        const QStringList paths = QCoreApplication::libraryPaths();
        QTemporaryDir nowhere;
        QCoreApplication::setLibraryPaths({nowhere.path()});
        StoreConfig lab;
        lab.kind = StoreConfig::Kind::Postgres;
        lab.host = QStringLiteral("127.0.0.1");
        lab.database = QStringLiteral("zorvane");
        {
            SettingsStore store(lab);
            QVERIFY(!store.isOpen());
            QVERIFY2(store.lastError().contains("libqt6sql6-psql"), qPrintable(store.lastError()));
            QVERIFY(!store.saveData(QStringLiteral("ReadAloud"), QStringLiteral("True")));
            QVERIFY2(store.lastError().contains("libqt6sql6-psql"), qPrintable(store.lastError()));
            QVERIFY(!store.lastError().contains("Cannot reach"));
        }
        QCoreApplication::setLibraryPaths(paths);
    }
};

ZORVANE_TEST(tst_StoreConfig)
#include "tst_storeconfig.moc"
