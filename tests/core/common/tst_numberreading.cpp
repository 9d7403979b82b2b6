#include "TestMain.h"
#include "core/common/NumberReading.h"

#include <QLocale>
#include <QTest>

#include <clocale>

using reading::leadingNumber;
using reading::strictNumber;
using reading::wholeNumber;

class tst_NumberReading : public QObject {
    Q_OBJECT

private slots:
    void leading_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("plain") << "10" << 10.0;
        QTest::newRow("spaces around") << "  42  " << 42.0;
        QTest::newRow("spaces inside") << "1 2 3" << 123.0;
        QTest::newRow("stops at a letter") << "12abc" << 12.0;
        QTest::newRow("fraction") << "2.5" << 2.5;
        QTest::newRow("point first") << ".5" << 0.5;
        // Digits of other scripts count by their value.
        QTest::newRow("Arabic-Indic") << QString::fromUtf8("\u0665\u0666") << 56.0;
        QTest::newRow("Persian") << QString::fromUtf8("\u06F5\u06F6") << 56.0;
        QTest::newRow("Devanagari") << QString::fromUtf8("\u096B\u096C") << 56.0;
        QTest::newRow("full-width") << QString::fromUtf8("\uFF15\uFF16") << 56.0;
        QTest::newRow("full-width, then a letter") << QString::fromUtf8("\uFF17x") << 7.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("negative") << "-7" << -7.0;
        QTest::newRow("exponent") << "2e3" << 2000.0;
        QTest::newRow("bare e") << "3e" << 3.0;
        QTest::newRow("comma stops") << "1,5" << 1.0;
        QTest::newRow("huge exponent") << "1e999" << 0.0;
    }
    void leading() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(leadingNumber(text), value);
    }

    void whole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value"); // -99999 stands for "does not fit"
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("2.5 to even") << "2.5" << 2;
        QTest::newRow("3.5 to even") << "3.5" << 4;
        QTest::newRow("2.51") << "2.51" << 3;
        QTest::newRow("-2.5") << "-2.5" << -2;
        QTest::newRow("largest") << "32767" << 32767;
        QTest::newRow("32767.4") << "32767.4" << 32767;
        QTest::newRow("32767.5 overflows") << "32767.5" << -99999;
        QTest::newRow("smallest") << "-32768" << -32768;
        QTest::newRow("too large") << "40000" << -99999;
    }
    void whole() {
        QFETCH(QString, text);
        QFETCH(int, value);
        const auto read = wholeNumber(text);
        QCOMPARE(read ? int(*read) : -99999, value);
    }

    void strict_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "30" << true << 30.0;
        QTest::newRow("spaces around") << " 21 " << true << 21.0;
        QTest::newRow("leading zero") << "021" << true << 21.0;
        QTest::newRow("fraction") << "2.5" << true << 2.5;
        QTest::newRow("signed") << "-3" << true << -3.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("spaces only") << "   " << false << 0.0;
        QTest::newRow("letters") << "ab" << false << 0.0;
        QTest::newRow("trailing letters") << "12a" << false << 0.0;
        QTest::newRow("inner space") << "1 2" << false << 0.0;
        QTest::newRow("lone point") << "." << false << 0.0;
    }
    void strict() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const auto read = strictNumber(text);
        QCOMPARE(read.has_value(), ok);
        if (ok)
            QCOMPARE(*read, value);
    }

    // Under a locale whose decimal point is ",", "2.5" still reads as 2.5:
    // Qt's German locale always, and the C library's where one is installed.
    void readingIgnoresTheUsersLocale() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
        bool cLocale = false;
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"}) {
            if (setlocale(LC_NUMERIC, name) && *localeconv()->decimal_point == ',') {
                cLocale = true;
                break;
            }
        }
        const double lead = leadingNumber(QStringLiteral("2.5"));
        const std::optional<double> strict = strictNumber(QStringLiteral("2.5"));
        setlocale(LC_NUMERIC, "C");
        QLocale::setDefault(QLocale::c());
        QCOMPARE(lead, 2.5);
        QCOMPARE(strict, std::optional<double>(2.5));
        if (!cLocale)
            qInfo("no C library locale with a decimal comma here; Qt's German locale was used");
    }
};

ZORVANE_TEST(tst_NumberReading)
#include "tst_numberreading.moc"
