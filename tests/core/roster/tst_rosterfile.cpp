/*
 * Tests the roster file of pupil names. roster_format turns a name list into bytes and back.
 * RosterFile loads, saves and applies additions and removals on the file on disk.
 * RosterFile::locate and rosterLocation choose the folder where the file lives. A write is
 * expected to replace the file whole, beside a lock file, so a failed write leaves the old bytes
 * in place; the tests check this with a file-size limit, a failing sync hook and inode
 * comparisons. Several tests change the file behind a RosterFile's back to show that it reads the
 * file again and applies each change to what is on disk.
 */
#include "TestMain.h"
#include "core/common/FileError.h"
#include "core/roster/ListOrder.h"
#include "core/roster/RosterFile.h"
#include "core/roster/RosterFormat.h"
#include "core/roster/RosterLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

class tst_RosterFile : public QObject {
    Q_OBJECT

private slots:
    // Round trip: serialize writes each name in UTF-8 with CR LF, parse gives back the same list,
    // and an empty list writes no bytes at all.
    void writesUtf8LinesWithCrLf() {
        // Leading spaces, a comma and quotes are written as they are: the format has no quoting.
        const QStringList names = {QStringLiteral("Anna"), QStringLiteral("Zoë"),
                                   QStringLiteral("  O'Hara, \"Jo\"")};
        const QByteArray bytes = roster_format::serialize(names);
        QCOMPARE(bytes, QByteArray("Anna\r\nZo\xC3\xAB\r\n  O'Hara, \"Jo\"\r\n"));
        QCOMPARE(roster_format::parse(bytes), std::optional<QStringList>(names));
        QCOMPARE(roster_format::serialize({}), QByteArray());

        // The writer never writes what the reader would refuse or change.
        const QStringList pasted{QStringLiteral("O\u0092Brien"), QString(QChar(0)) + "Nu",
                                 QStringLiteral("\x1B"), QStringLiteral("Ann\u2028e")};
        // The four pasted names hold a C1 control, a NUL, an escape and a line separator.
        // serialize drops these characters, and the name that held only the escape, now empty, is
        // not written, so four names give three lines.
        const QByteArray written = roster_format::serialize(pasted);
        QCOMPARE(written, QByteArray("OBrien\r\nNu\r\nAnne\r\n"));
        // The cleaned bytes parse back to the same three names, so what is written reads back
        // unchanged.
        QCOMPARE(roster_format::parse(written),
                 std::optional<QStringList>({"OBrien", "Nu", "Anne"}));
    }

