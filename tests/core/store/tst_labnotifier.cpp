#include "TestMain.h"
#include "core/store/LabNotifier.h"

#include <QSignalSpy>
#include <QTest>

// How a computer takes the others' notices: a burst is read once, and
// what its notices name decides what is read.
class tst_LabNotifier : public QObject {
    Q_OBJECT

private slots:
    void aBurstIsReadOnce_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("one notice") << QStringList{"roster"} << QStringList{"roster"};
        QTest::newRow("600 of one kind")
            << QStringList(600, "values") << QStringList{"values", "values"};
        QTest::newRow("two kinds after the first")
            << QStringList{"roster", "roster", "values"} << QStringList{"roster", ""};
        QTest::newRow("words nobody sends are read as everything")
            << (QStringList{"roster"} << QStringList(50, "x")) << QStringList{"roster", ""};
    }
    void aBurstIsReadOnce() {
        QFETCH(QStringList, words);
        QFETCH(QStringList, heard);
        LabNotifier notifier([] {});
        notifier.setCoalesceWindow(10);
        QStringList got;
        notifier.setHandler([&](const QString& what) { got << what; });
        for (const QString& w : words)
            notifier.take(w);
        // The first at once, the rest at the window's end, then nothing.
        QCOMPARE(got.size(), 1);
        QTRY_COMPARE(got, heard);
        QTest::qWait(30);
        QCOMPARE(got, heard);
        // A notice after a quiet window is heard at once again.
        notifier.take("roster");
        QCOMPARE(got.size(), heard.size() + 1);
    }
};

ZORVANE_TEST(tst_LabNotifier)
#include "tst_labnotifier.moc"
