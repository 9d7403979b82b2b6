/*
 * Exercises the results window frmResults that ends a quiz, driven through the Quiz helper that
 * owns the main window, the settings, the drill and the store. finishWith plays a quiz to its end
 * with a set number of right answers and clock ticks. The three label helpers then read the
 * current, last and overall figures in a fixed order. The tests check the figures shown, the level
 * advance rule, what the store keeps, how hand-edited or oversized stored values show, and what
 * happens when storing fails or the roster file changes during a quiz.
 */
#include "Quiz.h"
#include "TestMain.h"
#include "core/roster/RosterSession.h"
#include "core/store/StudentRecord.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// Ends a quiz with the given tally, answered and timed in the drill window;
// false when no drill was open or no results came.
bool finishWith(Quiz& q, int right, int completed, int seconds) {
    // Every finish needs an open drill; without one the caller's QVERIFY fails at once.
    if (!q.drill)
        return false;
    // Clearing the pointer here makes the loop below stop only on this quiz's results window.
    q.results = nullptr; // the last quiz's may not be deleted yet
    // Each call is one tick of the drill clock, and the tests derive seconds from the count, e.g.
    // 25 ticks over 10 answers show 2.50 seconds an answer.
    for (int s = 0; s < seconds; ++s)
        q.drill->Timer1_Timer();
    // Stops early if the quiz ends by itself, e.g. when the set number of problems is reached.
    for (int i = 0; i < completed && !q.results; ++i) {
        const DrillTally& t = q.drill->tally();
        // The right answer is the product of the tally's two numbers. product + 1 can never equal
        // it, so those answers are always wrong.
        const int product = t.intNumber1 * t.intNumber2;
        q.answer(QString::number(i < right ? product : product + 1));
    }
    // If the answers did not end the quiz, it is ended directly so results still appear.
    if (!q.results)
        q.drill->TestOver();
    return !q.results.isNull();
}

QStringList shown(const QList<QLabel*>& labels) {
    QStringList out;
    for (const QLabel* l : labels)
        out << l->text();
    return out;
}

// Each helper reads its labels in the order the expected lists use: correct, percentage, time,
// plus the level for overall.
QStringList current(const frmResults& r) {
    return shown({r.CurrentCorrect, r.CurrentPercentage, r.CurrentTime});
}
QStringList last(const frmResults& r) {
    return shown({r.LastCorrect, r.LastPercentage, r.LastTime});
}
QStringList overall(const frmResults& r) {
    return shown({r.OverallCorrect, r.OverallPercentage, r.OverallTime, r.CurrentLevel});
}

} // namespace

