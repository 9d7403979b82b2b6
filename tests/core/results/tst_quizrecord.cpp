#include "TestMain.h"
#include "TestStores.h"
#include "core/results/QuizJournal.h"
#include "core/results/QuizRecord.h"
#include "core/roster/RosterTable.h"
#include "core/store/SettingsStore.h"
#include "core/store/StoreKeys.h"
#include "core/store/StoreSql.h"
#include "core/store/StudentRecord.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <random>

namespace {

// Makes every write of one key fail, as a full disk would in the middle of
// a quiz's writes.
// Every write of the pupils' values that meets the condition fails, as a
// full disk would fail it.
void failWritesWhen(const QString& path, const QString& condition) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "saboteur");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER fail BEFORE INSERT ON pupil_values"
                                      " WHEN %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                           .arg(condition)));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("saboteur"));
}

void failWritesOf(const QString& path, const QString& key) {
    failWritesWhen(path, QStringLiteral("NEW.key = '%1'").arg(key));
}

// The rows a statement reads, each a line of texts; numbers with a
// fraction to 12 significant digits, so that two ways of working out the
// same figure compare alike.
QStringList rowsOf(QSqlDatabase db, const QString& statement) {
    QSqlQuery q(db);
    if (!q.exec(statement))
        return {QStringLiteral("failed: ") + statement};
    QStringList out;
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < q.record().count(); ++i) {
            const QVariant v = q.value(i);
            const bool fraction = v.metaType().id() == QMetaType::Double;
            row << (fraction ? QString::number(v.toDouble(), 'g', 12)
                    : v.metaType().id() == QMetaType::QByteArray
                        ? QString::fromLatin1(v.toByteArray().toHex())
                        : v.toString());
        }
        out << row.join(QLatin1Char(' '));
    }
    return out;
}

QStringList stored(SettingsStore& store, const QString& pupil) {
    QStringList out;
    for (const QString& key :
         {RecordKey::Level, RecordKey::LastCorrect, RecordKey::LastAttempted, RecordKey::LastTime,
          RecordKey::TotalCorrect, RecordKey::TotalAttempted, RecordKey::TotalTime})
        out << store.read(pupil, key);
    return out;
}

} // namespace

class tst_QuizRecord : public QObject {
    Q_OBJECT

    test_store::Files m_files;
    QString path() const { return m_files.path(); }
    StoreConfig config() const { return m_files.config(); }

private slots:
    void init() { m_files.reset(); }

    void figures_data() {
        QTest::addColumn<QStringList>("record");    // the seven keys, in the fresh order
        QTest::addColumn<QVariantList>("expected"); // overall %, overall s, last %, last s
        const QVariant none;
        // Level, TotalCorrect, TotalAttempted, TotalTime, LastCorrect, LastAttempted, LastTime
        QTest::newRow("full") << QStringList{"3", "29", "50", "200", "7", "10", "35"}
                              << QVariantList{57, 4.0, 70, 3.5};
        QTest::newRow("fresh") << QStringList{"1", "0", "0", "0", "0", "0", "0"}
                               << QVariantList{none, none, none, none};
        QTest::newRow("time without answers") << QStringList{"1", "0", "0", "30", "0", "0", "30"}
                                              << QVariantList{none, none, none, none};
        QTest::newRow("no record")
            << QStringList{"", "", "", "", "", "", ""} << QVariantList{none, none, none, none};
        QTest::newRow("edited by hand") << QStringList{"x", "many", "ten", "1", "2", "4", "y"}
                                        << QVariantList{none, none, 50, 0.0};
        QTest::newRow("50 of 50") << QStringList{"1", "50", "50", "25", "50", "50", "25"}
                                  << QVariantList{100, 0.5, 100, 0.5};
    }
    void figures() {
        QFETCH(QStringList, record);
        QFETCH(QVariantList, expected);
        const RecordFigures r{record[0], record[1], record[2], record[3],
                              record[4], record[5], record[6]};
        const auto asVariant = [](const auto& optional) {
            return optional ? QVariant(*optional) : QVariant();
        };
        QCOMPARE(asVariant(r.overallPercent()), expected[0]);
        QCOMPARE(asVariant(r.overallSecondsPerAnswer()), expected[1]);
        QCOMPARE(asVariant(r.lastPercent()), expected[2]);
        QCOMPARE(asVariant(r.lastSecondsPerAnswer()), expected[3]);
    }

