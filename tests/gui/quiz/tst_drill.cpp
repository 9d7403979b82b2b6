#include "Quiz.h"
#include "TestMain.h"

#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>

class tst_Drill : public QObject {
    Q_OBJECT

private slots:
    void aWrongAnswerShowsTheRightOne() {
        Quiz q;
        q.settings().Opt3->setChecked(true);
        q.begin(QStringLiteral("Anna"), {pick(6, 10), 0.0, pick(1, 10), 0.0});
        QVERIFY(q.drill);
        frmMain& d = *q.drill;
        QCOMPARE(d.windowTitle(), QStringLiteral("Zorvane"));
        QCOMPARE(q.drill->tally().strQuestion, QStringLiteral("   7 \r\nX 3 "));
        QCOMPARE(d.Correct->text(), QStringLiteral("0"));
        QCOMPARE(d.Percentage->text(), QString());
        QCOMPARE(d.Label1->text(), QString());
        QVERIFY(d.picHappy->isHidden() && d.lblCorrectAnswer->isHidden());

        q.answer(QStringLiteral("20"));
        QCOMPARE(d.lblWrongAnswer->text(), QStringLiteral("Sorry 7 X 3 = 21"));
        QVERIFY(!d.lblWrongAnswer->isHidden());
        QCOMPARE(d.lblWrongAnswer->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(d.picHappy->isHidden() && d.lblCorrectAnswer->isHidden());
        QCOMPARE(QStringList({d.Correct->text(), d.Wrong->text(), d.Attempted->text(),
                              d.Percentage->text()}),
                 (QStringList{"0", "1", "1", "0%"}));
        QCOMPARE(q.drill->tally().strQuestion, QStringLiteral("   2 \r\nX 3 "));
        QCOMPARE(d.txtAnswer->text(), QString());
    }

    void rightAnswersAreNumbersWhateverTheirForm() {
        Quiz q;
        q.settings().Opt3->setChecked(true);
        q.begin(QStringLiteral("Anna")); // every problem 1 X 3
        frmMain& d = *q.drill;
        q.answer(QStringLiteral("3"));
        QVERIFY(!d.lblCorrectAnswer->isHidden() && !d.picHappy->isHidden());
        QVERIFY(d.lblWrongAnswer->isHidden());
        q.answer(QStringLiteral(" 03"), Qt::Key_Enter); // the keypad's Enter answers too
        q.answer(QStringLiteral("4"));
        QCOMPARE(d.Percentage->text(), QStringLiteral("66%"));
        QCOMPARE(q.drill->tally().intPercentage, QStringLiteral("66%"));
        QCOMPARE(q.drill->tally().intRight, std::int16_t(2));
        QCOMPARE(q.drill->tally().intCompleted, std::int16_t(3));

        // An empty box is no answer; letters are a wrong one.
        q.answer(QString());
        q.answer(QStringLiteral("  "));
        QCOMPARE(q.drill->tally().intCompleted, std::int16_t(3));
        q.answer(QStringLiteral("ab"));
        QCOMPARE(q.drill->tally().intWrong, std::int16_t(2));
        QCOMPARE(d.lblWrongAnswer->text(), QStringLiteral("Sorry 1 X 3 = 3"));
        QCOMPARE(q.resultsOpened, 0);
    }

    // The end of a quiz by count opens the results, after which the box
    // takes no answer; the rules of both limits are the drill's own.
    void theProblemCountEndsTheQuiz() {
        Quiz q;
        q.settings().txtNumberProblem->setText(QStringLiteral("2"));
        q.begin(QStringLiteral("Anna"));
        q.answer(QStringLiteral("1"));
        QCOMPARE(q.resultsOpened, 0);
        q.answer(QStringLiteral("1"));
        QCOMPARE(q.resultsOpened, 1);
        q.answer(QStringLiteral("1"));
        QCOMPARE(int(q.drill->tally().intCompleted), 2);
    }

    void theTimeLimitEndsTheQuizOnItsTick() {
        Quiz q;
        q.settings().txtNumberProblem->clear();
        q.settings().txtTimed->setText(QStringLiteral("3"));
        q.begin(QStringLiteral("Anna"));
        frmMain& d = *q.drill;
        q.answer(QStringLiteral("1"));
        d.Timer1_Timer();
        QCOMPARE(d.Label1->text(), QStringLiteral("1 secs"));
        d.Timer1_Timer();
        QCOMPARE(q.resultsOpened, 0);
        QTest::keyClicks(d.txtAnswer, QStringLiteral("4")); // half typed
        d.Timer1_Timer();
        QCOMPARE(d.Label1->text(), QStringLiteral("3 secs"));
        QCOMPARE(q.resultsOpened, 1);
        QCOMPARE(q.drill->tally().intSeconds, std::int16_t(3));
        QCOMPARE(q.drill->tally().intCompleted, std::int16_t(1));
        QVERIFY(!d.Timer1->isActive());
    }

    void everyRightAnswerFitsTheAnswerBox() {
        Quiz q;
        // A range left by an earlier quiz (a teacher's bound of 45); level 0
        // leaves it as it is.
        q.module.range = ProblemRange{45, 1, 45, 1};
        q.settings().advanceOption->setChecked(true);
        QVERIFY(q.store().save(QStringLiteral("Anna"),
                               {{RecordKey::Level, QStringLiteral("0")},
                                {RecordKey::TotalCorrect, QStringLiteral("0")}}));
        q.begin(QStringLiteral("Anna"), {pick(44, 45), pick(44, 45)});
        QCOMPARE(q.drill->txtAnswer->maxLength(), 4);
        q.answer(QStringLiteral("2025"));
        QCOMPARE(q.drill->tally().intRight, std::int16_t(1));

        Quiz small;
        small.begin(QStringLiteral("Anna"));
        QCOMPARE(small.drill->txtAnswer->maxLength(), 3);
    }

    // Under the level rule a level that cannot be read starts no quiz: it
    // would be taken for no level and drill the wrong table.
    void aLevelThatCannotBeReadStartsNoQuiz() {
        Quiz q;
        q.settings().advanceOption->setChecked(true);
        {
            QSqlDatabase side = QSqlDatabase::addDatabase("QSQLITE", "side");
            side.setDatabaseName(q.storePath());
            QVERIFY(side.open());
            QVERIFY(QSqlQuery(side).exec("DROP TABLE pupil_values"));
        }
        QSqlDatabase::removeDatabase("side");
        q.begin(QStringLiteral("Anna"));
        QCOMPARE(q.drillsOpened, 0);
        QVERIFY(!q.messages.isEmpty());
        QVERIFY2(q.messages.last().text.startsWith(
                     "The quiz cannot start: the level of Anna could not be read."),
                 qPrintable(q.messages.last().text));
    }

    void thePupilCannotLeaveTheDrill() {
        Quiz q;
        q.begin(QStringLiteral("Anna"));
        QTest::keyClick(q.drill->txtAnswer, Qt::Key_Escape);
        QVERIFY(q.drill->isVisible());
        QVERIFY(!q.drill->close());
        QVERIFY(q.drill->isVisible());
        QVERIFY(!(q.drill->windowFlags() & Qt::WindowCloseButtonHint));
    }

    void theSameSettingsGiveTheSameProblemsAfterEveryStart() {
        const auto firstProblems = [] {
            Quiz q;
            q.module.random = std::make_unique<FixedSeedRandom>();
            q.window().txtName->setText(QStringLiteral("Anna"));
            QTest::mouseClick(q.window().cmdStart, Qt::LeftButton);
            QStringList problems;
            for (int i = 0; i < 8; ++i) {
                problems << q.drill->tally().strQuestion;
                q.answer(QStringLiteral("1"));
            }
            return problems;
        };
        const QStringList first = firstProblems();
        QCOMPARE(firstProblems(), first);
        QVERIFY(QSet<QString>(first.begin(), first.end()).size() > 1);
    }
};

ZORVANE_TEST(tst_Drill)
#include "tst_drill.moc"
