#include "TestMain.h"
#include "core/quiz/RandomSource.h"
#include "core/results/QuizRecord.h"
#include "core/roster/RosterFile.h"
#include "core/roster/RosterSession.h"
#include "core/start/QuizStart.h"
#include "core/store/SettingsStore.h"
#include "core/store/StudentRecord.h"
#include "core/teacher/ProgramMode.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using quiz_start::Refusal;

Q_DECLARE_METATYPE(quiz_start::Refusal)

class tst_QuizStartRules : public QObject {
    Q_OBJECT

private slots:
    // The checks in their order, without a window: what each refuses, and
    // what has taken effect by then.
    void theChecksInTheirOrder_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("bound");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("choice"); // 0 random, 7 the 7's, -1 missed facts
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("both limits empty")
            << ""
            << ""
            << "12"
            << "Cora" << 0 << Refusal::MissingData << QStringList{"Anna"};
        QTest::newRow("a space is an entry")
            << " "
            << ""
            << "12"
            << "Cora" << 0 << Refusal::None << QStringList{"Anna", "Cora"};
        QTest::newRow("bound 31, though a table is chosen")
            << "10"
            << ""
            << "31"
            << "Cora" << 7 << Refusal::InvalidNumber << QStringList{"Anna"};
        QTest::newRow("bound 0") << "10"
                                 << ""
                                 << "0"
                                 << "Cora" << 0 << Refusal::InvalidNumber << QStringList{"Anna"};
        QTest::newRow("bound not a number")
            << "10"
            << ""
            << "ten"
            << "Cora" << 0 << Refusal::InvalidNumber << QStringList{"Anna"};
        QTest::newRow("bound 30") << "10"
                                  << ""
                                  << "30"
                                  << "Cora" << 0 << Refusal::None << QStringList{"Anna", "Cora"};
        QTest::newRow("a name of spaces is listed, then refused")
            << "10"
            << ""
            << "12"
            << "   " << 0 << Refusal::NoName << QStringList{"   ", "Anna"};
        QTest::newRow("no name") << "10"
                                 << ""
                                 << "12"
                                 << "" << 0 << Refusal::NoName << QStringList{"Anna"};
        QTest::newRow("practice before any answer: new facts")
            << "10"
            << ""
            << "12"
            << "Anna" << -1 << Refusal::None << QStringList{"Anna"};
    }
    void theChecksInTheirOrder() {
        QFETCH(QString, count);
        QFETCH(QString, time);
        QFETCH(QString, bound);
        QFETCH(QString, name);
        QFETCH(int, choice);
        QFETCH(Refusal, refusal);
        QFETCH(QStringList, listed);
        QTemporaryDir dir;
        {
            QFile roster(dir.filePath("name.lst"));
            QVERIFY(roster.open(QIODevice::WriteOnly));
            roster.write("Anna\r\n");
        }
        SettingsStore store(dir.filePath("zorvane.sqlite"));
        RosterFile file(dir.filePath("name.lst"));
        RosterSession session(file, store);
        QVERIFY(!session.load());
        ProgramMode mode(store);
        QVERIFY(mode.restore());
        ProblemRange range;
        FixedSeedRandom random;
        quiz_start::Context c{store, session, mode, range, random};
        QuizSettings pupils;
        pupils.problemCount = count;
        pupils.timeLimit = time;
        pupils.randomBound = bound;
        pupils.choice = choice == 0    ? QuizChoice::random()
                        : choice == -1 ? QuizChoice::missed()
                                       : QuizChoice::ofTable(choice);
        const quiz_start::Outcome out = quiz_start::run(c, name, pupils);
        QCOMPARE(out.refusal, refusal);
        QCOMPARE(out.source != nullptr, refusal == Refusal::None);
        QCOMPARE(session.names(), listed);
        if (listed.contains(name))
            QCOMPARE(store.read(name, RecordKey::Level), QStringLiteral("1"));
        if (refusal == Refusal::None) {
            // Practice has no range; the others set it.
            if (choice != -1)
                QCOMPARE(range.intSpan1, std::int16_t(bound.toInt()));
            QVERIFY2(file.load(listed) == Roster::LoadResult::Loaded && listed.contains(name),
                     "the roster holds the new name");
        }
    }

    // The teacher's tables of the week, kept in the store: every quiz asks
    // only their facts, whatever table is chosen, and practice keeps to
    // them; the history names them.
    void theWeeksTablesAreAskedInEveryQuiz() {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath("zorvane.sqlite"));
        RosterFile file(dir.filePath("name.lst"));
        RosterSession session(file, store);
        {
            ProgramMode teacher(store);
            QVERIFY(teacher.restore() && teacher.switchTo(true));
            QuizSettings set = QuizSettings::teacherInitial();
            set.choice = QuizChoice::ofTable(7);
            set.week = WeekFacts::fromText(" 8,3,x,4,13,3", "7x8, 6x7,x,13x1,7x8,9x3");
            QCOMPARE(set.week.toText(), QStringLiteral("3,4,8"));
            QCOMPARE(set.week.factsText(), QStringLiteral("6x7,7x8,9x3"));
            QVERIFY(teacher.saveTeacherSettings(set));
            QCOMPARE(set.toData().mid(set.toData().size() - 2),
                     (KeyValues{{"WeekTables", "3,4,8"}, {"WeekFacts", "6x7,7x8,9x3"}}));
            QCOMPARE(WeekWords::mixed(set.week),
                     QStringLiteral("the 3's, 4's and 8's, and 6 × 7, 7 × 8 and 9 × 3 mixed"));
            // 9 x 3 and 7 x 8 are facts of the 3.s and 8.s already: asked as
            // often as any other.
            QCOMPARE(set.week.asked().size(), 31);
        }
        ProgramMode mode(store); // as the next start reads it
        QVERIFY(mode.restore() && mode.teacher());
        ProblemRange range;
        FixedSeedRandom random;
        quiz_start::Context c{store, session, mode, range, random};
        quiz_start::Outcome out = quiz_start::run(c, "Anna", QuizSettings());
        QCOMPARE(out.refusal, Refusal::None);
        QCOMPARE(out.settings.historyCode(), QStringLiteral("M:3,4,8;6x7,7x8,9x3"));
        QSet<int> tables;
        for (int i = 0; i < 600; ++i) {
            const Factors f = out.source->next();
            const bool single = (f.first == 6 && f.second == 7) || (f.first == 7 && f.second == 8);
            QVERIFY2(single || (QList<int>({3, 4, 8}).contains(f.second) && f.first >= 1 &&
                                f.first <= 10),
                     qPrintable(QStringLiteral("%1 x %2").arg(f.first).arg(f.second)));
            tables << (single ? 0 : f.second);
        }
        QCOMPARE(tables.size(), 4);
        // Over the level rule: all right, and still nobody moves up.
        QuizSettings levelRule = mode.teacherSettings();
        levelRule.choice = QuizChoice::advance();
        QVERIFY(store.save("Anna", freshStudentRecord()));
        const QuizResult judged =
            recordFinishedQuiz(store, "Anna", {{5, 5, 9}, {}, QStringLiteral("w-1")}, levelRule);
        QVERIFY(!judged.advanceRule && !judged.advancing);
        QCOMPARE(store.read("Anna", RecordKey::Level), QStringLiteral("1"));

        QuizSettings practice = mode.teacherSettings();
        practice.choice = QuizChoice::missed();
        QVERIFY(mode.saveTeacherSettings(practice));
        out = quiz_start::run(c, "Anna", QuizSettings());
        QCOMPARE(out.settings.historyCode(), QStringLiteral("P"));
        for (int i = 0; i < 60; ++i) {
            const Factors f = out.source->next();
            QVERIFY2(practice.week.holds(f.first, f.second),
                     qPrintable(QStringLiteral("%1 x %2").arg(f.first).arg(f.second)));
        }
    }

    // A forced mode that still cannot be read refuses the start.
    void aModeThatCannotBeReadRefusesTheStart() {
        QTemporaryDir dir;
        {
            QFile damaged(dir.filePath("zorvane.sqlite"));
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(QByteArray(2048, '#'));
        }
        SettingsStore store(dir.filePath("zorvane.sqlite"));
        RosterFile file(dir.filePath("name.lst"));
        RosterSession session(file, store);
        ProgramMode mode(store);
        QVERIFY(!mode.restore());
        ProblemRange range;
        FixedSeedRandom random;
        quiz_start::Context c{store, session, mode, range, random};
        const quiz_start::Outcome out = quiz_start::run(c, "Anna", QuizSettings());
        QCOMPARE(out.refusal, Refusal::ModeUnreadable);
        QVERIFY2(out.detail.contains("file is not a database"), qPrintable(out.detail));
    }
};

ZORVANE_TEST(tst_QuizStartRules)
#include "tst_quizstartrules.moc"
