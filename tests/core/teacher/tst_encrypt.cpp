#include "TestMain.h"
#include "core/teacher/Encrypt.h"

#include <QTest>

class tst_Encrypt : public QObject {
    Q_OBJECT

private slots:
    // Digests worked out by hand: the cube of each code, plus the square of
    // the position whenever the sum is divisible by 2 or 3.
    void digest_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digest");
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("spaces only") << "   "
                                     << "0";
        QTest::newRow("a: 97^3, odd, not by 3") << "a"
                                                << "912673";
        QTest::newRow("A: case matters") << "A"
                                         << "274625";
        QTest::newRow("ab: 1853865 is divisible by 3, +4") << "ab"
                                                           << "1853869";
        QTest::newRow("trailing spaces change nothing") << "ab  "
                                                        << "1853869";
        QTest::newRow("leading space: the space is digested, b left out") << " ab"
                                                                          << "945446";
        QTest::newRow("é is 233 in Windows-1252") << QStringLiteral("é") << "12649337";
        QTest::newRow("€ is 128, even, +1") << QStringLiteral("€") << "2097153";
        QTest::newRow("outside the code page counts as ?") << QStringLiteral("李") << "250048";
    }
    void digest() {
        QFETCH(QString, text);
        QFETCH(QString, digest);
        QCOMPARE(Encrypt(text), digest);
    }

    void theLongestPasswordStaysWithin32Bits() {
        const QString longest(maxPasswordLength, QChar(0x00FF));
        bool ok = false;
        const long long digest = Encrypt(longest).toLongLong(&ok);
        QVERIFY(ok);
        QVERIFY(digest > 0 && digest <= 2147483647LL);
    }
};

ZORVANE_TEST(tst_Encrypt)
#include "tst_encrypt.moc"