class tst_Results : public QObject {
    Q_OBJECT

private slots:
    void aGoodScoreMovesThePupilUpAndTheNextQuizShowsItAsLast() {
        Quiz q;
        q.window().show();
        QVERIFY(QTest::qWaitForWindowActive(&q.window()));
        // With the advance rule at 70, 7 right of 10 is exactly 70 %, which is enough to move up,
        // so the threshold is inclusive.
        q.settings().advanceOption->setChecked(true);
        q.settings().Text1->setText(QStringLiteral("70"));
        q.begin(QStringLiteral("Anna"));
        // The results window is made while the drill runs, hidden, and is
        // the one the end of the quiz shows.
        QTRY_VERIFY(q.drill->findChild<frmResults*>());
        // A QPointer becomes null when the window is deleted, so a dangling pointer cannot make
        // the check pass.
        const QPointer<frmResults> ahead = q.drill->findChild<frmResults*>();
        QVERIFY(!ahead->isVisible());
        QVERIFY(finishWith(q, 7, 10, 25));
        QCOMPARE(q.results.data(), ahead.data());
        frmResults& r = *q.results;

        QCOMPARE(r.windowTitle(), QStringLiteral("Results for Anna"));
        QVERIFY(!q.drill->Timer1->isActive());
        // 25 seconds over 10 answers gives 2.50 seconds an answer.
        QCOMPARE(current(r), (QStringList{"7", "70 %", "2.50"})); // seconds per answer
        QCOMPARE(last(r), (QStringList{"N/A", "N/A", "N/A"}));
        QCOMPARE(overall(r), (QStringList{"7", "70 %", "2.50", "2"}));
        QCOMPARE(r.lblResults->text(), QStringLiteral("Congratulations, You moved up to level 2"));
        QVERIFY(r.lblResults->isVisibleTo(&r));
        const auto stored = [&](const QString& key) { return q.store().read("Anna", key); };
        // The stored record is checked to match the window, in the order of the expected list.
        QCOMPARE(QStringList({stored(RecordKey::Level), stored(RecordKey::LastCorrect),
                              stored(RecordKey::LastAttempted), stored(RecordKey::LastTime),
                              stored(RecordKey::TotalCorrect), stored(RecordKey::TotalAttempted),
                              stored(RecordKey::TotalTime)}),
                 (QStringList{"2", "7", "10", "25", "7", "10", "25"}));

        // Esc does not leave; "Exit" does, once its timer has fired.
        QTest::keyClick(&r, Qt::Key_Escape);
        // Esc must not close the window, and the click on a disabled Command1 must not leave
        // either.
        QVERIFY(q.results && r.isVisible());
        QVERIFY(!r.Command1->isEnabled());
        QTest::mouseClick(r.Command1, Qt::LeftButton);
        QVERIFY(q.results);
        q.leaveResults();
        // The windows are deleted through the event loop, so QTRY waits until the pointers become
        // null.
        QTRY_VERIFY(q.results.isNull());
        QTRY_VERIFY(q.drill.isNull());
        QCOMPARE(q.window().focusWidget(), q.window().txtName);

        // The next quiz: 10 of 10 in 5 seconds.
        q.begin(QStringLiteral("Anna"));
        QVERIFY(finishWith(q, 10, 10, 5));
        // 10 answers in 5 seconds gives 0.50. Overall is 17 of 20 = 85 % and 30 seconds over 20
        // answers = 1.50, at level 3.
        QCOMPARE(current(*q.results), (QStringList{"10", "100 %", "0.50"}));
        QCOMPARE(last(*q.results), (QStringList{"7", "70 %", "2.50"}));
        QCOMPARE(overall(*q.results), (QStringList{"17", "85 %", "1.50", "3"}));
        q.leaveResults();

        // And the one after shows that quiz as .50 seconds an answer.
        q.begin(QStringLiteral("Anna"));
        QVERIFY(finishWith(q, 0, 1, 1));
        // The same figure shows as "0.50" when current but as ".50" when read back as the last
        // quiz.
        QCOMPARE(last(*q.results), (QStringList{"10", "100 %", ".50"}));
        QCOMPARE(
            q.results->lblResults->text(),
            QStringLiteral("Sorry, You didn't move up to next level.  Better luck next time."));
    }

    void noLevelChangeWithoutTheAdvanceRule() {
        Quiz q;
        // With Opt7 chosen instead of the advance rule, even a perfect quiz leaves the level at 1
        // and lblResults hidden.
        q.settings().Opt7->setChecked(true);
        q.begin(QStringLiteral("Anna"));
        QVERIFY(finishWith(q, 10, 10, 20));
        QCOMPARE(q.store().read("Anna", RecordKey::Level), QStringLiteral("1"));
        QCOMPARE(q.results->CurrentLevel->text(), QStringLiteral("1"));
        QVERIFY(!q.results->lblResults->isVisibleTo(q.results));
    }

    void levelTwelveGoesOnToThirteen() {
        Quiz q;
        QVERIFY(q.store().save("Anna", {{RecordKey::Level, "12"}, {RecordKey::TotalCorrect, "0"}}));
        q.window().rosterSession().add(QStringLiteral("Anna"));
        q.settings().advanceOption->setChecked(true);
        q.begin(QStringLiteral("Anna"));
        // Level 12 sets range {12, 1, 1, 12}, and 9 of 10 then reaches level 13, so the level is
        // not capped at 12.
        QCOMPARE(q.module.range, (ProblemRange{12, 1, 1, 12}));
        QVERIFY(finishWith(q, 9, 10, 30));
        QCOMPARE(q.results->CurrentLevel->text(), QStringLiteral("13"));
        QCOMPARE(q.results->lblResults->text(),
                 QStringLiteral("Congratulations, You moved up to level 13"));
    }

    void aTimedQuizWithoutAnswers() {
        Quiz q;
        // With no problem count and a 30-second limit, only the clock ends the quiz. After 30
        // ticks nothing has been attempted, so the percentage and time show N/A while 30 seconds
        // are still stored.
        q.settings().txtNumberProblem->clear();
        q.settings().txtTimed->setText(QStringLiteral("30"));
        q.settings().advanceOption->setChecked(true);
        q.settings().Text1->setText(QStringLiteral("0"));
        q.begin(QStringLiteral("Anna"));
        for (int i = 0; i < 30; ++i)
            q.drill->Timer1_Timer();
        QVERIFY(q.results);
        QCOMPARE(current(*q.results), (QStringList{"0", "N/A", "N/A"}));
        QCOMPARE(overall(*q.results), (QStringList{"0", "N/A", "N/A", "1"}));
        QCOMPARE(q.store().read("Anna", RecordKey::LastTime), QStringLiteral("30"));
        QCOMPARE(q.store().read("Anna", RecordKey::LastAttempted), QStringLiteral("0"));
        QCOMPARE(q.store().read("Anna", RecordKey::TotalTime), QStringLiteral("30"));
    }

