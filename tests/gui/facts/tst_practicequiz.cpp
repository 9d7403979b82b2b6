#include "Quiz.h"
#include "TestMain.h"
#include "core/results/QuizRecord.h"
#include "core/store/SettingsStore.h"
#include "core/store/StoreKeys.h"
#include "gui/facts/frmMyFacts.h"
#include "gui/teacher/frmTeacherMode.h"
#include "gui/ui/Languages.h"

#include <QLabel>
#include <QTableWidget>

namespace {

// A table quiz the pupil took that morning: wrong on the facts given,
// right on 2 x 2. (A fact missed within the last hours rests until the next
// sitting.)
bool tookAQuiz(Quiz& q, const QString& pupil, const QList<QPair<int, int>>& missed) {
    const QDateTime now = QDateTime::currentDateTimeUtc().addSecs(-5 * 3600);
    QList<Answer> answers{{2, 2, true, 900, now}};
    for (const auto& [a, b] : missed)
        answers.append({a, b, false, 4000, now});
    return q.store().save(pupil, freshStudentRecord()) &&
           recordQuiz(q.store(), pupil, {1, int(answers.size()), 20}, false, answers);
}

QString problem(const Quiz& q) {
    return QStringLiteral("%1x%2")
        .arg(q.drill->tally().intNumber1)
        .arg(q.drill->tally().intNumber2);
}

// Answers every problem of the open drill, right or as `wrong` says, and
// gives the problems asked.
QStringList drillThrough(Quiz& q, const QSet<QString>& wrong = {}) {
    QStringList asked;
    while (q.drill && !q.results) {
        const QString shown = problem(q);
        asked << shown;
        const int product = q.drill->tally().intNumber1 * q.drill->tally().intNumber2;
        q.answer(QString::number(wrong.contains(shown) && asked.count(shown) == 1 ? product + 1
                                                                                  : product));
        if (asked.size() > 50)
            break;
    }
    return asked;
}

} // namespace

class tst_PracticeQuiz : public QObject {
    Q_OBJECT

private slots:
    // Practice: the missed facts first, each among the facts the pupil
    // knows, then new ones; a miss comes back three problems later.
    void aPupilPractisesMissedFactsAmongKnownOnesAndTheQuizIsRecorded() {
        Quiz q;
        QVERIFY(tookAQuiz(q, "Anna", {{7, 8}, {6, 7}}));
        q.settings().optMissed->setChecked(true);
        q.settings().txtNumberProblem->setText("8");
        q.begin("Anna", {0.9, 0.9, 0.9, 0.9});
        QVERIFY(q.drill);
        const QStringList asked = drillThrough(q, {"7x8"});
        QCOMPARE(asked.size(), 8);
        QCOMPARE(QSet<QString>(asked.cbegin(), asked.cbegin() + 4),
                 (QSet<QString>{"6x7", "7x8", "2x2"}));
        QCOMPARE(asked.value(1), QStringLiteral("2x2"));
        const qsizetype miss = asked.indexOf("7x8");
        QCOMPARE(asked.value(miss + 3), QStringLiteral("7x8"));
        // Each missed fact comes back two and then five problems after it
        // was first asked, and no more in this quiz; then the new ones.
        QCOMPARE(asked.mid(3), (QStringList{"6x7", "2x2", "7x8", "7x8", "1x1"}));

        // Recorded like any quiz; no level moves.
        QVERIFY(q.results);
        QCOMPARE(q.store().read("Anna", RecordKey::TotalAttempted), QStringLiteral("11"));
        QCOMPARE(q.store().read("Anna", RecordKey::LastCorrect), QStringLiteral("7"));
        QCOMPARE(q.store().read("Anna", RecordKey::Level), QStringLiteral("1"));
        const auto history = q.store().answers().history({"Anna"});
        int given = 0;
        for (const FactAnswers& f : *history)
            given += f.asked;
        QCOMPARE(given, 11);
        QCOMPARE(q.store().answers().memory("Anna")->size(), 4); // 1 x 1 is new
        q.leaveResults();
        QVERIFY(q.messages.isEmpty());
    }