    void recordingAQuiz_data() {
        QTest::addColumn<QStringList>("before"); // Level, then the six figures as stored
        QTest::addColumn<bool>("advancing");
        QTest::addColumn<QStringList>("after"); // the keys in the order they are written
        // Stored in the fresh record's order: Level, TotalCorrect, TotalAttempted, TotalTime,
        // LastAttempted, LastCorrect, LastTime.
        QTest::newRow("fresh, advancing") << QStringList{"1", "0", "0", "0", "0", "0", "0"} << true
                                          << QStringList{"2", "7", "10", "25", "7", "10", "25"};
        QTest::newRow("second quiz, staying")
            << QStringList{"2", "7", "10", "25", "10", "7", "25"} << false
            << QStringList{"2", "7", "10", "25", "14", "20", "50"};
        QTest::newRow("level twelve goes on")
            << QStringList{"12", "0", "0", "0", "0", "0", "0"} << true
            << QStringList{"13", "7", "10", "25", "7", "10", "25"};
        QTest::newRow("edited by hand counts as 0")
            << QStringList{"high", "many", "", "x", "x", "x", "x"} << true
            << QStringList{"1", "7", "10", "25", "7", "10", "25"};
    }
    void recordingAQuiz() {
        QFETCH(QStringList, before);
        QFETCH(bool, advancing);
        QFETCH(QStringList, after);
        SettingsStore store(config());
        const QStringList keys{RecordKey::Level,          RecordKey::TotalCorrect,
                               RecordKey::TotalAttempted, RecordKey::TotalTime,
                               RecordKey::LastAttempted,  RecordKey::LastCorrect,
                               RecordKey::LastTime};
        SettingsStore::Values values;
        for (int i = 0; i < keys.size(); ++i)
            values.append({keys[i], before[i]});
        QVERIFY(store.save("Anna", values));

        const std::optional<RecordedQuiz> recorded =
            recordQuiz(store, "Anna", {7, 10, 25}, advancing);
        QVERIFY2(recorded, qPrintable(store.lastError()));
        QCOMPARE(recorded->before.level, before[0]);
        QCOMPARE(recorded->before.lastCorrect, before[5]);
        QCOMPARE(stored(store, "Anna"), after);
        QCOMPARE(recorded->after.level, after[0]);
        QCOMPARE(recorded->after.totalCorrect, after[4]);
        QCOMPARE(recorded->after.totalTime, after[6]);
        // The figures handed back are the record the store now holds.
        const std::optional<RecordFigures> held = readRecord(store, "Anna");
        QVERIFY(held);
        for (QString RecordFigures::*field :
             {&RecordFigures::level, &RecordFigures::totalCorrect, &RecordFigures::totalAttempted,
              &RecordFigures::totalTime, &RecordFigures::lastCorrect, &RecordFigures::lastAttempted,
              &RecordFigures::lastTime})
            QCOMPARE(recorded->after.*field, (*held).*field);
    }

    void aQuizsAnswersAreKeptWithItsTotals() {
        SettingsStore store(config());
        QVERIFY(store.save("Anna", freshStudentRecord()));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QList<Answer> answers{
            {7, 8, true, 1200, now}, {7, 8, false, 4000, now}, {3, 4, true, 800, now}};
        QVERIFY(recordQuiz(store, "Anna", {2, 3, 6}, false, answers));
        const auto facts = store.answers().history({"Anna"});
        QVERIFY(facts);
        QCOMPARE(facts->size(), 2);
        int asked = 0;
        for (const FactAnswers& f : *facts)
            asked += f.asked;
        QCOMPARE(asked, 3);

        // Deleting the pupil deletes the answers too.
        QVERIFY(store.deleteSection("Anna"));
        QCOMPARE(store.answers().recent({"Anna"})->size(), 0);
    }

