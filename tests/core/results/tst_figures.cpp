#include "TestMain.h"
#include "core/common/Formats.h"
#include "core/results/LevelRule.h"
#include "core/results/QuizRecord.h"
#include "core/store/StudentRecord.h"

#include <QTest>

#include <climits>

class tst_Figures : public QObject {
    Q_OBJECT

private slots:
    void percentageFigure_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("figure");
        QTest::newRow("2 of 3") << 2 << 3 << 66;
        QTest::newRow("29 of 50, division first") << 29 << 50 << 57;
        QTest::newRow("7 of 10") << 7 << 10 << 70;
        QTest::newRow("0 of 4") << 0 << 4 << 0;
        QTest::newRow("all") << 50 << 50 << 100;
        QTest::newRow("1 of 3") << 1 << 3 << 33;
    }
    void percentageFigure() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, figure);
        QCOMPARE(figures::percentageFigure(a, b), figure);
    }

    // Figures edited by hand in the store: never a wrapped-around percentage.
    void aFigureBeyondAnyQuizHasNoPercentage_data() {
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("attempted");
        QTest::addColumn<int>("percent"); // -1: no figure
        QTest::newRow("5e9 of 20") << "5e9"
                                   << "20" << -1;
        QTest::newRow("-5e9 of 20") << "-5e9"
                                    << "20" << -1;
        QTest::newRow("1e300 of 1e-300") << "1e300"
                                         << "1e-300" << -1;
        QTest::newRow("7 of 10") << "7"
                                 << "10" << 70;
    }
    void aFigureBeyondAnyQuizHasNoPercentage() {
        QFETCH(QString, correct);
        QFETCH(QString, attempted);
        QFETCH(int, percent);
        RecordFigures r;
        r.lastCorrect = correct;
        r.lastAttempted = attempted;
        QCOMPARE(r.lastPercent().value_or(-1), percent);
        QCOMPARE(figures::percentageFigure(5e9, 1), INT_MAX);
    }

    void formats_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("withZero");
        QTest::addColumn<QString>("withoutZero");
        QTest::newRow("0.4") << 0.4 << "0.40"
                             << ".40";
        QTest::newRow("2") << 2.0 << "2.00"
                           << "2.00";
        QTest::newRow("0.5") << 0.5 << "0.50"
                             << ".50";
        QTest::newRow("0") << 0.0 << "0.00"
                           << ".00";
        QTest::newRow("4.25") << 4.25 << "4.25"
                              << "4.25";
        QTest::newRow("1.125 half up") << 1.125 << "1.13"
                                       << "1.13";
        QTest::newRow("0.285 half up") << 0.285 << "0.29"
                                       << ".29";
        QTest::newRow("10/3") << 10.0 / 3.0 << "3.33"
                              << "3.33";
        QTest::newRow("2/3") << 2.0 / 3.0 << "0.67"
                             << ".67";
        QTest::newRow("0.004") << 0.004 << "0.00"
                               << ".00";
        QTest::newRow("0.995") << 0.995 << "1.00"
                               << "1.00";
        QTest::newRow("1234.5") << 1234.5 << "1234.50"
                                << "1234.50";
    }
    void formats() {
        QFETCH(double, value);
        QFETCH(QString, withZero);
        QFETCH(QString, withoutZero);
        QCOMPARE(figures::fixed0(value), withZero);
        QCOMPARE(figures::fixedNoZero(value), withoutZero);
    }

    void levelRule_data() {
        QTest::addColumn<int>("completed");
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("advance");
        QTest::addColumn<QString>("percentage");
        QTest::addColumn<bool>("advances");
        QTest::newRow("70 of 70") << 10 << 7 << true << "70" << true;
        QTest::newRow("below") << 10 << 6 << true << "70" << false;
        QTest::newRow("option off, 100 %") << 10 << 10 << false << "70" << false;
        QTest::newRow("nothing answered") << 0 << 0 << true << "0" << false;
        QTest::newRow("69.5 rounds to 70, even") << 10 << 7 << true << "69.5" << true;
        QTest::newRow("70.5 rounds to 70, even") << 10 << 7 << true << "70.5" << true;
        QTest::newRow("71.5 rounds to 72") << 10 << 7 << true << "71.5" << false;
        QTest::newRow("spaces around") << 10 << 7 << true << " 70 " << true;
        QTest::newRow("empty box") << 10 << 10 << true << "" << false;
        QTest::newRow("letters") << 10 << 10 << true << "abc" << false;
        QTest::newRow("number then letters") << 10 << 10 << true << "70%" << false;
        QTest::newRow("beyond 16 bits") << 10 << 10 << true << "-99999" << false;
        QTest::newRow("29 of 50 against 58") << 50 << 29 << true << "58" << false;
    }
    void levelRule() {
        QFETCH(int, completed);
        QFETCH(int, right);
        QFETCH(bool, advance);
        QFETCH(QString, percentage);
        QFETCH(bool, advances);
        QCOMPARE(
            level_rule::advances(std::int16_t(completed), std::int16_t(right), advance, percentage),
            advances);
    }

    void storedFiguresThatAreNotNumbersCountAsZero() {
        QCOMPARE(storedNumber(QStringLiteral("12")), 12LL);
        QCOMPARE(storedNumber(QString()), 0LL);
        QCOMPARE(storedNumber(QStringLiteral("lots")), 0LL);
        QCOMPARE(storedNumber(QStringLiteral("1e300")), 0LL);
    }
};

ZORVANE_TEST(tst_Figures)
#include "tst_figures.moc"