    void aQuizEndedBeforeTheFirstTickKeepsNoTimeFigure() {
        Quiz q;
        q.settings().txtNumberProblem->setText(QStringLiteral("1"));
        q.begin(QStringLiteral("Anna"));
        // The quiz ends on this answer with no tick counted, so the time shows N/A and 0 is
        // stored.
        q.answer(QStringLiteral("1"));
        QCOMPARE(current(*q.results), (QStringList{"1", "100 %", "N/A"}));
        QCOMPARE(q.store().read("Anna", RecordKey::LastTime), QStringLiteral("0"));
    }

    void statisticsEditedByHandCountAsZero() {
        Quiz q;
        // Non-numeric figures count as zero: the last quiz shows N/A since nothing was attempted,
        // and the overall comes from this quiz alone. The level "high" is shown as stored because
        // the rule "abc" moves nobody.
        QVERIFY(q.store().save("Anna", {{RecordKey::Level, "high"},
                                        {RecordKey::TotalCorrect, "many"},
                                        {RecordKey::TotalAttempted, ""},
                                        {RecordKey::LastAttempted, "x"}}));
        q.window().rosterSession().add(QStringLiteral("Anna"));
        q.settings().advanceOption->setChecked(true);
        q.settings().Text1->setText(QStringLiteral("abc")); // advances nobody
        q.begin(QStringLiteral("Anna"));
        QVERIFY(finishWith(q, 5, 5, 10));
        QCOMPARE(last(*q.results), (QStringList{"N/A", "N/A", "N/A"}));
        QCOMPARE(overall(*q.results), (QStringList{"5", "100 %", "2.00", "high"}));
        QVERIFY(q.messages.isEmpty());
    }

