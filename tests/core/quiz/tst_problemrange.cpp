#include "TestMain.h"
#include "core/quiz/ProblemRange.h"

#include <QTest>

Q_DECLARE_METATYPE(QuizChoice)
Q_DECLARE_METATYPE(ProblemRange)

namespace {
ProblemRange r(int s1, int l1, int s2, int l2) {
    return ProblemRange{std::int16_t(s1), std::int16_t(l1), std::int16_t(s2), std::int16_t(l2)};
}
} // namespace

class tst_ProblemRange : public QObject {
    Q_OBJECT

private slots:
    void startsAtZero() { QCOMPARE(ProblemRange{}, r(0, 0, 0, 0)); }

    void forChoice_data() {
        QTest::addColumn<QuizChoice>("choice");
        QTest::addColumn<QString>("bound");
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("changes");
        QTest::addColumn<ProblemRange>("range");
        const auto table = QuizChoice::ofTable;
        QTest::newRow("1's") << table(1) << "12"
                             << "" << true << r(10, 1, 1, 1);
        QTest::newRow("7's") << table(7) << "31"
                             << "" << true << r(10, 1, 1, 7);
        QTest::newRow("10's") << table(10) << "12"
                              << "" << true << r(10, 1, 1, 10);
        QTest::newRow("11's") << table(11) << "12"
                              << "" << true << r(11, 1, 1, 11);
        QTest::newRow("12's") << table(12) << "12"
                              << "" << true << r(12, 1, 1, 12);
        QTest::newRow("random 12") << QuizChoice::random() << "12"
                                   << "" << true << r(12, 1, 12, 1);
        QTest::newRow("random 1") << QuizChoice::random() << "1"
                                  << "" << true << r(1, 1, 1, 1);
        QTest::newRow("random 2.5") << QuizChoice::random() << "2.5"
                                    << "" << true << r(2, 1, 2, 1);
        QTest::newRow("random letters") << QuizChoice::random() << "ab"
                                        << "" << true << r(0, 1, 0, 1);
        QTest::newRow("random 45") << QuizChoice::random() << "45"
                                   << "" << true << r(45, 1, 45, 1);
        QTest::newRow("random too large") << QuizChoice::random() << "99999"
                                          << "" << false << r(0, 0, 0, 0);
        const QuizChoice advance = QuizChoice::advance();
        QTest::newRow("level 1") << advance << ""
                                 << "1" << true << r(10, 1, 1, 1);
        QTest::newRow("level 11") << advance << ""
                                  << "11" << true << r(11, 1, 1, 11);
        QTest::newRow("level 12") << advance << ""
                                  << "12" << true << r(12, 1, 1, 12);
        QTest::newRow("level 13") << advance << ""
                                  << "13" << true << r(12, 1, 1, 12);
        QTest::newRow("level 4000") << advance << ""
                                    << "4000" << true << r(12, 1, 1, 12);
        QTest::newRow("level 0") << advance << ""
                                 << "0" << false << r(0, 0, 0, 0);
        QTest::newRow("level 2.5") << advance << ""
                                   << "2.5" << false << r(0, 0, 0, 0);
        QTest::newRow("level empty") << advance << ""
                                     << "" << false << r(0, 0, 0, 0);
        QTest::newRow("level letters") << advance << ""
                                       << "two" << false << r(0, 0, 0, 0);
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