    void readsFilesMadeElsewhere_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        const QStringList anna{"Anna", "Ben", QStringLiteral("Zoë")};
        QTest::newRow("LF only") << QByteArray("Anna\nBob\n") << QStringList{"Anna", "Bob"};
        QTest::newRow("no final line end")
            << QByteArray("Anna\r\nBob") << QStringList{"Anna", "Bob"};
        QTest::newRow("blank lines skipped")
            << QByteArray("\r\nAnna\r\n\r\n\nBob\r\n") << QStringList{"Anna", "Bob"};
        // Spaces are not trimmed: a line of three spaces is a name, and only empty lines are
        // skipped.
        QTest::newRow("spaces are a name") << QByteArray("   \r\n") << QStringList{"   "};
        QTest::newRow("UTF-8 with mark")
            << QByteArray("\xEF\xBB\xBFZo\xC3\xAB\r\n") << QStringList{QStringLiteral("Zoë")};
        QTest::newRow("UTF-8 without mark")
            << QByteArray("Zo\xC3\xAB\r\n") << QStringList{QStringLiteral("Zoë")};
        // The explicit length is needed because the literal holds NUL bytes. Its 32 bytes are 2
        // mark bytes, 12 for Anna's line, 10 for Ben's and 8 for Zoë plus CR, so the file ends
        // with a lone CR.
        QTest::newRow("UTF-16 LE with mark")
            << QByteArray("\xFF\xFE"
                          "A\0n\0n\0a\0\r\0\n\0B\0e\0n\0\r\0\n\0Z\0o\0\xEB\0\r\0\n\0",
                          32)
            << anna;
        QTest::newRow("UTF-16 BE with mark")
            << QByteArray("\xFE\xFF"
                          "\0A\0n\0n\0a\0\r\0\n\0B\0e\0n\0\r\0\n\0Z\0o\0\xEB\0\r\0\n",
                          32)
            << anna;
        // No mark and not valid UTF-8, so the bytes are read as Windows-1252, as the expected
        // "René€" shows.
        QTest::newRow("8-bit Windows-1252")
            << QByteArray("Zo\xEB\r\nRen\xE9\x80\r\n")
            << QStringList{QStringLiteral("Zoë"), QStringLiteral("René€")};
        // A CR not followed by LF still ends a line.
        QTest::newRow("a lone CR ends a line")
            << QByteArray("Ann\rMarie\r\nBob") << QStringList{"Ann", "Marie", "Bob"};
        // The vertical tab and the U+2028 separator are removed instead of splitting the line, so
        // "Ann" and "Marie" join.
        QTest::newRow("other line breaks are dropped") << QByteArray("Ann\x0B"
                                                                     "Marie\r\nJo\xE2\x80\xA8"
                                                                     "e\r\n")
                                                       << QStringList{"AnnMarie", "Joe"};
        // Tab, escape, the C1 control and DEL are dropped, and the line that held only an escape
        // becomes empty and gives no name.
        QTest::newRow("control characters are dropped")
            << QByteArray("Ann\tB\r\nAnna\x1B[0m\r\nO\xC2\x92"
                          "Brien\x7F\r\n\x1B\r\n")
            << QStringList{"AnnB", "Anna[0m", "OBrien"};
        QTest::newRow("empty") << QByteArray() << QStringList{};
        QTest::newRow("as written")
            << QByteArray("Ben\r\nZo\xC3\xAB\r\n") << QStringList{"Ben", QStringLiteral("Zoë")};
        // "Ann\r\r\n" gives just Ann; the empty piece between the two breaks adds no name.
        QTest::newRow("CR CR LF") << QByteArray("Ann\r\r\nBen\r\n") << QStringList{"Ann", "Ben"};
    }
    void readsFilesMadeElsewhere() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        bool inWrittenForm = false;
        // parse reports through the pointer whether the bytes are exactly the program's own form
        // of the list it returns.
        QCOMPARE(roster_format::parse(bytes, &inWrittenForm), std::optional<QStringList>(names));
        // The reader's word on the form saves writing the names out again
        // to compare: it must agree with doing so.
        QCOMPARE(inWrittenForm, roster_format::serializeClean(names) == bytes);
    }

    void whatIsNotARoster_data() {
        QTest::addColumn<QByteArray>("bytes");
        // A NUL byte refuses the file; the explicit length keeps the bytes after it in the array.
        QTest::newRow("NUL bytes") << QByteArray("Anna\0Ben\r\n", 10);
        // Without a mark these bytes are not read as UTF-16, and their NULs refuse the file.
        QTest::newRow("UTF-16 without mark") << QByteArray("A\0n\0n\0a\0\r\0\n\0", 12);
        // After a UTF-8 mark, bytes that are not UTF-8 are refused, with no fallback to
        // Windows-1252.
        QTest::newRow("UTF-8 mark, then bytes that are not UTF-8")
            << QByteArray("\xEF\xBB\xBFZo\xEB\r\n");
        QByteArray random(4096, '\0');
        quint32 x = 2463534242u; // xorshift: the same bytes every run
        for (char& c : random) {
            // Three shift-and-xor steps per byte, of which the low 8 bits become the byte.
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            c = char(x & 0xFF);
        }
        QTest::newRow("random bytes") << random;
    }
    void whatIsNotARoster() {
        QFETCH(QByteArray, bytes);
        QCOMPARE(roster_format::parse(bytes), std::nullopt);

        QTemporaryDir dir;
        // The bytes are written under the roster's real file name, then loaded through RosterFile.
        const QString path = dir.filePath(RosterFile::FileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        RosterFile roster(path);
        // names starts non-empty to show that load clears it even when it refuses the file.
        QStringList names{"stale"};
        QCOMPARE(roster.load(names), RosterFile::LoadResult::NotARoster);
        QVERIFY(names.isEmpty());
        // apply refuses as well, and the file's bytes stay exactly as written.
        QVERIFY(!roster.apply({"Anna"}, {}));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

    void missingFileIsCreatedEmpty() {
        QTemporaryDir dir;
        RosterFile roster(dir.filePath(RosterFile::FileName));
        QStringList names{QStringLiteral("stale")};
        // A missing file is created empty and reported as Created, and the stale list is cleared.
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
        // After two saves the folder holds name.lst and no other file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{RosterFile::FileName});
    }

    void aFailedSaveIsReported() {
        QTemporaryDir dir;
        // A file where the folder should be: nothing can be written below it.
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The path runs through a regular file, so nothing can be created under it.
        RosterFile roster(dir.filePath(QStringLiteral("blocker/name.lst")));
        QVERIFY(!roster.save({QStringLiteral("Anna")}));
        QVERIFY(roster.lastError().contains(QStringLiteral("name.lst")));
        QStringList names;
        // load on that path reports Failed rather than trying to create the file.
        QCOMPARE(roster.load(names), RosterFile::LoadResult::Failed);
    }

    void whereTheRosterLives() {
        QTemporaryDir program;
        QTemporaryDir data;
        const QString inProgram = QDir(program.path()).filePath(RosterFile::FileName);
        const QString inData = QDir(data.path()).filePath(RosterFile::FileName);
        // Gives the chosen path and the seed path; seedFrom is empty when there is nothing to copy
        // from.
        const auto where = [&](bool writable) {
            const RosterFile::Location l =
                RosterFile::locate(program.path(), writable, data.path());
            return QStringList{l.path, l.seedFrom};
        };
        // A writable program folder keeps the roster beside the program; a read-only one sends it
        // to the data folder.
        QCOMPARE(where(true), (QStringList{inProgram, ""}));
        QCOMPARE(where(false), (QStringList{inData, ""}));
        // A program folder that does not exist also leads to the data folder; this overload takes
        // no writable flag.
        QCOMPARE(RosterFile::locate(program.filePath("not-there"), data.path()).path, inData);

        // A read-only program folder with a roster: the data folder's copy
        // starts from it and is used from then on.
        QFile shipped(inProgram);
        QVERIFY(shipped.open(QIODevice::WriteOnly));
        shipped.write("Anna\r\nBen\r\n");
        shipped.close();
        // Now a roster sits in the read-only program folder, so it becomes the seed of the data
        // folder's copy.
        QCOMPARE(where(false), (QStringList{inData, inProgram}));
        RosterFile roster(inData, inProgram);
        QStringList names;
        // The first load creates the data copy from the seed: it reports Created, yet already
        // holds Anna and Ben.
        QCOMPARE(roster.load(names), RosterFile::LoadResult::Created);
        QCOMPARE(names, (QStringList{"Anna", "Ben"}));
        QVERIFY(roster.apply({"Carl"}, {"Anna"}));
        RosterFile again(inData, inProgram);
        QCOMPARE(again.load(names), RosterFile::LoadResult::Loaded);
        // A second RosterFile finds the data copy and loads it, with Carl added and Anna removed.
        QCOMPARE(names, (QStringList{"Ben", "Carl"}));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        // The shipped file in the program folder is left unchanged.
        QCOMPARE(shipped.readAll(), QByteArray("Anna\r\nBen\r\n"));
    }

    // An installed program's folder is never the roster's place, wherever
    // its tree is and even for a user who may write there; a build's
    // folder is.
    void whereAnInstalledProgramKeepsItsRoster() {
        const QString id = QStringLiteral("net.zorvane.Zorvane");
        QTemporaryDir prefix;
        QTemporaryDir data;
        const QString bin = prefix.filePath(QStringLiteral("bin"));
        const QString inData = QDir(data.path()).filePath(RosterFile::FileName);
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
        // A build folder, or a bin/ with no menu entry beside it: beside the program.
        QCOMPARE(rosterLocation(bin, data.path(), id).path,
                 QDir(bin).filePath(RosterFile::FileName));
        // While no desktop entry exists, neither bin nor the prefix itself counts as installed.
        QCOMPARE(rosterLocation(prefix.path(), data.path(), id).path,
                 QDir(prefix.path()).filePath(RosterFile::FileName));

        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("share/applications")));
        // An empty file named after the id under share/applications is enough to mark the prefix
        // as an installed tree.
        QFile entry(prefix.filePath(QStringLiteral("share/applications/%1.desktop").arg(id)));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.close();
        // From now on bin lies in an installed tree, so the roster moves to the data folder.
        QVERIFY(isInstalledTree(bin, id));
        QCOMPARE(rosterLocation(bin, data.path(), id).path, inData);
        // A trailing slash on the folder gives the same answer.
        QCOMPARE(rosterLocation(bin + "/", data.path(), id).path, inData);
        // The desktop entry must match the id it is asked about.
        QVERIFY(!isInstalledTree(bin, QStringLiteral("other.App")));
    }

    void changesApplyToTheFileAsItStands() {
        QTemporaryDir dir;
        // Two RosterFile objects on the same path, each changing the file in turn.
        RosterFile a(dir.filePath(RosterFile::FileName));
        RosterFile b(dir.filePath(RosterFile::FileName));
        QVERIFY(a.save({"Anna", "Carl"}));
        // apply returns the resulting list, sorted without regard to case, so "bob" falls between
        // Anna and Carl.
        QCOMPARE(a.apply({"bob"}, {}), std::optional<QStringList>({"Anna", "bob", "Carl"}));
        // b never loaded, yet its change builds on a's file: Anna is already present, Carl goes
        // and Dora is added.
        QCOMPARE(b.apply({"Dora", "Anna"}, {"Carl"}),
                 std::optional<QStringList>({"Anna", "bob", "Dora"}));
        // An empty change still returns the list as it stands on disk, b's edits included.
        QCOMPARE(a.apply({}, {}), std::optional<QStringList>({"Anna", "bob", "Dora"}));
        // The lock file stays in place, and nothing is ever written to it.
        QCOMPARE(QFileInfo(dir.filePath("name.lst.lock")).size(), 0);
    }

    // The names are kept in memory between changes, and read again whenever
    // the file is no longer the one this copy last saw, however it changed.
    void aChangeByAnotherEditorIsSeen_data() {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("rewritten in place, same size") << true;
        QTest::newRow("replaced by another file") << false;
    }
    void aChangeByAnotherEditorIsSeen() {
        QFETCH(bool, inPlace);
        QTemporaryDir dir;
        const QString path = dir.filePath(RosterFile::FileName);
        RosterFile roster(path);
        QVERIFY(roster.save({"Anna", "Carl"}));
        QStringList names;
        QCOMPARE(roster.load(names), Roster::LoadResult::Loaded);
        QCOMPARE(names, (QStringList{"Anna", "Carl"}));
        if (inPlace) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The new bytes are written over the old ones in place: 12 bytes for 12, so the file's
            // size alone cannot show the change.
            QVERIFY(file.write("Anne\r\nCarl\r\n") == 12);
        } else {
            // Removing the file and saving anew puts a different file at the same path.
            QVERIFY(QFile::remove(path));
            QVERIFY(RosterFile(path).save({"Anna", "Carl", "Dora"}));
        }
        QCOMPARE(roster.load(names), Roster::LoadResult::Loaded);
        const QStringList now =
            inPlace ? QStringList{"Anne", "Carl"} : QStringList{"Anna", "Carl", "Dora"};
        QCOMPARE(names, now);
        // Bob sorts between the first name and Carl, so the list the apply returns has him at
        // index 1.
        QStringList added = now;
        added.insert(1, "Bob");
        QCOMPARE(roster.apply({"Bob"}, {}), std::optional<QStringList>(added));
    }

    // Change after change by one copy, on a file as this program writes it
    // or as another program made it: each change edits the file this copy
    // last saw line by line where it can, and the file is always what
    // writing the list whole gives.
    void manyChangesInARowKeepTheFileWhole_data() {
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("as written") << QByteArray("anna\r\nBob\r\nCarl\r\n");
        QTest::newRow("LF line ends") << QByteArray("anna\nBob\nCarl\n");
        QTest::newRow("no last line end") << QByteArray("anna\r\nBob\r\nCarl");
        QTest::newRow("blank line") << QByteArray("anna\r\n\r\nBob\r\nCarl\r\n");
        QTest::newRow("out of order") << QByteArray("Carl\r\nanna\r\nBob\r\n");
        QTest::newRow("8-bit text") << QByteArray("anna\r\nBob\r\nCarl\r\nZo\xEB\r\n");
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                       "anna\r\nBob\r\nCarl\r\n");
    }
    void manyChangesInARowKeepTheFileWhole() {
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        RosterFile roster(dir.filePath(RosterFile::FileName));
        {
            QFile file(roster.path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(start);
        }
        QStringList model;
        QCOMPARE(roster.load(model), Roster::LoadResult::Loaded);
        // model is the test's own copy of the list, put in the file's order by list_order::sort.
        list_order::sort(model);
        // The pool mixes case variants, accented names and a name with a tab, so a step may add
        // and remove the same name.
        const QStringList pool{"Anna", "anna", "ANNA", "Bob",   "Álvaro", "Zoë", "carl",
                               "Carl", "Dora", "dora", "Émile", "a",      "zz",  "Tab\tName"};
        quint32 seed = 12345;
        // A fixed seed makes every run apply the same changes; next(n) takes the upper bits of the
        // state modulo n, giving 0 to n-1.
        const auto next = [&seed](int n) {
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 16) % quint32(n));
        };
        for (int step = 0; step < 300; ++step) {
            QStringList add;
            QStringList remove;
            // next(3) gives 0 to 2, so each step has up to two additions and up to two removals.
            for (int k = next(3); k > 0; --k)
                add << pool[next(int(pool.size()))];
            for (int k = next(3); k > 0; --k)
                remove << pool[next(int(pool.size()))];
            // Removals go before additions, so a name that is in both lists ends up present;
            // removal matches the exact case.
            for (const QString& name : remove)
                model.removeAll(name);
            for (const QString& added : add) {
                // Tabs are taken out of a name before it is kept, so "Tab\tName" becomes
                // "TabName".
                const QString name = QString(added).remove('\t');
                // Only exact duplicates are skipped: anna and Anna can both be listed.
                if (!model.contains(name)) {
                    // upper_bound with a case-insensitive comparison puts a new name after any
                    // names already present that equal it without regard to case.
                    const auto at = std::upper_bound(
                        model.begin(), model.end(), name, [](const QString& a, const QString& b) {
                            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
                        });
                    model.insert(at, name);
                }
            }
            QCOMPARE(roster.apply(add, remove), std::optional<QStringList>(model));
            QFile file(roster.path());
            QVERIFY(file.open(QIODevice::ReadOnly));
            // After every step the file's bytes equal a whole serialize of the model, whatever
            // form the file started in.
            QCOMPARE(file.readAll(), roster_format::serialize(model));
        }
    }

    // A roster or lock file that is a link or no regular file is refused,
    // read or written, and the file it points at is left alone.
    void aLinkOrSpecialFileIsNeverUsed_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("said");
        QTest::newRow("roster is a link") << "roster link"
                                          << "is a link";
        QTest::newRow("lock is a link") << "lock link"
                                        << "is a link";
        QTest::newRow("roster is a folder") << "roster folder"
                                            << "is not a regular file";
    }
    void aLinkOrSpecialFileIsNeverUsed() {
        QFETCH(QString, what);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString roster = dir.filePath(RosterFile::FileName);
        const QString target = dir.filePath(QStringLiteral("secret.txt"));
        QFile secret(target);
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("line one\nline two\n");
        secret.close();
        // Sets one of three traps: the roster as a link to secret.txt, the lock as such a link
        // after a real save, or a folder in the roster's place.
        if (what == "roster link") {
            QVERIFY(QFile::link(target, roster));
        } else if (what == "lock link") {
            QVERIFY(RosterFile(roster).save({"Anna"}));
            QVERIFY(QFile::link(target, roster + ".lock"));
        } else {
            QVERIFY(QDir(dir.path()).mkdir(RosterFile::FileName));
        }
        RosterFile file(roster);
        QStringList names;
        // load and save are checked only when the roster itself is the trap; apply is checked in
        // every case.
        if (what != "lock link") {
            QCOMPARE(file.load(names), RosterFile::LoadResult::Failed);
            QVERIFY(names.isEmpty());
            QVERIFY(!file.save({"Anna"}));
        }
        QVERIFY(!file.apply({"Ben"}, {}));
        // The message gives both the reason and the folder.
        QVERIFY2(file.lastError().contains(said) && file.lastError().contains(dir.path()),
                 qPrintable(file.lastError()));
        QVERIFY(secret.open(QIODevice::ReadOnly));
        // The link's target keeps its bytes.
        QCOMPARE(secret.readAll(), QByteArray("line one\nline two\n"));
    }

    // A full disk: the write fails, the message says why, the old file stays.
    void aFullDiskKeepsTheOldFile() {
        QTemporaryDir dir;
        RosterFile roster(dir.filePath(RosterFile::FileName));
        QStringList before;
        // "Pupil 000" plus CR LF is 11 bytes, so the 200 lines come to 2200 bytes, already past
        // the 1 KiB limit set below.
        for (int i = 0; i < 200; ++i)
            before << QStringLiteral("Pupil %1").arg(i, 3, 10, QLatin1Char('0'));
        QVERIFY(roster.save(before));
        const QByteArray old = roster_format::serialize(before);

        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Ignoring SIGXFSZ makes a write past the limit fail instead of ending the process.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 1024; // no file may grow past 1 KiB
        // With the limit in force, both a whole save and an apply must fail, since the new file
        // would pass 1 KiB.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool saved201 = roster.save(before + QStringList{"Zoe"});
        const std::optional<QStringList> applied = roster.apply({"Zoe"}, {});
        // The limit and the signal handler are restored before any QVERIFY can return early.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);

        QVERIFY(!saved201);
        QVERIFY(!applied);
        // The message names the file and carries a real system reason.
        QVERIFY2(roster.lastError().contains("name.lst") &&
                     !roster.lastError().contains("Unknown error"),
                 qPrintable(roster.lastError()));
        QFile file(roster.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The old 2200 bytes are still the roster.
        QCOMPARE(file.readAll(), old);
        // Only the roster and its lock remain afterwards.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{RosterFile::FileName, RosterFile::FileName + ".lock"}));
    }

    // A disk that fails the sync of the new file (EIO, or ENOSPC on a file
    // system that reserves late): the save fails with the system's reason,
    // and the old file is still the roster.
    void aSyncThatFailsIsAFailedSave_data() {
        QTest::addColumn<int>("error");
        QTest::newRow("input/output error") << EIO;
        QTest::newRow("no space left") << ENOSPC;
    }
    void aSyncThatFailsIsAFailedSave() {
        QFETCH(int, error);
        QTemporaryDir dir;
        RosterFile roster(dir.filePath(RosterFile::FileName));
        QVERIFY(roster.save({"Anna"}));
        // The hook lambda captures nothing, so the error code reaches it through this static.
        static int failWith = 0;
        failWith = error;
        // Every sync call now fails with the chosen errno.
        file_error::setSyncCallForTests([](int) {
            errno = failWith;
            return -1;
        });
        const std::optional<QStringList> applied = roster.apply({"Ben"}, {});
        // The hook is cleared at once, before checks that could return early.
        file_error::setSyncCallForTests(nullptr);
        QVERIFY(!applied);
        // lastError carries the same text that systemReason gives for that errno.
        QVERIFY2(roster.lastError().contains(file_error::systemReason(error)),
                 qPrintable(roster.lastError()));
        QFile file(roster.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The roster still holds its old line, without Ben.
        QCOMPARE(file.readAll(), QByteArray("Anna\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{RosterFile::FileName, RosterFile::FileName + ".lock"}));
    }

    // A change that changes nothing writes nothing to a file in this
    // program's form (no disk sync for a quiz start); a file made elsewhere
    // is written in the program's form all the same.
    void aChangeThatChangesNothingWritesNothing_data() {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<bool>("written");
        QTest::newRow("as this program writes it") << QByteArray("Anna\r\nBen\r\n") << false;
        QTest::newRow("LF line ends") << QByteArray("Anna\nBen\n") << true;
        QTest::newRow("out of order") << QByteArray("Ben\r\nAnna\r\n") << true;
    }
    void aChangeThatChangesNothingWritesNothing() {
        QFETCH(QByteArray, start);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(RosterFile::FileName);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(start);
        }
        RosterFile roster(path);
        QStringList names;
        QCOMPARE(roster.load(names), Roster::LoadResult::Loaded);
        // A write replaces the file, so its inode tells.
        const auto inode = [&] {
            struct stat info {};
            return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
        };
        const auto before = inode();
        // Two changes that change nothing: an empty one, then adding Anna, who is present, while
        // removing Cora, who is absent.
        QCOMPARE(roster.apply({}, {}), std::optional<QStringList>(QStringList{"Anna", "Ben"}));
        QCOMPARE(roster.apply({"Anna"}, {"Cora"}),
                 std::optional<QStringList>(QStringList{"Anna", "Ben"}));
        // The inode changes only if the file was replaced, which the row expects for files not in
        // the program's form.
        QCOMPARE(inode() != before, written);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Either way the file ends up in the program's form.
        QCOMPARE(file.readAll(), QByteArray("Anna\r\nBen\r\n"));
    }
};

ZORVANE_TEST(tst_RosterFile)
#include "tst_rosterfile.moc"
