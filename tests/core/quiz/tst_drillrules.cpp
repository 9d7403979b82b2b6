#include "TestMain.h"
#include "core/quiz/Drill.h"

#include <QTest>

namespace {

// Every problem the same, and a record of what the drill told its source.
class OneProblem : public ProblemSource {
public:
    explicit OneProblem(Factors f) : m_f(f) {}
    Factors next() override {
        ++drawn;
        return m_f;
    }
    void judged(const Factors& problem, bool right) override {
        heard.append({problem.first, problem.second, right, 0, {}});
    }
    int drawn = 0;
    QList<Answer> heard;

private:
    Factors m_f;
};

struct Fixture {
    OneProblem source{{7, 3}};
    Drill drill;
    const DrillTally& tally;
    Fixture(const QString& count, const QString& time)
        : drill(source, count, time), tally(drill.tally()) {}
    Drill::Verdict answer(const QString& typed) {
        return drill.answer(typed, 1200, QDateTime::currentDateTimeUtc()).verdict;
    }
};

} // namespace

class tst_DrillRules : public QObject {
    Q_OBJECT

private slots:
    void judgingAnAnswer_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("verdict");
        const int none = int(Drill::Verdict::NoAnswer), right = int(Drill::Verdict::Right),
                  wrong = int(Drill::Verdict::Wrong);
        QTest::newRow("right") << "21" << right;
        QTest::newRow("spaces around") << "  21 " << right;
        QTest::newRow("leading zero") << "021" << right;
        QTest::newRow("decimal form") << "21.0" << right;
        QTest::newRow("off by one") << "20" << wrong;
        QTest::newRow("letters") << "ab" << wrong;
        QTest::newRow("number then letters") << "21a" << wrong;
        QTest::newRow("empty") << "" << none;
        QTest::newRow("only spaces") << "   " << none;
    }
    void judgingAnAnswer() {
        QFETCH(QString, typed);
        QFETCH(int, verdict);
        Fixture f{QString(), QString()};
        QCOMPARE(int(f.answer(typed)), verdict);
        const bool answered = verdict != int(Drill::Verdict::NoAnswer);
        const bool right = verdict == int(Drill::Verdict::Right);
        QCOMPARE(int(f.tally.intCompleted), answered ? 1 : 0);
        QCOMPARE(int(f.tally.intRight), right ? 1 : 0);
        QCOMPARE(int(f.tally.intWrong), answered && !right ? 1 : 0);
        QCOMPARE(f.tally.answers.size(), answered ? 1 : 0);
        QCOMPARE(f.source.heard.size(), answered ? 1 : 0);
        // A new problem is drawn only for an answer.
        QCOMPARE(f.source.drawn, answered ? 2 : 1);
        if (answered) {
            QCOMPARE(f.tally.answers[0].right, right);
            QCOMPARE(f.tally.answers[0].ms, qint64(1200));
            QCOMPARE(f.tally.intPercentage, right ? QStringLiteral("100%") : QStringLiteral("0%"));
        }
    }

    void theProblemCountEndsTheQuiz_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("endsAfter"); // 0: not within 12 answers
        QTest::newRow("10") << "10" << 10;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("0 never") << "0" << 0;
        QTest::newRow("empty never") << "" << 0;
        QTest::newRow("2.5 never") << "2.5" << 0;
        QTest::newRow("letters never") << "ab" << 0;
        QTest::newRow("leading number") << "3 problems" << 3;
    }
    void theProblemCountEndsTheQuiz() {
        QFETCH(QString, count);
        QFETCH(int, endsAfter);
        Fixture f(count, QString());
        for (int i = 1; i <= 12 && !f.drill.isOver(); ++i) {
            f.answer(QStringLiteral("1"));
            if (f.drill.isOver())
                QCOMPARE(i, endsAfter);
        }
        QCOMPARE(f.drill.isOver(), endsAfter > 0);
        if (endsAfter) {
            // Once over, nothing more is counted, by answer or by clock.
            QCOMPARE(int(f.answer(QStringLiteral("21"))), int(Drill::Verdict::NoAnswer));
            f.drill.tick();
            const FinishedQuiz done = f.drill.finished();
            QCOMPARE(done.outcome.completed, endsAfter);
            QCOMPARE(done.outcome.right, 0);
            QCOMPARE(done.outcome.seconds, 0);
            QCOMPARE(done.answers.size(), endsAfter);
        }
    }

    void whicheverLimitComesFirst_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("answers");
        QTest::addColumn<int>("ticks");
        QTest::newRow("count first") << "2"
                                     << "5" << 2 << 0;
        QTest::newRow("time first") << "9"
                                    << "2" << 1 << 2;
        QTest::newRow("letters: one second") << ""
                                             << "ab" << 0 << 1;
        QTest::newRow("negative: one second") << ""
                                              << "-4" << 0 << 1;
    }
    void whicheverLimitComesFirst() {
        QFETCH(QString, count);
        QFETCH(QString, time);
        QFETCH(int, answers);
        QFETCH(int, ticks);
        Fixture f(count, time);
        for (int i = 0; i < answers; ++i) {
            QVERIFY(!f.drill.isOver());
            f.answer(QStringLiteral("1"));
        }
        for (int i = 0; i < ticks; ++i) {
            QVERIFY(!f.drill.isOver());
            f.drill.tick();
        }
        QVERIFY(f.drill.isOver());
        QCOMPARE(f.drill.finished().outcome.seconds, ticks);
    }

    // The time an answer keeps is counted from when the pupil could answer:
    // after a wrong answer the correction's reading is not the next
    // answer's, though no answer counts as quicker than its typing.
    void anAnswerAfterACorrectionKeepsItsOwnTime_data() {
        QTest::addColumn<QStringList>("typed"); // in turn; 21 is right
        QTest::addColumn<QList<int>>("ms");     // since each problem was shown
        QTest::addColumn<QList<int>>("typing"); // first key to Enter, -1 unknown
        QTest::addColumn<QList<int>>("kept");
        QTest::newRow("the first answer, as measured")
            << QStringList{"21"} << QList<int>{4500} << QList<int>{700} << QList<int>{4500};
        QTest::newRow("after a right answer, as measured")
            << QStringList{"21", "21"} << QList<int>{3000, 4500} << QList<int>{600, 700}
            << QList<int>{3000, 4500};
        QTest::newRow("after a wrong one, its reading taken off")
            << QStringList{"20", "21", "21"} << QList<int>{3000, 4500, 4500}
            << QList<int>{600, 700, 700} << QList<int>{3000, 2500, 4500};
        QTest::newRow("never quicker than its typing")
            << QStringList{"20", "21"} << QList<int>{3000, 2300} << QList<int>{600, 900}
            << QList<int>{3000, 900};
        QTest::newRow("typing not known") << QStringList{"20", "20"} << QList<int>{3000, 1500}
                                          << QList<int>{-1, -1} << QList<int>{3000, 0};
    }
    void anAnswerAfterACorrectionKeepsItsOwnTime() {
        QFETCH(QStringList, typed);
        QFETCH(QList<int>, ms);
        QFETCH(QList<int>, typing);
        QFETCH(QList<int>, kept);
        Fixture f("", "");
        for (int i = 0; i < typed.size(); ++i)
            f.drill.answer(typed[i], ms[i], QDateTime::currentDateTimeUtc(), typing[i]);
        QList<int> got;
        for (const Answer& a : f.tally.answers)
            got << int(a.ms);
        QCOMPARE(got, kept);
    }

    void noCountOrClockPassesSixteenBits() {
        Fixture clock(QStringLiteral("0"), QString());
        for (int i = 0; i < 32766; ++i)
            clock.drill.tick();
        QVERIFY(!clock.drill.isOver());
        clock.drill.tick();
        QCOMPARE(clock.tally.intSeconds, std::int16_t(32767));
        QVERIFY(clock.drill.isOver());
        clock.drill.tick();
        QCOMPARE(clock.tally.intSeconds, std::int16_t(32767));

        Fixture counted(QStringLiteral("0"), QString());
        for (int i = 0; i < 32766; ++i)
            counted.answer(QStringLiteral("9"));
        QVERIFY(!counted.drill.isOver());
        counted.answer(QStringLiteral("9"));
        QCOMPARE(counted.tally.intCompleted, std::int16_t(32767));
        QVERIFY(counted.drill.isOver());
    }
};

ZORVANE_TEST(tst_DrillRules)
#include "tst_drillrules.moc"