    void aQuizThatCannotBeStoredIsReportedAndWritesNothing() {
        Quiz q;
        q.begin(QStringLiteral("Anna"));
        {
            // The disk fills up as the totals are written.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "saboteur");
            db.setDatabaseName(q.storePath());
            QVERIFY(db.open());
            QSqlQuery sql(db);
            // The trigger makes the TotalTime insert fail partway through writing the record.
            QVERIFY(sql.exec("CREATE TRIGGER full BEFORE INSERT ON pupil_values WHEN NEW.key ="
                             " 'TotalTime' BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        }
        // The connection is removed only after the block has destroyed its QSqlDatabase copies, as
        // Qt requires.
        QSqlDatabase::removeDatabase(QStringLiteral("saboteur"));
        QVERIFY(finishWith(q, 7, 10, 25));
        QCOMPARE(q.messages.size(), 1);
        QVERIFY(q.messages[0].text.startsWith("The results of Anna could not be saved."));
        QVERIFY(q.messages[0].text.contains("disk full"));
        // The current quiz still shows, but the overall reads N/A and the stored figures stay at
        // zero, so none of the quiz's values were written.
        QCOMPARE(current(*q.results), (QStringList{"7", "70 %", "2.50"}));
        QCOMPARE(overall(*q.results), (QStringList{"N/A", "N/A", "N/A", "N/A"}));
        QCOMPARE(q.store().read("Anna", RecordKey::LastCorrect), QStringLiteral("0"));
        QCOMPARE(q.store().read("Anna", RecordKey::TotalCorrect), QStringLiteral("0"));
    }

    // A quiz is recorded whatever became of name.lst meanwhile; keeping the
    // pupil listed is a step of its own, and its failure names the file and
    // the reason. A file that vanished is written again from the list.
    void theResultsAreKeptWhateverTheRosterFileBecame_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("said");
        QTest::newRow("deleted") << "delete"
                                 << "was deleted while Zorvane was running";
        QTest::newRow("a link") << "link"
                                << "is a link to another file";
        QTest::newRow("no text") << "binary"
                                 << "is not a list of names";
        QTest::newRow("no text from the start") << "binary at start"
                                                << "is not a list of names";
    }
    void theResultsAreKeptWhateverTheRosterFileBecame() {
        QFETCH(QString, change);
        QFETCH(QString, said);
        Quiz q;
        // A few bytes that are not a list of names, used both before start-up and during the quiz.
        const QByteArray binary("\x00\x01PK\x03\x04", 6);
        if (change == "binary at start") {
            q.writeRoster(binary);
            q.restart();
        } else {
            q.writeRoster("Anna\r\nBen\r\n");
            q.restart();
        }
        // Messages from start-up, such as a complaint about a binary roster, are cleared so only
        // the quiz's message is checked.
        q.messages.clear();
        q.begin(QStringLiteral("Anna"));
        QVERIFY(q.drill);
        // The roster is removed in every case. The link case then points name.lst at a file that
        // never exists, and the binary cases write the bytes back.
        QFile::remove(q.rosterPath());
        if (change == "link")
            QVERIFY(QFile::link(q.dir() + "/elsewhere.txt", q.rosterPath()));
        else if (change.startsWith("binary"))
            q.writeRoster(binary);
        QVERIFY(finishWith(q, 7, 10, 25));
        QCOMPARE(q.store().read("Anna", RecordKey::LastAttempted), QStringLiteral("10"));
        QCOMPARE(current(*q.results), (QStringList{"7", "70 %", "2.50"}));
        QCOMPARE(overall(*q.results).first(), QStringLiteral("7"));
        QVERIFY(!q.messages.isEmpty());
        const QString told = q.messages.last().text;
        QVERIFY2(told.contains(q.rosterPath()) && told.contains(said), qPrintable(told));
        // A deleted file is written again with the whole class; a link must not create its target;
        // and a binary file is left as it is.
        if (change == "delete")
            QCOMPARE(q.readRoster(), QByteArray("Anna\r\nBen\r\n")); // the class, not one pupil
        else if (change == "link")
            QVERIFY(!QFileInfo::exists(q.dir() + "/elsewhere.txt"));
        else
            QCOMPARE(q.readRoster(), binary);
    }

    // A pupil deleted on another computer (or by another copy) during the
    // quiz is listed again, and the record the quiz writes has a level.
    void aPupilDeletedDuringTheQuizIsListedAgainWithALevel() {
        Quiz q;
        q.writeRoster("Anna\r\nBen\r\n");
        q.restart();
        q.settings().advanceOption->setChecked(true);
        q.begin(QStringLiteral("Anna"));
        QVERIFY(q.drill);
        // Both the record and the roster entry are gone before the quiz ends; ending it brings
        // back the name, the roster line and a level of 1.
        QVERIFY(q.store().deleteSection(QStringLiteral("Anna")));
        q.writeRoster("Ben\r\n");
        QVERIFY(finishWith(q, 5, 10, 25)); // no move up
        QVERIFY(q.messages.isEmpty());
        QCOMPARE(q.readRoster(), QByteArray("Anna\r\nBen\r\n"));
        QCOMPARE(q.window().names(), (QStringList{"Anna", "Ben"}));
        QCOMPARE(q.store().read("Anna", RecordKey::Level), QStringLiteral("1"));
        QCOMPARE(q.results->CurrentLevel->text(), QStringLiteral("1"));
    }

    // A figure edited by hand far beyond what a quiz gives shows no figure,
    // never a wrapped-around one.
    void aFigureBeyondAnyQuizShowsNoPercentage() {
        Quiz q;
        // 5e9 is beyond a 32-bit int, so the last quiz's percentage must show N/A rather than a
        // wrapped-around figure.
        QVERIFY(q.store().save("Anna", {{RecordKey::Level, "1"},
                                        {RecordKey::TotalCorrect, "0"},
                                        {RecordKey::TotalAttempted, "0"},
                                        {RecordKey::LastCorrect, "5e9"},
                                        {RecordKey::LastAttempted, "20"}}));
        q.begin(QStringLiteral("Anna"));
        QVERIFY(finishWith(q, 5, 5, 10));
        QCOMPARE(last(*q.results).at(1), QStringLiteral("N/A"));
    }

    // The same for the overall share: totals edited beyond any quiz keep
    // "N/A" after the next quiz, as the report prints "NA" there.
    void anOverallShareBeyondAnyQuizShowsNoPercentage() {
        Quiz q;
        // Overall correct becomes 1000000000005, whose share of 20 attempts is shown as N/A. The
        // time is (40 + 20) / 20 = 3.00.
        QVERIFY(q.store().save("Anna", {{RecordKey::Level, "1"},
                                        {RecordKey::TotalCorrect, "1000000000000"},
                                        {RecordKey::TotalAttempted, "10"},
                                        {RecordKey::TotalTime, "40"}}));
        q.begin(QStringLiteral("Anna"));
        QVERIFY(finishWith(q, 5, 10, 20));
        QCOMPARE(overall(*q.results), (QStringList{"1000000000005", "N/A", "3.00", "1"}));
    }
};

ZORVANE_TEST(tst_Results)
#include "tst_results.moc"