    // Nothing missed yet: practice brings new facts, never a refusal.
    void aPupilWithNothingMissedLearnsNewFacts() {
        Quiz q;
        QVERIFY(tookAQuiz(q, "Ben", {}));
        q.settings().optMissed->setChecked(true);
        q.settings().txtNumberProblem->setText("4");
        q.begin("Ben");
        QVERIFY(q.drill);
        QCOMPARE(drillThrough(q).mid(0, 2), (QStringList{"1x1", "2x2"}));
        QVERIFY(q.messages.isEmpty());
    }

    // The teacher's choice, kept as "MissedFacts", gives each pupil their
    // own practice.
    void inTeacherModeEachPupilHasTheirOwnDeck() {
        Quiz q;
        QVERIFY(tookAQuiz(q, "Anna", {{7, 8}}));
        QVERIFY(tookAQuiz(q, "Ben", {{3, 4}}));
        frmTeacherMode* teacher = q.window().teacherWindow();
        teacher->settings->optMissed->setChecked(true);
        teacher->settings->txtNumberProblem->setText("3");
        teacher->Command1_Click();
        QCOMPARE(q.store().readData(DataKey::MissedFacts), QStringLiteral("True"));
        q.window().mnuSwitchTeacher->trigger();
        QVERIFY(!q.settings().optMissed->isVisibleTo(&q.window()));

        for (const auto& [pupil, fact] :
             {qMakePair(QStringLiteral("Anna"), QStringLiteral("7x8")),
              qMakePair(QStringLiteral("Ben"), QStringLiteral("3x4"))}) {
            q.results = nullptr;
            q.begin(pupil);
            QVERIFY(q.drill);
            QCOMPARE(drillThrough(q), (QStringList{fact, "2x2", "1x1"}));
            q.leaveResults();
        }
    }

    // A pupil's own grid: a star for what they know, a hollow one for what
    // they are learning, nothing for what was never asked; read cell by
    // cell by a screen reader.
    void myFactsShowsStars() {
        Quiz q;
        QVERIFY(tookAQuiz(q, "Anna", {{7, 8}}));
        QPointer<frmMyFacts> grid;
        q.onModal = [&](QDialog* d) { grid = qobject_cast<frmMyFacts*>(d); };
        q.window().txtName->setText("Anna");
        q.window().mnuMyFacts->trigger();
        QVERIFY(grid);
        QCOMPARE(grid->windowTitle(), QStringLiteral("My Facts: Anna"));
        const QTableWidget* cells = grid->grdMyFacts;
        QCOMPARE(cells->item(1, 1)->text(), QStringLiteral("\u2605"));
        QCOMPARE(cells->item(6, 7)->text(), QStringLiteral("\u2606"));
        QCOMPARE(cells->item(7, 6)->text(), QString());
        QCOMPARE(cells->item(6, 7)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("7 times 8: you are learning it"));
        QCOMPARE(grid->lblCount->text(),
                 languages::keepFiguresTogether(QStringLiteral("You know 1 of the 144 facts.")));
        QCOMPARE(cells->horizontalHeaderItem(7)->text(), QStringLiteral("\u00D7 8"));
        QVERIFY(cells->editTriggers() == QAbstractItemView::NoEditTriggers);
        // Tab leaves the table for the window's button; the arrows stay in it.
        QVERIFY(!cells->tabKeyNavigation());
        grid->close();

        q.window().txtName->clear();
        q.window().mnuMyFacts->trigger();
        QCOMPARE(q.messages.last().text,
                 QStringLiteral("Type your name first, then choose My Facts."));
    }
};

ZORVANE_TEST(tst_PracticeQuiz)
#include "tst_practicequiz.moc"