    // A quiz sent again under its key (a computer's journal, once the
    // server is back, not knowing whether the first try went through) is
    // taken once; another quiz is taken as usual, every answer of it, even
    // one given at the same millisecond as another quiz's (two computers).
    void aQuizWithAKeyIsTakenOnce() {
        SettingsStore store(config());
        QVERIFY(store.save("Anna", freshStudentRecord()));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QList<Answer> answers{{7, 8, true, 1200, now}, {3, 4, false, 800, now}};
        const auto first = recordQuiz(store, "Anna", {1, 2, 4}, false, answers, "quiz-1");
        QVERIFY(first && !first->already);
        const auto again = recordQuiz(store, "Anna", {1, 2, 4}, true, answers, "quiz-1");
        QVERIFY(again && again->already);
        QCOMPARE(again->after.totalAttempted, QStringLiteral("2"));
        QCOMPARE(again->after.level, QStringLiteral("1"));
        const auto other = recordQuiz(store, "Anna", {2, 2, 3}, false,
                                      {{6, 6, true, 900, now}, {6, 7, true, 900, now}}, "quiz-2");
        QVERIFY(other && !other->already);
        QCOMPARE(other->after.totalAttempted, QStringLiteral("4"));
        QCOMPARE(other->after.totalCorrect, QStringLiteral("3"));
        const auto facts = store.answers().history({"Anna"});
        QVERIFY(facts);
        int asked = 0;
        for (const FactAnswers& f : *facts)
            asked += f.asked;
        QCOMPARE(asked, 4);
        const auto log = store.answers().all();
        QVERIFY(log);
        QStringList facts2;
        for (const auto& [pupil, a] : *log)
            facts2 << QStringLiteral("%1x%2").arg(a.first).arg(a.second);
        QCOMPARE(facts2, (QStringList{"7x8", "3x4", "6x6", "6x7"}));
    }

    // A quiz the store could not take is kept on the computer, sent when
    // the store answers, and taken once even when a first try reached the
    // store before its file could go; a quiz kept for another store stays.
    void aKeptQuizIsSentOnceWhenTheStoreAnswers() {
        QTemporaryDir dir;
        QuizJournal journal(dir.filePath("unsent"));
        SettingsStore store(config());
        QVERIFY(store.save("Anna", freshStudentRecord()));
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(1765000000123, Qt::UTC);
        const KeptQuiz quiz{"6f1c2b8e-0000-4000-8000-000000000001",
                            store.path(),
                            "Anna",
                            {2, 3, 9},
                            true,
                            {{7, 8, true, 1200, at}, {6, 9, false, 3400, at.addSecs(4)}},
                            "T:7"};
        QVERIFY2(journal.keep(quiz), qPrintable(journal.lastError()));
        QVERIFY(journal.keep({"6f1c2b8e-0000-4000-8000-000000000002",
                              "another server",
                              "Ben",
                              {1, 1, 2},
                              false,
                              {},
                              {}}));
        const QList<KeptQuiz> kept = journal.waiting(store.path());
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept[0].answers.size(), 2);
        QCOMPARE(kept[0].answers[1].asked, at.addSecs(4));
        QCOMPARE(kept[0].answers[1].ms, qint64(3400));

