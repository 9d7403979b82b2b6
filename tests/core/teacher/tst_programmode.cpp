#include "TestMain.h"
#include "core/store/SettingsStore.h"
#include "core/store/StoreKeys.h"
#include "core/teacher/ProgramMode.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class tst_ProgramMode : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath("zorvane.sqlite"); }

private slots:
    void init() {
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path() + QLatin1String(suffix));
    }

    // The mode a program starts in, and whether it is forced.
    void theStartFollowsTheStoredMode_data() {
        QTest::addColumn<QString>("stored"); // "unreadable": a damaged store
        QTest::addColumn<bool>("teacher");
        QTest::addColumn<bool>("forced");
        QTest::newRow("nothing stored") << QString() << false << false;
        QTest::newRow("True") << "True" << true << false;
        QTest::newRow("False") << "False" << false << false;
        QTest::newRow("neither") << "yes" << false << false;
        QTest::newRow("unreadable") << "unreadable" << true << true;
    }
    void theStartFollowsTheStoredMode() {
        QFETCH(QString, stored);
        QFETCH(bool, teacher);
        QFETCH(bool, forced);
        if (stored == "unreadable") {
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(2048, '#'));
        } else if (!stored.isEmpty()) {
            QVERIFY(SettingsStore(path()).saveData(DataKey::TeacherMode, stored));
        }
        SettingsStore store(path());
        ProgramMode mode(store);
        QCOMPARE(mode.restore(), !forced);
        QCOMPARE(mode.teacher(), teacher);
        QCOMPARE(mode.forced(), forced);
        // A forced mode is never written; the closing writes a mode only
        // into a store that holds none.
        QVERIFY(mode.saveOnClose() || forced);
        if (!forced)
            QCOMPARE(store.readData(DataKey::TeacherMode),
                     stored.isEmpty() ? QStringLiteral("False") : stored);
    }

    // A switch is written when it is made, and a later close of another copy
    // that never switched does not undo it.
    void aSwitchIsWrittenWhenItIsMade() {
        SettingsStore first(path());
        SettingsStore second(path());
        ProgramMode a(first);
        ProgramMode b(second);
        QVERIFY(a.restore() && b.restore());
        QSignalSpy changed(&a, &ProgramMode::changed);
        QVERIFY(a.switchTo(true));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(second.readData(DataKey::TeacherMode), QStringLiteral("True"));
        QVERIFY(b.saveOnClose());
        QCOMPARE(first.readData(DataKey::TeacherMode), QStringLiteral("True"));
        // Before a quiz a forced mode is read again; a chosen one stands.
        QVERIFY(b.readBeforeQuiz());
        QVERIFY(!b.teacher());
    }
};

ZORVANE_TEST(tst_ProgramMode)
#include "tst_programmode.moc"
