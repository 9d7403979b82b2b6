#include "core/store/StoreConfig.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_StoreConfig : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const QByteArray& text) {
        const QString path = m_dir.filePath(QStringLiteral("Zorvane.conf"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        file.write(text);
        return path;
    }

private slots:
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
        QTest::newRow("a port that is no number")
            << QByteArray("[Server]\nDatabase=d\nPort=fifty\n") << "names no valid Port"
            << QString();
        QTest::newRow("a port out of range") << QByteArray("[Server]\nDatabase=d\nPort=70000\n")
                                             << "names no valid Port" << QString();
        QTest::newRow("port 0") << QByteArray("[Server]\nDatabase=d\nPort=0\n")
                                << "names no valid Port" << QString();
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

    void aNamedFileThatIsMissingIsAnError() {
        const QString missing = m_dir.filePath(QStringLiteral("nowhere.conf"));
        qputenv("ZORVANE_CONFIG", missing.toLocal8Bit());
        const ServerConfigFile file = ServerConfigFile::find();
        qunsetenv("ZORVANE_CONFIG");
        QVERIFY(!file.config);
        QVERIFY(file.error.contains(missing));
    }
};

QTEST_GUILESS_MAIN(tst_StoreConfig)
#include "tst_storeconfig.moc"