        // The store still away: nothing is sent, nothing forgotten. (A
        // file stands where its folder would be.)
        QFile blocker(dir.filePath("blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        SettingsStore away(StoreConfig::sqlite(dir.filePath("blocked/zorvane.sqlite")));
        QVERIFY(!away.isOpen());
        QCOMPARE(journal.send(away), 0);

        QCOMPARE(journal.send(store), 1);
        QCOMPARE(journal.count(store.path()), 0);
        QCOMPARE(stored(store, "Anna"), (QStringList{"2", "2", "3", "9", "2", "3", "9"}));
        // The same quiz again, as if its file had stayed after it was taken.
        QVERIFY(journal.keep(quiz));
        QCOMPARE(journal.send(store), 1);
        QCOMPARE(stored(store, "Anna"), (QStringList{"2", "2", "3", "9", "2", "3", "9"}));
        QCOMPARE(journal.count("another server"), 1);
        // In the pupil's history once, with what was asked and when it ended.
        const auto past = store.answers().quizzes({"Anna"});
        QVERIFY(past && past->size() == 1);
        QCOMPARE(past->first().choice, QStringLiteral("T:7"));
        QCOMPARE(past->first().finished, at.addSecs(4));

        // A folder that cannot be made is said with its path.
        QuizJournal nowhere(dir.filePath("blocked/unsent"));
        QVERIFY(!nowhere.keep(quiz));
        QVERIFY2(nowhere.lastError().contains(dir.filePath("blocked/unsent")),
                 qPrintable(nowhere.lastError()));
    }

    // One quiz the store refuses does not hold up the others; a file cut
    // short is moved aside and told once; a quiz the disk took no file of
    // is kept in memory and sent with the others.
    void theJournalKeepsGoing() {
        if (test_store::postgres())
            QSKIP("a refusal made by a trigger of the embedded store");
        QTemporaryDir dir;
        QuizJournal journal(dir.filePath("unsent"));
        SettingsStore store(config());
        QVERIFY(store.save("Anna", freshStudentRecord()) &&
                store.save("Ben", freshStudentRecord()));
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(1765000000123, Qt::UTC);
        const auto quiz = [&](const char* key, const char* pupil) {
            return KeptQuiz{key, store.path(), pupil, {1, 1, 3}, false, {{7, 8, true, 1200, at}},
                            {}};
        };
        QVERIFY(journal.keep(quiz("00000000-0000-4000-8000-00000000000a", "Zed")));
        QVERIFY(journal.keep(quiz("00000000-0000-4000-8000-00000000000b", "Anna")));
        QFile cut(dir.filePath("unsent/00000000-0000-4000-8000-00000000000c.quiz"));
        QVERIFY(cut.open(QIODevice::WriteOnly) && cut.write("{\"key\": \"00000000-0000-4") > 0);
        cut.close();
        // The folder gone and a file in its place: the next quiz has no file.
        QuizJournal full(dir.filePath("unsent/blocked/unsent"));
        QFile(dir.filePath("unsent/blocked")).open(QIODevice::WriteOnly);
        QVERIFY(!full.keep(quiz("00000000-0000-4000-8000-00000000000d", "Ben")));
        QCOMPARE(full.count(store.path()), 1);
        QCOMPARE(full.inMemory(store.path()), 1);
        failWritesWhen(path(), QStringLiteral("NEW.pupil = 'Zed'"));
        SettingsStore refusing(config());

        QCOMPARE(journal.send(refusing), 1);
        QCOMPARE(journal.count(store.path()), 1);
        QCOMPARE(journal.refused().size(), 1);
        QCOMPARE(journal.refused().first().first, QStringLiteral("Zed"));
        QVERIFY2(journal.refused().first().second.contains("disk full"),
                 qPrintable(journal.refused().first().second));
        QCOMPARE(stored(refusing, "Anna").at(1), QStringLiteral("1"));
        const QStringList aside = journal.takeMovedAside();
        QCOMPARE(aside, QStringList{cut.fileName() + ".damaged"});
        QVERIFY(QFile::exists(aside.first()));
        QVERIFY(journal.takeMovedAside().isEmpty());

        QCOMPARE(full.send(refusing), 1);
        QCOMPARE(full.count(store.path()), 0);
        QCOMPARE(stored(refusing, "Ben").at(1), QStringLiteral("1"));
    }

    // A lab's server works out what a quiz changes by itself; it comes to
    // exactly what one computer's learner makes of the same quizzes: the
    // figures, the log, the latest answers per fact, the memory of each
    // pair and the weekly counts.
    void aLabsServerLearnsAsTheComputerDoes() {
        if (!test_store::postgres())
            QSKIP("a lab's server beside one computer's store");
        QTemporaryDir dir;
        SettingsStore lab(config());
        SettingsStore one(StoreConfig::sqlite(dir.filePath("one.sqlite")));
        QVERIFY(one.isOpen());
        std::mt19937 random(20261214);
        const auto pick = [&](int lo, int hi) {
            return std::uniform_int_distribution<int>(lo, hi)(random);
        };
        // Two pupils over three weeks: the grid, a fact beyond it, both
        // orders, quick and slow, right and wrong; one quiz sent twice.
        qint64 at = 1764547200000; // a Monday
        for (int quiz = 0; quiz < 12; ++quiz) {
            const QString pupil = quiz % 3 == 2 ? QStringLiteral("Ben") : QStringLiteral("Anna");
            QList<Answer> answers;
            int right = 0;
            for (int i = 0; i < 14; ++i) {
                const bool ok = pick(0, 9) < 8;
                right += ok ? 1 : 0;
                answers.append({pick(1, 13), pick(1, 12), ok,
                                pick(0, 1) ? pick(400, 3000) : pick(3001, 9000),
                                QDateTime::fromMSecsSinceEpoch(at + i * 4100, Qt::UTC)});
            }
            answers.append(answers.first()); // the same fact twice in a quiz
            at += qint64(pick(1, 3)) * 86400000 + pick(0, 7200000);
            const QString key = QStringLiteral("quiz-%1").arg(quiz);
            const QString choice = QStringList{"T:7", "R:12", "L", "P", ""}.at(quiz % 5);
            for (SettingsStore* store : {&lab, &one}) {
                const auto recorded =
                    recordQuiz(*store, pupil, {right, 15, 40}, quiz % 2 == 0, answers, key, choice);
                QVERIFY2(recorded, qPrintable(store->lastError()));
                QVERIFY(!recorded->already);
                if (quiz == 5)
                    QVERIFY(
                        recordQuiz(*store, pupil, {right, 15, 40}, true, answers, key)->already);
            }
        }
        QSqlDatabase server = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), "cmp-server");
        server.setDatabaseName(test_store::database());
        server.setPort(test_store::config({}).port);
        QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "cmp-file");
        file.setDatabaseName(dir.filePath("one.sqlite"));
        QVERIFY(server.open() && file.open());
        const auto closing = qScopeGuard([&] {
            server = file = QSqlDatabase();
            QSqlDatabase::removeDatabase("cmp-server");
            QSqlDatabase::removeDatabase("cmp-file");
        });
        for (const char* statement :
             {"SELECT pupil, key, value FROM pupil_values ORDER BY pupil, key",
              "SELECT p.name, a.asked, a.seq, a.first, a.second, a.is_right, a.ms FROM answer_log"
              " AS a JOIN pupils AS p ON p.id = a.pupil_id ORDER BY p.name, a.asked, a.seq",
              "SELECT p.name, f.first, f.second, f.n_asked, f.n_right, f.right_bits, f.recent,"
              " f.median_ms, f.last_asked FROM fact_summary AS f JOIN pupils AS p ON p.id ="
              " f.pupil_id ORDER BY p.name, f.first, f.second",
              "SELECT p.name, m.low, m.high, m.stability, m.difficulty, m.last_seen, m.orders FROM"
              " fact_memory AS m JOIN pupils AS p ON p.id = m.pupil_id ORDER BY p.name, m.low,"
              " m.high",
              "SELECT p.name, g.week, g.known, g.automatic FROM fact_progress AS g JOIN pupils AS"
              " p ON p.id = g.pupil_id ORDER BY p.name, g.week",
              "SELECT p.name, q.finished, q.quiz_key, q.choice, q.attempted, q.right_count,"
              " q.seconds, q.level_after FROM quiz_history AS q JOIN pupils AS p ON p.id ="
              " q.pupil_id ORDER BY p.name, q.finished"}) {
            const QStringList onServer = rowsOf(server, statement);
            QVERIFY2(onServer.size() > 2, statement);
            QCOMPARE(onServer, rowsOf(file, statement));
        }
    }

    void aFailedWriteLeavesTheRecordAsItWas() {
        if (test_store::postgres())
            QSKIP("a file of the embedded store");
        {
            SettingsStore store(config());
            QVERIFY(store.save("Anna", freshStudentRecord()));
        }
        failWritesOf(path(), RecordKey::TotalTime);
        SettingsStore store(config());
        const QList<Answer> answers{{7, 8, true, 1200, QDateTime::currentDateTimeUtc()}};
        QVERIFY(!recordQuiz(store, "Anna", {7, 10, 25}, true, answers));
        QVERIFY(store.lastError().contains("disk full"));
        QCOMPARE(stored(store, "Anna"), (QStringList{"1", "0", "0", "0", "0", "0", "0"}));
        QCOMPARE(store.answers().recent({"Anna"})->size(), 0);
    }

    void aStoreFromBeforeGainsTheAnswersAndKeepsTheRest() {
        if (test_store::postgres())
            QSKIP("a file of the embedded store");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "old");
            db.setDatabaseName(path());
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("CREATE TABLE program_values (key TEXT PRIMARY KEY NOT NULL, value"
                           " TEXT NOT NULL) WITHOUT ROWID"));
            QVERIFY(q.exec("CREATE TABLE pupil_values (pupil TEXT NOT NULL, key TEXT NOT NULL,"
                           " value TEXT NOT NULL, PRIMARY KEY (pupil, key)) WITHOUT ROWID"));
            QVERIFY(q.exec("INSERT INTO pupil_values VALUES ('Anna', 'Level', '4')"));
            QVERIFY(q.exec("INSERT INTO program_values VALUES ('PW', '123')"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("old"));
        SettingsStore store(config());
        QVERIFY2(store.isOpen(), qPrintable(store.lastError()));
        QCOMPARE(store.read("Anna", RecordKey::Level), QStringLiteral("4"));
        QCOMPARE(store.readData(DataKey::PW), QStringLiteral("123"));
        QVERIFY(store.answers().save("Anna", {{2, 3, true, 500, QDateTime::currentDateTimeUtc()}}));
    }

    void aStoreThatIsNotOpenRecordsNothing() {
        if (test_store::postgres())
            QSKIP("a file of the embedded store");
        QFile damaged(path());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(4096, 'x'));
        damaged.close();
        SettingsStore store(config());
        QVERIFY(!store.isOpen());
        QVERIFY(!recordQuiz(store, "Anna", {1, 1, 1}, false));
        QVERIFY(!readRecord(store, "Anna"));
    }

    // A quiz waits for nothing but its own pupil: another computer holding
    // the lab's lock (a roster change) or another pupil's lock (that pupil's
    // quiz) keeps no quiz waiting.
    void aQuizWaitsOnlyForItsOwnPupil() {
        if (!test_store::postgres())
            QSKIP("a shared store's server");
        SettingsStore store(config());
        store.setWaitLimit(1500);
        QVERIFY(seedStudentRecords(store, {"Anna", "Ben", "Cara"}));
        // Each has had a quiz: a pupil's first answers give them a number.
        for (const QString& pupil : QStringList{"Anna", "Ben"})
            QVERIFY(recordQuiz(store, pupil, {1, 1, 1}, false,
                               {{2, 2, true, 800, QDateTime::currentDateTimeUtc()}}, pupil));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "holder");
            db.setDatabaseName(test_store::database());
            QVERIFY(db.open());
            QSqlQuery hold(db);
            QVERIFY(hold.exec("BEGIN"));
            QVERIFY(hold.exec("SELECT pg_advisory_xact_lock(7264031)"));
            QVERIFY(hold.exec("SELECT pg_advisory_xact_lock(7264031, hashtext('Anna'))"));
            QElapsedTimer took;
            took.start();
            const auto recorded =
                recordQuiz(store, "Ben", {2, 3, 5}, false,
                           {{3, 4, true, 900, QDateTime::currentDateTimeUtc()}}, "second");
            const qint64 ms = took.elapsed();
            // A pupil's very first quiz, which gives them their number.
            took.restart();
            const auto first =
                recordQuiz(store, "Cara", {1, 1, 2}, false,
                           {{5, 6, true, 700, QDateTime::currentDateTimeUtc()}}, "first");
            const qint64 firstMs = took.elapsed();
            QVERIFY(hold.exec("ROLLBACK"));
            QVERIFY2(recorded, qPrintable(store.lastError()));
            QVERIFY2(ms < 1000, qPrintable(QString::number(ms)));
            QVERIFY2(first, qPrintable(store.lastError()));
            QVERIFY2(firstMs < 1000, qPrintable(QString::number(firstMs)));
        }
        QSqlDatabase::removeDatabase("holder");
        QCOMPARE(store.read("Ben", RecordKey::TotalAttempted), QStringLiteral("4"));
        QCOMPARE(store.read("Cara", RecordKey::TotalAttempted), QStringLiteral("1"));
    }

    // Two computers giving numbers to new pupils at the same moment: each
    // pupil gets a number of their own, and their answers go with it.
    void twoComputersNumberNewPupilsAtOnce() {
        constexpr int pupils = 25;
        std::atomic<int> failures{0};
        const auto computer = [&](const QString& prefix) {
            SettingsStore store(config());
            for (int i = 0; i < pupils; ++i) {
                const QString pupil = prefix + QString::number(i);
                if (!recordQuiz(store, pupil, {1, 1, 1}, false,
                                {{2, 3, true, 800, QDateTime::currentDateTimeUtc()}}, pupil))
                    ++failures;
            }
        };
        std::unique_ptr<QThread> a(QThread::create(computer, QStringLiteral("A")));
        std::unique_ptr<QThread> b(QThread::create(computer, QStringLiteral("B")));
        a->start();
        b->start();
        QVERIFY(a->wait(60000) && b->wait(60000));
        QCOMPARE(failures.load(), 0);
        SettingsStore store(config());
        QSet<qint64> numbers;
        for (const QString& prefix : {QStringLiteral("A"), QStringLiteral("B")}) {
            for (int i = 0; i < pupils; ++i) {
                const QString pupil = prefix + QString::number(i);
                const auto id = store.connection().read(store_sql::Sql::PupilId, {pupil});
                QVERIFY(id && id->size() == 1);
                numbers.insert(id->first().first().toLongLong());
                const auto answers = store.answers().recent({pupil});
                QVERIFY(answers);
                QCOMPARE(answers->size(), 1);
            }
        }
        QCOMPARE(numbers.size(), 2 * pupils);
    }

    // Two copies of the program, each its own connection on its own thread,
    // recording quizzes for one pupil at the same time.
    void twoCopiesRecordingForOnePupilAddUp() {
        {
            SettingsStore store(config());
            QVERIFY(store.save("Anna", freshStudentRecord()));
        }
        constexpr int quizzes = 150;
        std::atomic<int> failures{0};
        const auto copy = [&] {
            SettingsStore store(config());
            for (int i = 0; i < quizzes; ++i) {
                if (!recordQuiz(store, "Anna", {2, 3, 5}, false))
                    ++failures;
            }
        };
        std::unique_ptr<QThread> a(QThread::create(copy));
        std::unique_ptr<QThread> b(QThread::create(copy));
        a->start();
        b->start();
        QVERIFY(a->wait(60000) && b->wait(60000));
        QCOMPARE(failures.load(), 0);
        SettingsStore store(config());
        QCOMPARE(store.read("Anna", RecordKey::TotalCorrect), QString::number(2 * 2 * quizzes));
        QCOMPARE(store.read("Anna", RecordKey::TotalAttempted), QString::number(2 * 3 * quizzes));
        QCOMPARE(store.read("Anna", RecordKey::TotalTime), QString::number(2 * 5 * quizzes));
    }
};

ZORVANE_TEST(tst_QuizRecord)
#include "tst_quizrecord.moc"
