#include "TestMain.h"
#include "TestStores.h"
#include "core/common/Median.h"
#include "core/learning/FactRules.h"
#include "core/learning/PairMemory.h"
#include "core/results/QuizRecord.h"
#include "core/roster/RosterTable.h"
#include "core/store/LabNotifier.h"
#include "core/store/LabServer.h"
#include "core/store/SettingsStore.h"
#include "core/store/StoreCopy.h"
#include "core/store/StoreKeys.h"
#include "core/store/StoreSchema.h"
#include "core/store/StudentRecord.h"
#include "core/store/Transaction.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

class tst_SettingsStore : public QObject {
    Q_OBJECT

    test_store::Files m_files;
    QString path() const { return m_files.path(); }
    StoreConfig config() const { return m_files.config(); }

    // Runs statements on the store as another program would, outside the
    // store object.
    bool behindTheProgram(const QStringList& statements) const {
        if (test_store::postgres())
            return test_store::adminExec(test_store::database(), statements);
        bool ok = true;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "behind");
            db.setDatabaseName(path());
            ok = db.open();
            for (const QString& statement : statements)
                ok = ok && QSqlQuery(db).exec(statement);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("behind"));
        return ok;
    }

private slots:
    void init() { m_files.reset(); }

    void missingKeysReadEmpty() {
        SettingsStore store(config());
        QVERIFY2(store.isOpen(), qPrintable(store.lastError()));
        QCOMPARE(store.read(QStringLiteral("Anna"), RecordKey::Level), QString());
        QCOMPARE(store.readData(DataKey::PW), QString());
        QCOMPARE(store.lookup(QStringLiteral("Anna"), RecordKey::Level), QString());
    }

    void savesSurviveReopening() {
        {
            SettingsStore store(config());
            QVERIFY(store.save(QStringLiteral("Anna"), RecordKey::Level, QStringLiteral("4")));
            QCOMPARE(store.read(QStringLiteral("Anna"), RecordKey::Level), QStringLiteral("4"));
            QVERIFY(store.saveData(DataKey::TeacherMode, QStringLiteral("True")));
            QVERIFY(store.save(QStringLiteral("Anna"), RecordKey::Level, QStringLiteral("5")));
        }
        SettingsStore again(config());
        QCOMPARE(again.read(QStringLiteral("Anna"), RecordKey::Level), QStringLiteral("5"));
        QCOMPARE(again.readData(DataKey::TeacherMode), QStringLiteral("True"));
    }

    void namesAreStoredAsTheyStand_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("comma and quote") << QStringLiteral("O'Brien, \"Jo\"");
        QTest::newRow("leading spaces") << QStringLiteral("   Ann");
        QTest::newRow("three spaces") << QStringLiteral("   ");
        QTest::newRow("sql-looking") << QStringLiteral("x'); DELETE FROM pupil_values; --");
        QTest::newRow("path separators") << QStringLiteral("a/b\\c");
        QTest::newRow("brackets") << QStringLiteral("[Data]");
        QTest::newRow("letters beyond ASCII") << QStringLiteral("Zoë Ñúñez 李");
        QTest::newRow("very long") << QString(5000, QLatin1Char('x'));
        QTest::newRow("JSON-looking") << QStringLiteral("\"],[\"x\\\"\\u0041");
        QTest::newRow("tab and bell") << QStringLiteral("Ann\tMarie\a");
    }
    void namesAreStoredAsTheyStand() {
        QFETCH(QString, name);
        SettingsStore store(config());
        QVERIFY(store.save(QStringLiteral("Bob"), RecordKey::Level, QStringLiteral("2")));
        // Seeded with a whole class, the name is matched exactly.
        QVERIFY(seedStudentRecords(store, {QStringLiteral("Ann"), name, QStringLiteral("Zed")}));
        QCOMPARE(store.read(name, RecordKey::TotalTime), QStringLiteral("0"));
        QCOMPARE(
            store.records().withoutValue({name, QStringLiteral("Bob")}, RecordKey::TotalCorrect),
            std::optional<QStringList>(QStringList{QStringLiteral("Bob")}));
        QVERIFY(store.save(name, RecordKey::Level, QStringLiteral("7")));
        QCOMPARE(store.read(name, RecordKey::Level), QStringLiteral("7"));
        QCOMPARE(store.read(QStringLiteral("Bob"), RecordKey::Level), QStringLiteral("2"));
        QVERIFY(store.deleteSection(name));
        QCOMPARE(store.read(name, RecordKey::Level), QString());
        QCOMPARE(store.read(QStringLiteral("Bob"), RecordKey::Level), QStringLiteral("2"));
    }

    void sectionNamesCompareExactly() {
        SettingsStore store(config());
        QVERIFY(store.save(QStringLiteral("Anna"), RecordKey::Level, QStringLiteral("3")));
        QCOMPARE(store.read(QStringLiteral("anna"), RecordKey::Level), QString());
        QVERIFY(store.deleteSection(QStringLiteral("anna")));
        QCOMPARE(store.read(QStringLiteral("Anna"), RecordKey::Level), QStringLiteral("3"));
    }

    void aPupilNamedDataNeverTouchesProgramValues() {
        SettingsStore store(config());
        QVERIFY(store.saveData(DataKey::PW, QStringLiteral("12345")));
        const QString data = QStringLiteral("Data");
        QCOMPARE(seedStudentRecord(store, data), SeedResult::Seeded);
        QCOMPARE(store.read(data, RecordKey::Level), QStringLiteral("1"));
        QCOMPARE(store.read(data, DataKey::PW), QString());
        QCOMPARE(store.readData(RecordKey::Level), QString());
        QVERIFY(store.deleteSection(data));
        QCOMPARE(store.readData(DataKey::PW), QStringLiteral("12345"));
    }

    void deletingAMissingSectionDoesNothing() {
        SettingsStore store(config());
        QVERIFY(store.save(QStringLiteral("Anna"), RecordKey::Level, QStringLiteral("3")));
        QVERIFY(store.deleteSection(QStringLiteral("Nobody")));
        QCOMPARE(store.read(QStringLiteral("Anna"), RecordKey::Level), QStringLiteral("3"));
    }

    void seedingWritesAFreshRecordOnlyWhenTotalCorrectIsEmpty() {
        SettingsStore store(config());
        QCOMPARE(seedStudentRecord(store, QStringLiteral("New")), SeedResult::Seeded);
        const QStringList keys = {RecordKey::Level,          RecordKey::TotalCorrect,
                                  RecordKey::TotalAttempted, RecordKey::TotalTime,
                                  RecordKey::LastCorrect,    RecordKey::LastAttempted,
                                  RecordKey::LastTime};
        QStringList values;
        for (const QString& key : keys)
            values << store.read(QStringLiteral("New"), key);
        QCOMPARE(values, (QStringList{"1", "0", "0", "0", "0", "0", "0"}));

        // "TotalCorrect" present: left alone, even without "Level".
        QVERIFY(store.save(QStringLiteral("Old"), RecordKey::TotalCorrect, QStringLiteral("9")));
        QCOMPARE(seedStudentRecord(store, QStringLiteral("Old")), SeedResult::AlreadyThere);
        QCOMPARE(store.read(QStringLiteral("Old"), RecordKey::Level), QString());

        // An empty stored value counts as missing.
        QVERIFY(store.save(QStringLiteral("Blank"), RecordKey::TotalCorrect, QString()));
        QCOMPARE(seedStudentRecord(store, QStringLiteral("Blank")), SeedResult::Seeded);
    }

    void answersFromBeforeMoveIntoTheNewTables() {
        // A store from before kept each answer with the pupil's name and an
        // ISO time, beside an index as large as the table.
        QStringList old{"CREATE TABLE answers (pupil TEXT NOT NULL, first INTEGER NOT NULL,"
                        " second INTEGER NOT NULL, is_right INTEGER NOT NULL, ms BIGINT NOT NULL,"
                        " asked TEXT NOT NULL)",
                        "CREATE INDEX answers_by_pupil ON answers (pupil, first, second,"
                        " is_right, ms, asked)",
                        "INSERT INTO answers VALUES ('Ben', 3, 4, 1, 900,"
                        " '2026-11-30T08:00:00.000Z')"};
        // Anna missed 7 x 8 once, then got it right eleven times.
        for (int i = 0; i < 12; ++i)
            old << QStringLiteral("INSERT INTO answers VALUES ('Anna', 7, 8, %1, %2,"
                                  " '2026-12-01T10:00:%3.250Z')")
                       .arg(i == 0 ? 0 : 1)
                       .arg(1000 + 100 * i)
                       .arg(i, 2, 10, QLatin1Char('0'));
        QVERIFY(behindTheProgram(old));
        StoreConfig owner = config();
        owner.createTables = true;
        SettingsStore store(owner);
        QVERIFY2(store.isOpen(), qPrintable(store.lastError()));

        const auto history = store.answers().history({"Anna", "Ben"});
        QVERIFY(history);
        QCOMPARE(history->size(), 2);
        const FactAnswers anna = history->at(0).pupil == "Anna" ? history->at(0) : history->at(1);
        QCOMPARE(anna.asked, 12);
        QCOMPARE(anna.right, 11);
        QCOMPARE(anna.lastAsked,
                 QDateTime::fromString("2026-12-01T10:00:11.250Z", Qt::ISODateWithMs));
        // The chart counts her latest ten: the early miss is behind her.
        const auto recent = store.answers().recent({"Anna"});
        QVERIFY(recent);
        QCOMPARE(recent->size(), 1);
        QCOMPARE(recent->at(0).asked, 10);
        QCOMPARE(recent->at(0).right, 10);
        QCOMPARE(recent->at(0).ms, (QList<qint64>{1650}));
        const auto gone = store.connection().read(store_sql::Sql::HasOldAnswers);
        QVERIFY(gone);
        QCOMPARE(gone->first().first().toInt(), 0);
        // A pupil deleted takes every answer along.
        QVERIFY(store.deleteSection("Anna"));
        QCOMPARE(store.answers().history({"Anna"})->size(), 0);
        QCOMPARE(store.answers().recent({"Anna"})->size(), 0);
        QCOMPARE(store.answers().all()->size(), 1);
    }

    // Each quiz brings the pupil's memory of each pair and their weekly
    // counts up to date with it; a store from before gets both from the
    // answers it kept, as if each quiz had been recorded now.
    void theFactsMemoryAndProgressFollowEveryQuiz() {
        StoreConfig owner = config();
        owner.createTables = true;
        const QDateTime monday = QDateTime(QDate(2026, 11, 2), QTime(9, 0)).toUTC();
        const auto quiz = [&](int week, bool right) {
            QList<Answer> answers;
            for (int i = 0; i < 10; ++i)
                answers << Answer{i % 2 ? 7 : 8, i % 2 ? 8 : 7, right || i > 0, 2000,
                                  monday.addDays(7 * week).addSecs(i)};
            return answers;
        };
        using Rows = QList<AnswerStore::WeekRow>;
        const auto rows = [](const Rows& r) {
            QStringList out;
            for (const auto& w : r)
                out << QStringLiteral("%1 %2 %3/%4")
                           .arg(w.pupil, QDate::fromJulianDay(w.week).toString(Qt::ISODate))
                           .arg(w.known)
                           .arg(w.automatic);
            return out;
        };
        QList<PairMemory> memory;
        {
            SettingsStore store(owner);
            QVERIFY2(store.isOpen(), qPrintable(store.lastError()));
            AnswerStore& answers = store.answers();
            QVERIFY(answers.save("Anna", quiz(0, false)));
            QVERIFY(answers.save("Anna", quiz(2, true)));
            QVERIFY(answers.save("Ben", {{3, 4, false, 9000, monday}}));
            memory = *answers.memory("Anna");
            QCOMPARE(memory.size(), 1); // 7 x 8 and 8 x 7: one pair
            QCOMPARE(memory[0].low, 7);
            QCOMPARE(memory[0].orders, quint8(15));
            QCOMPARE(memory[0].lastSeen, monday.addDays(14).addSecs(9).toMSecsSinceEpoch());
            QVERIFY(memory[0].stability > 10);
            // Week one: 8 x 7 had its one miss among 5 answers (not known);
            // week three: both cells with ten answers, 9 and 10 right.
            QCOMPARE(
                rows(*answers.progress({"Anna", "Ben", "Cara"})),
                (QStringList{"Anna 2026-11-02 1/0", "Anna 2026-11-16 2/2", "Ben 2026-11-02 0/0"}));
        }
        // The same answers in a store of the version before.
        QVERIFY(behindTheProgram({"DELETE FROM fact_memory", "DELETE FROM fact_progress",
                                  test_store::postgres()
                                      ? "UPDATE program_values SET value = '2' WHERE key ="
                                        " 'SchemaVersion'"
                                      : "PRAGMA user_version = 2"}));
        // The move says how far it has come, pupil after pupil, to the end.
        QList<QPair<qint64, qint64>> told;
        StoreSchema::setProgress([&](const QString& path, qint64 done, qint64 total) {
            QCOMPARE(path, test_store::config(this->path()).serverName());
            told.append({done, total});
        });
        SettingsStore store(owner);
        StoreSchema::setProgress({});
        QVERIFY2(store.isOpen(), qPrintable(store.lastError()));
        QCOMPARE(told, (QList<QPair<qint64, qint64>>{{0, 2}, {1, 2}, {2, 2}}));
        const auto again = store.answers().memory("Anna");
        QVERIFY(again);
        QCOMPARE(again->size(), 1);
        QCOMPARE(again->at(0).stability, memory[0].stability);
        QCOMPARE(again->at(0).orders, memory[0].orders);
        QCOMPARE(rows(*store.answers().progress({"Anna"})),
                 (QStringList{"Anna 2026-11-02 1/0", "Anna 2026-11-16 2/2"}));
        // A pupil deleted takes them along.
        QVERIFY(store.deleteSection("Anna"));
        QCOMPARE(store.answers().memory("Anna")->size(), 0);
        QCOMPARE(store.answers().progress({"Anna"})->size(), 0);
        QCOMPARE(store.answers().memory("Ben")->size(), 1);
    }

    // The class chart sums the pupils it is given, whoever else has answers.
    void theClassIsThePupilsListed() {
        SettingsStore store(config());
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QVERIFY(store.answers().save("Anna", {{7, 8, true, 2000, now}}));
        QVERIFY(store.answers().save("Ben", {{7, 8, false, 4000, now}}));
        QVERIFY(store.answers().save("Cara", {{7, 8, false, 9000, now}, {2, 2, true, 1, now}}));
        const auto sums = [&](const QStringList& pupils) {
            const auto facts = store.answers().recent(pupils);
            QStringList out;
            for (const FactAnswers& f : *facts)
                out << QStringLiteral("%1x%2 %3/%4 %5")
                           .arg(f.first)
                           .arg(f.second)
                           .arg(f.right)
                           .arg(f.asked)
                           .arg(medianOf(f.ms).value_or(-1));
            out.sort();
            return out;
        };
        QCOMPARE(sums({"Anna", "Ben"}), QStringList{"7x8 1/2 3000"});
        QCOMPARE(sums({"Anna", "Ben", "Cara", "Dan"}), (QStringList{"2x2 1/1 0", "7x8 1/3 4000"}));
        QCOMPARE(sums({"Cara"}), (QStringList{"2x2 1/1 0", "7x8 0/1 9000"}));
        QCOMPARE(sums({"Dan"}), QStringList{});
    }

    void aDamagedStoreIsReportedAndLeftAlone() {
        if (test_store::postgres())
            QSKIP("a file of the embedded store");
        const QByteArray garbage(4096, 'z');
        {
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(garbage);
        }
        {
            SettingsStore store(path());
            QVERIFY(!store.isOpen());
            QVERIFY(!store.lastError().isEmpty());
            QCOMPARE(store.read(QStringLiteral("Anna"), RecordKey::Level), QString());
            QCOMPARE(store.lookup(QStringLiteral("Anna"), RecordKey::Level), std::nullopt);
            QVERIFY(!store.save(QStringLiteral("Anna"), RecordKey::Level, QStringLiteral("1")));
            // Every later failure keeps the first cause.
            QVERIFY2(store.lastError().contains("file is not a database"),
                     qPrintable(store.lastError()));
            QCOMPARE(seedStudentRecord(store, QStringLiteral("Anna")), SeedResult::Failed);
            QVERIFY(!store.deleteSection(QStringLiteral("Anna")));
        }
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), garbage);
    }

    // The store holds the password's digest and every record: this user's
    // alone, made so and tightened when an older one is opened.
    void theStoreIsTheUsersAlone() {
        if (test_store::postgres())
            QSKIP("a file of the embedded store");
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Zorvane"));
        const QString made = folder + QStringLiteral("/zorvane.sqlite");
        const auto modeOf = [](const QString& path) {
            struct stat st {};
            return ::stat(QFile::encodeName(path).constData(), &st) == 0
                       ? QString::number(st.st_mode & 0777, 8)
                       : QStringLiteral("missing");
        };
        {
            SettingsStore store(made);
            QVERIFY(store.saveData(DataKey::PW, QStringLiteral("digest")));
            QCOMPARE(modeOf(made), QStringLiteral("600")); // owner read and write
            QCOMPARE(modeOf(made + "-wal"), QStringLiteral("600"));
            QCOMPARE(modeOf(folder), QStringLiteral("700"));
        }
        const QFile::Permissions open =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(made, open));
        QVERIFY(QFile::setPermissions(folder,
                                      open | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
        SettingsStore again(made);
        QCOMPARE(again.readData(DataKey::PW), QStringLiteral("digest"));
        QCOMPARE(modeOf(made), QStringLiteral("600"));
        QCOMPARE(modeOf(folder), QStringLiteral("700"));
    }

    // A full disk is named as such, with the file, not as a bare
    // "disk I/O error". Needs a small file system of its own: root only.
    void aFullDiskIsSaidAsSuch() {
        if (test_store::postgres())
            QSKIP("a file of the embedded store");
        QTemporaryDir dir;
        if (geteuid() != 0 || QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=128k", "tmpfs",
                                                          dir.path()}) != 0)
            QSKIP("cannot mount a small file system here");
        const QString path = dir.filePath(QStringLiteral("zorvane.sqlite"));
        QString error;
        {
            SettingsStore store(path);
            QFile filler(dir.filePath(QStringLiteral("filler")));
            if (store.isOpen() && filler.open(QIODevice::WriteOnly)) {
                const QByteArray block(4096, 'x');
                while (filler.write(block) == block.size() && filler.flush()) {
                }
                filler.close();
                if (!store.save(QStringLiteral("Anna"), RecordKey::Level, QString(20000, 'x')))
                    error = store.lastError();
            }
        }
        QProcess::execute("umount", {"-l", dir.path()});
        QVERIFY2(error.contains(path) &&
                     error.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))),
                 qPrintable(error));
    }

    void twoStoresOnOneFileSeeEachOthersSaves() {
        SettingsStore first(config());
        SettingsStore second(config());
        QVERIFY(first.save(QStringLiteral("Anna"), RecordKey::Level, QStringLiteral("2")));
        QCOMPARE(second.read(QStringLiteral("Anna"), RecordKey::Level), QStringLiteral("2"));
        QVERIFY(second.saveData(
            {{DataKey::Percentage, QStringLiteral("80")}, {DataKey::Timed, QString()}}));
        QCOMPARE(first.readData(DataKey::Percentage), QStringLiteral("80"));
    }

    // Two copies change the roster at once; each change applies to the
    // roster as it stands.
    void theRosterOfASharedStore() {
        const auto sorted = [](std::optional<QStringList> names) {
            if (names)
                names->sort();
            return names;
        };
        SettingsStore first(config());
        SettingsStore second(config());
        QCOMPARE(sorted(RosterTable(first).apply({"Carl", "anna", "Bob"}, {})),
                 std::optional<QStringList>(QStringList{"Bob", "Carl", "anna"}));
        QCOMPARE(sorted(RosterTable(second).apply({"Dora", "Bob"}, {"Carl"})),
                 std::optional<QStringList>(QStringList{"Bob", "Dora", "anna"}));
        QCOMPARE(sorted(RosterTable(first).names()),
                 std::optional<QStringList>(QStringList{"Bob", "Dora", "anna"}));
        // A change that changes nothing (a quiz start, a close) raises no
        // version, so no other computer is told to read the roster again.
        const std::optional<QString> version = first.lookupData(QStringLiteral("RosterVersion"));
        QVERIFY(version && !version->isEmpty());
        RosterTable table(first);
        QVERIFY(table.apply({}, {}));
        QVERIFY(table.apply({"Bob", "anna"}, {"Carl"}));
        QCOMPARE(second.lookupData(QStringLiteral("RosterVersion")), version);
    }

    // A store copied in names its roster through the roster's own change:
    // a computer that read the (empty) roster before sees the names at once.
    void aCopyIsSeenByEveryRunningComputer() {
        SettingsStore lab(config());
        RosterTable running(lab);
        QCOMPARE(running.names(), std::optional<QStringList>(QStringList{}));
        QTemporaryDir other;
        SettingsStore local(other.filePath(QStringLiteral("local.sqlite")));
        QVERIFY(local.save("Anna", RecordKey::Level, "2"));
        QString error;
        QVERIFY2(copyStore(local, {"Anna", "Ben"}, lab, error), qPrintable(error));
        QCOMPARE(running.names(), std::optional<QStringList>(QStringList{"Anna", "Ben"}));
    }

    // Seeding looks and writes in one statement: a quiz another copy
    // commits while the seed waits is never written over by a fresh record.
    void seedingNeverWritesOverAQuizCommittedMeanwhile() {
        SettingsStore store(config());
        std::atomic<bool> holding{false};
        std::atomic<bool> written{false};
        QThread* quiz = QThread::create([&] {
            SettingsStore other(config());
            written = transact(
                other.connection(), Transaction::Lock::Pupil, Transaction::Change::None,
                [&] {
                    const bool saved = other.save(
                        "Anna", {{RecordKey::Level, "4"}, {RecordKey::TotalCorrect, "7"}});
                    holding = true;
                    QThread::msleep(300); // the seed waits for this commit
                    return saved;
                },
                "Anna");
            holding = true;
        });
        quiz->start();
        QTRY_VERIFY_WITH_TIMEOUT(holding.load(), 5000);
        QVERIFY(seedStudentRecord(store, "Anna") != SeedResult::Failed);
        QVERIFY(quiz->wait(10000));
        delete quiz;
        QVERIFY(written.load());
        QCOMPARE(store.read("Anna", RecordKey::TotalCorrect), QStringLiteral("7"));
        QCOMPARE(store.read("Anna", RecordKey::Level), QStringLiteral("4"));
    }

    // A quiz writes the memory of the pairs it asked, not every pair the
    // pupil holds.
    void aQuizWritesOnlyThePairsItAsked() {
        if (test_store::postgres())
            QSKIP("counted with a trigger of SQLite's");
        SettingsStore store(config());
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QList<Answer> many;
        for (int a = 1; a <= 6; ++a)
            many << Answer{a, a + 1, true, 2000, now};
        QVERIFY(store.answers().save("Anna", many));
        QVERIFY(behindTheProgram({"CREATE TABLE memory_writes (pair INTEGER)",
                                  "CREATE TRIGGER memory_written AFTER INSERT ON fact_memory"
                                  " BEGIN INSERT INTO memory_writes VALUES"
                                  " (NEW.low * 100 + NEW.high); END"}));
        QVERIFY(store.answers().save(
            "Anna", {{2, 3, true, 1500, now.addSecs(60)}, {3, 2, false, 4000, now.addSecs(61)}}));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "count");
        QList<int> pairs;
        {
            db.setDatabaseName(path());
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("SELECT pair FROM memory_writes ORDER BY pair"));
            while (q.next())
                pairs << q.value(0).toInt();
        }
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("count"));
        QCOMPARE(pairs, (QList<int>{203}));
        QCOMPARE(store.answers().memory("Anna")->size(), 6);
    }

    // Another copy bringing the store up to date holds its write lock: this
    // one waits for the move to end and opens, rather than giving up the
    // store for the session.
    void aStoreBusyWithAMoveIsWaitedFor() {
        if (test_store::postgres())
            QSKIP("a file of the embedded store");
        { SettingsStore made(config()); }
        QVERIFY(behindTheProgram({"PRAGMA user_version = 5"}));
        std::atomic<bool> holding{false};
        QThread* mover = QThread::create([&] {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "mover");
                db.setDatabaseName(path());
                if (db.open() && QSqlQuery(db).exec("BEGIN IMMEDIATE")) {
                    holding = true;
                    QThread::msleep(800);
                    QSqlQuery(db).exec("COMMIT");
                }
                holding = true;
            }
            QSqlDatabase::removeDatabase(QStringLiteral("mover"));
        });
        mover->start();
        QTRY_VERIFY_WITH_TIMEOUT(holding.load(), 5000);
        StoreConfig waiting = config();
        waiting.busyTimeoutMs = 100;
        waiting.moveWaitMs = 10000;
        int told = 0;
        StoreSchema::setProgress([&](const QString&, qint64, qint64) { ++told; });
        SettingsStore store(waiting);
        StoreSchema::setProgress({});
        QVERIFY(mover->wait(10000));
        delete mover;
        QVERIFY2(store.isOpen(), qPrintable(store.lastError()));
        QVERIFY(told > 0);
        QVERIFY(store.saveData("After", "yes"));
    }

    // A statement the lab's server refuses is its answer: the connection
    // stays as it was, with no reconnect and no catch-up of everything.
    void aRefusedStatementKeepsTheConnection() {
        if (!test_store::postgres())
            QSKIP("a shared store's server");
        SettingsStore store(config());
        int caughtUp = 0;
        store.setChangeHandler([&](const QString&) { ++caughtUp; });
        const auto backend = [&] {
            const auto rows = store.connection().read(QStringLiteral("SELECT pg_backend_pid()"));
            return rows && !rows->isEmpty() ? rows->first().first().toInt() : -1;
        };
        const int before = backend();
        QVERIFY(before > 0);
        QVERIFY(!store.connection().read(QStringLiteral("SELECT 1 / 0")));
        QVERIFY2(store.lastError().contains("division by zero"), qPrintable(store.lastError()));
        QCOMPARE(store.connection().state(), Connection::State::Open);
        QVERIFY(
            !transact(store.connection(), Transaction::Lock::Lab, Transaction::Change::Values, [&] {
                return store.connection().read(QStringLiteral("SELECT 1 / 0")).has_value();
            }));
        QCOMPARE(backend(), before);
        QVERIFY(store.saveData("After", "yes"));
        QCoreApplication::processEvents();
        QCOMPARE(caughtUp, 0);
    }

    // The server goes away in the middle of a session: the save fails with
    // a message naming the server, and once it is back the store is too.
    // The connection is lost between two actions, by a restart of the
    // server or by its backend being ended: the next write and read go
    // through on a fresh connection, once, with nothing said.
    void aLostConnectionIsTakenUpAgain_data() {
        QTest::addColumn<QString>("loss");
        QTest::newRow("server restarted") << "restart";
        QTest::newRow("backend terminated") << "terminate";
    }
    void aLostConnectionIsTakenUpAgain() {
        QFETCH(QString, loss);
        if (!test_store::postgres())
            QSKIP("a shared store's server");
        SettingsStore store(config());
        QVERIFY(store.save("Anna", RecordKey::Level, "2"));
        if (loss == "restart") {
            QVERIFY(test_store::server("stop") && test_store::server("start"));
        } else {
            QVERIFY(test_store::adminExec(test_store::database(),
                                          {"SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                           " WHERE application_name = 'zorvane'"}));
        }
        // A quiz that ends now is kept, and once.
        const auto recorded = recordQuiz(store, "Anna", {3, 4, 20}, false,
                                         {{2, 3, true, 900, QDateTime::currentDateTimeUtc()}});
        QVERIFY2(recorded, qPrintable(store.lastError()));
        QVERIFY(test_store::adminExec(test_store::database(),
                                      {"SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                       " WHERE application_name = 'zorvane'"}));
        QCOMPARE(store.lookup("Anna", RecordKey::LastAttempted), std::optional<QString>("4"));
        QCOMPARE(store.read("Anna", RecordKey::Level), QStringLiteral("2"));
        const auto answers = store.answers().recent({"Anna"});
        QVERIFY(answers && answers->size() == 1 && answers->first().asked == 1);
    }

    // A backend that stops answering holds no call longer than the limit:
    // the connection is cut and the call runs again on a fresh connection,
    // with nothing said. (A whole server that stops answering is tried by
    // hand with bench/lab/lab_faults: stopping every process of the test
    // server here would hold every later test if this one were cut short.)
    void aServerThatStopsAnsweringIsGivenUp() {
        if (!test_store::postgres())
            QSKIP("a shared store's server");
        SettingsStore store(config());
        store.setWaitLimit(300);
        QVERIFY(store.save("Anna", RecordKey::Level, "2"));
        const auto signalBackends = [](const char* signal) {
            QStringList pids;
            QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "pids");
            db.setDatabaseName(test_store::database());
            if (db.open()) {
                QSqlQuery q(db);
                q.exec("SELECT pid FROM pg_stat_activity WHERE application_name = 'zorvane'");
                while (q.next())
                    pids << q.value(0).toString();
            }
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("pids");
            return !pids.isEmpty() &&
                   QProcess::execute("kill", QStringList{QString("-") + signal} + pids) == 0;
        };
        QVERIFY(signalBackends("STOP"));
        // Whatever happens below, the stopped backend goes on afterwards. A
        // backend may end between the listing and the signal: no failure.
        const auto resume = qScopeGuard([&] { signalBackends("CONT"); });
        QElapsedTimer waited;
        waited.start();
        const std::optional<QString> read = store.lookup("Anna", RecordKey::Level);
        const qint64 ms = waited.elapsed();
        QCOMPARE(read, std::optional<QString>("2"));
        QVERIFY2(ms < 2000, qPrintable(QString::number(ms)));
    }

    void aServerThatGoesAwayAndComesBack() {
        if (!test_store::postgres())
            QSKIP("a shared store's server");
        SettingsStore store(config());
        QVERIFY(store.save("Anna", RecordKey::Level, "2"));
        QVERIFY(test_store::server("stop"));
        const bool saved = store.save("Anna", RecordKey::Level, "3");
        const QString error = store.lastError();
        const std::optional<QString> read = store.lookup("Anna", RecordKey::Level);
        QVERIFY(test_store::server("start"));
        QVERIFY(!saved);
        QVERIFY(!read);
        QVERIFY2(error.contains(store.config().serverName()), qPrintable(error));
        QVERIFY2(store.save("Anna", RecordKey::Level, "4"), qPrintable(store.lastError()));
        QCOMPARE(store.read("Anna", RecordKey::Level), QStringLiteral("4"));
    }

    void aServerThatDoesNotExist() {
        StoreConfig nowhere;
        nowhere.kind = StoreConfig::Kind::Postgres;
        nowhere.host = QStringLiteral("127.0.0.1");
        nowhere.port = 1; // nothing listens there
        nowhere.database = QStringLiteral("zorvane");
        nowhere.startRetryMs = 0; // told at once, not after the start's retries
        SettingsStore store(nowhere);
        QVERIFY(!store.isOpen());
        QVERIFY2(store.lastError().contains("127.0.0.1:1/zorvane"), qPrintable(store.lastError()));
        QCOMPARE(store.lookup("Anna", RecordKey::Level), std::nullopt);
        QVERIFY(!store.save("Anna", RecordKey::Level, "1"));
    }

    // An older program that opens a moved store makes an empty old table
    // and writes there, and deletes pupils only from the tables it knows.
    // The current program takes those answers in once, on top of what it
    // had, and forgets the deleted pupil's answers.
    void answersAnOlderProgramWroteAreTakenInOnce() {
        StoreConfig owner = config();
        owner.createTables = true;
        const QDateTime when = QDateTime::fromString("2026-12-01T10:00:00.000Z", Qt::ISODateWithMs);
        {
            SettingsStore store(owner);
            QVERIFY2(store.isOpen(), qPrintable(store.lastError()));
            QVERIFY(seedStudentRecords(store, {"Anna", "Ben"}));
            QList<Answer> four;
            for (int i = 0; i < 4; ++i)
                four << Answer{1, 7, true, 900, when.addSecs(i)};
            QVERIFY(recordQuiz(store, "Anna", {4, 4, 10}, false, four));
            QVERIFY(recordQuiz(store, "Ben", {1, 1, 3}, false, {{2, 3, true, 800, when}}));
        }
        const QStringList older{
            "CREATE TABLE answers (pupil TEXT NOT NULL, first INTEGER NOT NULL,"
            " second INTEGER NOT NULL, is_right INTEGER NOT NULL, ms BIGINT NOT NULL,"
            " asked TEXT NOT NULL)",
            "INSERT INTO answers VALUES ('Anna', 1, 7, 1, 700, '2026-12-02T10:00:00.000Z')",
            "INSERT INTO answers VALUES ('Anna', 1, 7, 0, 700, '2026-12-02T10:00:01.000Z')",
            "DELETE FROM pupil_values WHERE pupil = 'Ben'"};
        QVERIFY(behindTheProgram(older));
        for (int opening = 0; opening < 2; ++opening) {
            SettingsStore store(owner);
            QVERIFY2(store.isOpen(), qPrintable(store.lastError()));
            const auto recent = store.answers().recent({"Anna"});
            QVERIFY(recent);
            QCOMPARE(recent->size(), 1);
            QCOMPARE(recent->at(0).asked, 6);
            QCOMPARE(recent->at(0).right, 5);
            QCOMPARE(store.answers().history({"Anna"})->at(0).asked, 6);
            QCOMPARE(store.answers().history({"Ben"})->size(), 0);
            QCOMPARE(store.answers().recent({"Ben"})->size(), 0);
        }
    }

    // A lab's pupils' computer never writes into the tables of an older
    // program: it names the command that brings them up to date.
    void aLabOfAnOlderVersionIsRefusedByThePupilsComputers() {
        if (!test_store::postgres())
            QSKIP("a shared store's server");
        StoreConfig owner = config();
        owner.createTables = true;
        QVERIFY(SettingsStore(owner).isOpen());
        QVERIFY(behindTheProgram(
            {"UPDATE program_values SET value = '2' WHERE key = 'SchemaVersion'"}));
        StoreConfig pupils = config();
        pupils.createTables = false;
        SettingsStore store(pupils);
        QVERIFY(!store.isOpen());
        QVERIFY2(store.lastError().contains("older Zorvane (store version 2") &&
                     store.lastError().contains("zorvane --create-tables"),
                 qPrintable(store.lastError()));
        QVERIFY(SettingsStore(owner).isOpen());
        QVERIFY(SettingsStore(pupils).isOpen());
    }

    // A store made by a newer program is refused, naming both versions.
    void aNewerStoreIsRefused() {
        if (!test_store::postgres())
            QVERIFY(SettingsStore(path()).isOpen());
        QVERIFY(behindTheProgram(
            {test_store::postgres()
                 ? "UPDATE program_values SET value = '99' WHERE key = 'SchemaVersion'"
                 : "PRAGMA user_version = 99"}));
        SettingsStore store(config());
        QVERIFY(!store.isOpen());
        const QString said = store.lastError();
        QVERIFY2(said.contains("store version 99") &&
                     said.contains(QStringLiteral("up to %1").arg(StoreSchema::Version)) &&
                     said.contains(store.path()),
                 qPrintable(said));
        QVERIFY(!store.save("Anna", RecordKey::Level, "1"));
        QVERIFY2(store.lastError().contains("store version 99"), qPrintable(store.lastError()));
    }

    // Nothing but a regular file of this user's is opened or changed as the
    // store; a new one is never made through a link.
    void whatIsNoStoreFileIsLeftAlone_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("said"); // empty: the store opens
        QTest::newRow("a dangling link") << "dangling"
                                         << "is a link to another file";
        QTest::newRow("a link to an empty file") << "link"
                                                 << "is a link to another file";
        QTest::newRow("a folder") << "folder"
                                  << "is not a regular file";
        QTest::newRow("a read-only store") << "read-only"
                                           << "is read-only";
        QTest::newRow("a read-only folder") << "read-only folder" << QString();
    }
    void whatIsNoStoreFileIsLeftAlone() {
        QFETCH(QString, what);
        QFETCH(QString, said);
        if (test_store::postgres())
            QSKIP("a file of the embedded store");
        QTemporaryDir dir;
        const QString store = dir.filePath("zorvane.sqlite");
        const QString target = dir.filePath("target");
        const auto modeOf = [](const QString& file) {
            struct stat st {};
            return ::lstat(QFile::encodeName(file).constData(), &st) == 0 ? int(st.st_mode & 0777)
                                                                          : -1;
        };
        if (what == "dangling") {
            QVERIFY(QFile::link(target, store));
        } else if (what == "link") {
            QFile empty(target);
            QVERIFY(empty.open(QIODevice::WriteOnly));
            empty.close();
            QVERIFY(QFile::link(target, store));
        } else if (what == "folder") {
            QVERIFY(QDir().mkdir(store));
            QVERIFY(::chmod(QFile::encodeName(store).constData(), 0755) == 0);
        } else if (what == "read-only") {
            QVERIFY(SettingsStore(store).saveData("PW", "digest"));
            QVERIFY(::chmod(QFile::encodeName(store).constData(), 0400) == 0);
        } else {
            QVERIFY(SettingsStore(store).saveData("PW", "digest"));
            QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0500) == 0);
        }
        const int storeMode = modeOf(store);
        const int folderMode = modeOf(dir.path());
        {
            SettingsStore opened(store);
            if (said.isEmpty()) {
                // As root it opens; as anyone else it says why it cannot.
                if (!opened.isOpen())
                    QVERIFY2(opened.lastError().contains(store), qPrintable(opened.lastError()));
            } else {
                QVERIFY(!opened.isOpen());
                QVERIFY2(opened.lastError().contains(store) && opened.lastError().contains(said),
                         qPrintable(opened.lastError()));
            }
        }
        QCOMPARE(modeOf(store), storeMode);
        QCOMPARE(modeOf(dir.path()), folderMode);
        if (what == "dangling")
            QVERIFY(!QFileInfo::exists(target));
        if (what == "link")
            QCOMPARE(QFileInfo(target).size(), 0);
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    }

    // An XDG_DATA_HOME that is no absolute path is ignored, as the XDG rules
    // say, so the store never lands in whatever folder the program started in.
    void aRelativeDataHomeIsIgnored() {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_DATA_HOME", "relative/data");
        QStandardPaths::setTestModeEnabled(false);
        const QString where = SettingsStore::defaultPath();
        qputenv("HOME", oldHome);
        qputenv("XDG_DATA_HOME", oldData);
        QVERIFY2(where.startsWith(home.path() + "/.local/share/"), qPrintable(where));
        QVERIFY(where.endsWith("/zorvane.sqlite"));
    }

    // A transaction whose body throws keeps nothing and leaves the store as
    // it was: a later transaction that fails keeps nothing either.
    void aTransactionThatThrowsKeepsNothing() {
        SettingsStore store(config());
        bool thrown = false;
        try {
            transact(store.connection(), Transaction::Lock::Lab, Transaction::Change::Values,
                     [&]() -> bool {
                         store.saveData("Kept", "no");
                         throw std::runtime_error("a fault in the body");
                     });
        } catch (const std::runtime_error&) {
            thrown = true;
        }
        QVERIFY(thrown);
        QVERIFY(
            !transact(store.connection(), Transaction::Lock::Lab, Transaction::Change::Values, [&] {
                store.saveData("Later", "no");
                return false;
            }));
        QVERIFY(!store.connection().transaction());
        QCOMPARE(store.lookupData("Kept"), std::optional<QString>(QString()));
        QCOMPARE(store.lookupData("Later"), std::optional<QString>(QString()));
        QVERIFY(store.saveData("After", "yes"));
        QCOMPARE(store.readData("After"), QStringLiteral("yes"));
    }

    // A lab's computer that lost its connection takes it up again on its
    // heartbeat, and then reads again what it may have missed.
    void aLabComputerCatchesUpAfterARestart() {
        if (!test_store::postgres())
            QSKIP("a shared store's server");
        SettingsStore store(config());
        int heard = 0;
        QStringList words;
        store.setChangeHandler([&](const QString& what) {
            ++heard;
            words << what;
        });
        QVERIFY(test_store::server("stop"));
        store.checkConnection(); // the server is away: nothing yet
        QVERIFY(test_store::server("start"));
        QCoreApplication::processEvents();
        QCOMPARE(heard, 0);
        store.checkConnection();
        QTRY_COMPARE_WITH_TIMEOUT(heard, 1, 2000); // the catch-up: everything
        // And it hears the others again, each notice naming what changed;
        // a pupil's record or quiz wakes nobody.
        SettingsStore other(config());
        QVERIFY(other.saveData("Mode", "x"));
        QVERIFY(RosterTable(other).apply({"Anna"}, {}));
        QVERIFY(seedStudentRecords(other, {"Anna"}));
        QVERIFY(other.save("Anna", RecordKey::Level, "2"));
        QVERIFY(other.deleteSection("Anna"));
        QVERIFY(RosterTable(other).apply({}, {"Anna"}));
        QTRY_VERIFY_WITH_TIMEOUT(heard >= 3 && words.last() == "roster", 2000);
        QTest::qWait(LabNotifier::CoalesceMs + 100); // nothing more comes
        // The two roster changes are heard once when they come within the
        // window of notices taken together.
        QCOMPARE(words.mid(0, 3), (QStringList{QString(), "values", "roster"}));
        QVERIFY2(words.size() == 3 || words.mid(3) == QStringList{"roster"},
                 qPrintable(words.join(',')));
    }

    // Without libpq's socket the watchdog cannot watch; it says so once.
    void aWatchdogThatCannotWatchSaysSoOnce() {
        if (!test_store::postgres())
            QSKIP("a shared store's server");
        static int warnings = 0;
        warnings = 0;
        LabServer::setSocketLookup([](const QString&) { return -1; });
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
                if (type == QtWarningMsg && m.contains("cannot be watched"))
                    ++warnings;
            });
        {
            SettingsStore store(config());
            QVERIFY(store.save("Anna", RecordKey::Level, "2"));
            QCOMPARE(store.read("Anna", RecordKey::Level), QStringLiteral("2"));
        }
        qInstallMessageHandler(previous);
        LabServer::setSocketLookup({});
        QCOMPARE(warnings, 1);
    }
};

ZORVANE_TEST(tst_SettingsStore)
#include "tst_settingsstore.moc"
