#include "TestMain.h"
#include "core/quiz/Problem.h"
#include "core/quiz/RandomSource.h"

#include <QTest>

class tst_Problem : public QObject {
    Q_OBJECT

private slots:
    void factorsCoverTheirRangeEvenly() {
        // span 10 from 1: r in [0.6, 0.7) gives 7; r just below 1 gives 10.
        QCOMPARE(problem::drawFactor(10, 1, 0.0), std::int16_t(1));
        QCOMPARE(problem::drawFactor(10, 1, 0.65), std::int16_t(7));
        QCOMPARE(problem::drawFactor(10, 1, 0.9999999), std::int16_t(10));
        QCOMPARE(problem::drawFactor(1, 7, 0.99), std::int16_t(7));
        QCOMPARE(problem::drawFactor(0, 1, 0.99), std::int16_t(1)); // span 0 always gives low
        QCOMPARE(problem::drawFactor(0, 0, 0.5), std::int16_t(0));  // before any range is set
    }

    void questionIsWrittenAsOnPaper() {
        QCOMPARE(problem::questionText(4, 7, QStringLiteral("X")), QStringLiteral("   4 \r\nX 7 "));
        QCOMPARE(problem::questionText(12, 12, QStringLiteral("X")),
                 QStringLiteral("   12 \r\nX 12 "));
    }

    void answerBoxTakesTheLargestProduct_data() {
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("length");
        QTest::newRow("bound 12") << 12 << 3;
        QTest::newRow("bound 30") << 30 << 3;
        QTest::newRow("bound 31") << 31 << 3;
        QTest::newRow("bound 32") << 32 << 4;
        QTest::newRow("bound 99") << 99 << 4;
        QTest::newRow("bound 0") << 0 << 3;
    }
    void answerBoxTakesTheLargestProduct() {
        QFETCH(int, span);
        QFETCH(int, length);
        const ProblemRange range{std::int16_t(span), 1, std::int16_t(span), 1};
        QCOMPARE(problem::answerLength(range), length);
    }

    void theSourceStartsTheSameEveryTime() {
        FixedSeedRandom first;
        FixedSeedRandom second;
        QList<double> a;
        QList<double> b;
        for (int i = 0; i < 1000; ++i) {
            a << first.next();
            b << second.next();
            QVERIFY(a.last() >= 0.0 && a.last() < 1.0);
        }
        QCOMPARE(a, b);
        // Uniform enough: every table value turns up.
        QSet<int> seen;
        for (double r : a)
            seen.insert(problem::drawFactor(12, 1, r));
        QCOMPARE(seen.size(), 12);
    }
};

ZORVANE_TEST(tst_Problem)
#include "tst_problem.moc"
