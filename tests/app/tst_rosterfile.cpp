/*
 * Checks RosterFile on its own, without a window. serialize and parse turn a name list into UTF-8
 * lines ending in CRLF and back again. load and save work on a single file path, and locate
 * chooses the folder for the roster. Parsing is also checked against files made by other tools: LF
 * endings, blank lines, a byte-order mark and 8-bit Windows-1252 text.
 */
#include "app/RosterFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_RosterFile : public QObject {
    Q_OBJECT

private slots:
    void writesUtf8LinesWithCrLf() {
        const QStringList names = {QStringLiteral("Anna"), QStringLiteral("Zoë"),
                                   QStringLiteral("  O'Hara, \"Jo\"")};
        const QByteArray bytes = RosterFile::serialize(names);
        // ë becomes the two UTF-8 bytes C3 AB. Quotes, commas and leading spaces are written as
        // they are, with no quoting.
        QCOMPARE(bytes, QByteArray("Anna\r\nZo\xC3\xAB\r\n  O'Hara, \"Jo\"\r\n"));
        QCOMPARE(RosterFile::parse(bytes), names);
        // An empty list serializes to no bytes, not to a lone line end.
        QCOMPARE(RosterFile::serialize({}), QByteArray());
    }

    void readsFilesMadeElsewhere_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("LF only") << QByteArray("Anna\nBob\n") << QStringList{"Anna", "Bob"};
        QTest::newRow("no final line end")
            << QByteArray("Anna\r\nBob") << QStringList{"Anna", "Bob"};
        QTest::newRow("blank lines skipped")
            << QByteArray("\r\nAnna\r\n\r\n\nBob\r\n") << QStringList{"Anna", "Bob"};
        // Only empty lines are skipped; a line of spaces is kept as a name.
        QTest::newRow("spaces are a name") << QByteArray("   \r\n") << QStringList{"   "};
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBFZo\xC3\xAB\r\n") << QStringList{QStringLiteral("Zoë")};
        // Text that is not UTF-8 is read as Windows-1252, one character per byte, as the expected
        // names show.
        QTest::newRow("8-bit Windows-1252")
            << QByteArray("Zo\xEB\r\nRen\xE9\x80\r\n")
            << QStringList{QStringLiteral("Zoë"), QStringLiteral("René€")};
        QTest::newRow("empty") << QByteArray() << QStringList{};
    }
    void readsFilesMadeElsewhere() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QCOMPARE(RosterFile::parse(bytes), names);
    }

    void missingFileIsCreatedEmpty() {
        QTemporaryDir dir;
        RosterFile roster(dir.filePath(RosterFile::FileName));
        // load replaces the list it is given, so the stale entry must be gone once a missing file
        // has been created empty.
        QStringList names{QStringLiteral("stale")};
        QCOMPARE(roster.load(names), RosterFile::LoadResult::Created);
        QVERIFY(names.isEmpty());
        QFile file(roster.path());
        QVERIFY(file.exists());
        QCOMPARE(file.size(), 0);
    }

    void saveReplacesTheWholeFile() {
        QTemporaryDir dir;
        RosterFile roster(dir.filePath(RosterFile::FileName));
        QVERIFY(
            roster.save({QStringLiteral("Anna"), QStringLiteral("Bob"), QStringLiteral("Carl")}));
        QVERIFY(roster.save({QStringLiteral("Anna")}));
        QStringList names;
        QCOMPARE(roster.load(names), RosterFile::LoadResult::Loaded);
        QCOMPARE(names, QStringList{QStringLiteral("Anna")});
        // Only name.lst remains in the folder, so save leaves no temporary or backup file beside
        // it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{RosterFile::FileName});
    }

    void aFailedSaveIsReported() {
        QTemporaryDir dir;
        // A file where the folder should be: nothing can be written below it.
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // blocker is a file, so blocker/name.lst can be neither written nor read.
        RosterFile roster(dir.filePath(QStringLiteral("blocker/name.lst")));
        QVERIFY(!roster.save({QStringLiteral("Anna")}));
        // lastError names the file, so a message can tell which path failed.
        QVERIFY(roster.lastError().contains(QStringLiteral("name.lst")));
        QStringList names;
        QCOMPARE(roster.load(names), RosterFile::LoadResult::Failed);
    }

    void locatesBesideAWritableProgram() {
        QTemporaryDir program;
        QTemporaryDir data;
        QCOMPARE(RosterFile::locate(program.path(), data.path()),
                 QDir(program.path()).filePath(RosterFile::FileName));
        const QString missing = program.filePath(QStringLiteral("not-there"));
        // A program folder that does not exist falls back to the data folder.
        QCOMPARE(RosterFile::locate(missing, data.path()),
                 QDir(data.path()).filePath(RosterFile::FileName));
    }
};

QTEST_GUILESS_MAIN(tst_RosterFile)
#include "tst_rosterfile.moc"
