#include "TestMain.h"
#include "bench/term/TermSimulation.h"

#include <QTest>

// A small simulated term, seeded: the program's practice must stay well
// ahead of plain drill (a table a week) and never behind the missed facts
// alone, or a change to the scheduler has made it worse.
class tst_TermSimulation : public QObject {
    Q_OBJECT

private slots:
    void practiceRetainsMoreThanPlainDrill() {
        term::Setup setup;
        setup.pupils = 6;
        setup.seed = 7;
        const term::Outcome practice = term::run(term::Method::Practice, setup);
        const term::Outcome plain = term::run(term::Method::TableOfWeek, setup);
        const term::Outcome missed = term::run(term::Method::MissedDeck, setup);
        const auto said = [&] {
            return QStringLiteral("after the term: practice %1, a table a week %2, missed "
                                  "facts %3; automatic: %4, %5")
                .arg(practice.recalledAfter)
                .arg(plain.recalledAfter)
                .arg(missed.recalledAfter)
                .arg(practice.automaticAtEnd)
                .arg(plain.automaticAtEnd);
        };
        // The same minutes for each.
        QVERIFY(qAbs(practice.minutes - plain.minutes) < 2);
        QVERIFY2(practice.recalledAfter >= 1.3 * plain.recalledAfter, qPrintable(said()));
        QVERIFY2(practice.recalledAfter >= missed.recalledAfter, qPrintable(said()));
        QVERIFY2(practice.automaticAtEnd > plain.automaticAtEnd, qPrintable(said()));
        // The same seed, the same term.
        QCOMPARE(term::run(term::Method::Practice, setup).recalledAfter, practice.recalledAfter);
    }
};

ZORVANE_TEST(tst_TermSimulation)
#include "tst_termsimulation.moc"
