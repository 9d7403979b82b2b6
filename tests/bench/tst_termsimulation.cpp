#include "TestMain.h"
#include "bench/term/TermSimulation.h"

#include <QTest>

// A small simulated term, seeded: the program's practice must stay ahead of
// the plain schedules a class uses (a table a week in a class's order with
// a review week, and a table a quiz) and never behind the missed facts
// alone, or a change to the scheduler has made it worse.
class tst_TermSimulation : public QObject {
    Q_OBJECT

private slots:
    void practiceRetainsMoreThanPlainSchedules() {
        term::Setup setup;
        setup.pupils = 6;
        setup.seed = 7;
        const term::Outcome practice = term::run(term::Method::Practice, setup);
        const term::Outcome weekly = term::run(term::Method::ClassWeeks, setup);
        const term::Outcome rotation = term::run(term::Method::TableRotation, setup);
        const term::Outcome missed = term::run(term::Method::MissedDeck, setup);
        const auto said = [&] {
            return QStringLiteral("after the term: practice %1, a table a week %2, a table a "
                                  "quiz %3, missed facts %4; automatic: %5, %6, %7")
                .arg(practice.recalledAfter)
                .arg(weekly.recalledAfter)
                .arg(rotation.recalledAfter)
                .arg(missed.recalledAfter)
                .arg(practice.automaticAtEnd)
                .arg(weekly.automaticAtEnd)
                .arg(rotation.automaticAtEnd);
        };
        // The same minutes for each.
        QVERIFY(qAbs(practice.minutes - weekly.minutes) < 2);
        QVERIFY(qAbs(practice.minutes - rotation.minutes) < 2);
        QVERIFY2(practice.recalledAfter >= 1.3 * weekly.recalledAfter, qPrintable(said()));
        QVERIFY2(practice.recalledAfter >= rotation.recalledAfter + 3, qPrintable(said()));
        QVERIFY2(practice.recalledAfter >= missed.recalledAfter, qPrintable(said()));
        QVERIFY2(practice.automaticAtEnd > weekly.automaticAtEnd &&
                     practice.automaticAtEnd > rotation.automaticAtEnd,
                 qPrintable(said()));
        // The same seed, the same term.
        QCOMPARE(term::run(term::Method::Practice, setup).recalledAfter, practice.recalledAfter);
    }
};

ZORVANE_TEST(tst_TermSimulation)
#include "tst_termsimulation.moc"
