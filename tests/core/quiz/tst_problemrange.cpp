#include "TestHelpers.h"
#include "TestMain.h"
#include "core/quiz/ProblemRange.h"

#include <QTest>

class tst_ProblemRange : public QObject {
    Q_OBJECT

private slots:
    void startsAtZero() { QCOMPARE(ProblemRange{}, rangeOf(0, 0, 0, 0)); }

    void forChoice_data() {
        QTest::addColumn<QuizChoice>("choice");
        QTest::addColumn<QString>("bound");
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("changes");
        QTest::addColumn<ProblemRange>("range");
        const auto table = QuizChoice::ofTable;
        QTest::newRow("1's") << table(1) << "12"
                             << "" << true << rangeOf(10, 1, 1, 1);
        QTest::newRow("7's") << table(7) << "31"
                             << "" << true << rangeOf(10, 1, 1, 7);
        QTest::newRow("10's") << table(10) << "12"
                              << "" << true << rangeOf(10, 1, 1, 10);
        QTest::newRow("11's") << table(11) << "12"
                              << "" << true << rangeOf(11, 1, 1, 11);
        QTest::newRow("12's") << table(12) << "12"
                              << "" << true << rangeOf(12, 1, 1, 12);
        QTest::newRow("random 12") << QuizChoice::random() << "12"
                                   << "" << true << rangeOf(12, 1, 12, 1);
        QTest::newRow("random 1") << QuizChoice::random() << "1"
                                  << "" << true << rangeOf(1, 1, 1, 1);
        QTest::newRow("random 2.5") << QuizChoice::random() << "2.5"
                                    << "" << true << rangeOf(2, 1, 2, 1);
        QTest::newRow("random letters") << QuizChoice::random() << "ab"
                                        << "" << true << rangeOf(0, 1, 0, 1);
        QTest::newRow("random 45") << QuizChoice::random() << "45"
                                   << "" << true << rangeOf(45, 1, 45, 1);
        QTest::newRow("random too large") << QuizChoice::random() << "99999"
                                          << "" << false << rangeOf(0, 0, 0, 0);
        const QuizChoice advance = QuizChoice::advance();
        QTest::newRow("level 1") << advance << ""
                                 << "1" << true << rangeOf(10, 1, 1, 1);
        QTest::newRow("level 11") << advance << ""
                                  << "11" << true << rangeOf(11, 1, 1, 11);
        QTest::newRow("level 12") << advance << ""
                                  << "12" << true << rangeOf(12, 1, 1, 12);
        QTest::newRow("level 13") << advance << ""
                                  << "13" << true << rangeOf(12, 1, 1, 12);
        QTest::newRow("level 4000") << advance << ""
                                    << "4000" << true << rangeOf(12, 1, 1, 12);
        QTest::newRow("level 0") << advance << ""
                                 << "0" << false << rangeOf(0, 0, 0, 0);
        QTest::newRow("level 2.5") << advance << ""
                                   << "2.5" << false << rangeOf(0, 0, 0, 0);
        QTest::newRow("level empty") << advance << ""
                                     << "" << false << rangeOf(0, 0, 0, 0);
        QTest::newRow("level letters") << advance << ""
                                       << "two" << false << rangeOf(0, 0, 0, 0);
    }
    void forChoice() {
        QFETCH(QuizChoice, choice);
        QFETCH(QString, bound);
        QFETCH(QString, level);
        QFETCH(bool, changes);
        QFETCH(ProblemRange, range);
        const auto got = problem_range::forChoice(choice, bound, level);
        QCOMPARE(got.has_value(), changes);
        if (changes)
            QCOMPARE(*got, range);
    }
};

ZORVANE_TEST(tst_ProblemRange)
#include "tst_problemrange.moc"
