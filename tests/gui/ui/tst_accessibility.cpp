#include "Quiz.h"
#include "TestMain.h"
#include "core/store/StoreKeys.h"
#include "gui/facts/frmFactChart.h"
#include "gui/teacher/frmTeacherMode.h"
#include "gui/ui/ReadAloud.h"
#include "gui/ui/SpokenChange.h"
#include "gui/ui/WidgetLook.h"

#include <QAccessible>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QVersionNumber>

namespace {

// Every control a pupil reaches with the keyboard, and every label that
// shows a figure, has a name a screen reader speaks: with a letter in it,
// not a bare "<", "%" or "0".
QStringList unnamed(QWidget* window) {
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        const auto* label = qobject_cast<QLabel*>(w);
        const bool figure = label && std::any_of(label->text().cbegin(), label->text().cend(),
                                                 [](QChar c) { return c.isDigit(); });
        if (w->focusPolicy() == Qt::NoFocus && !figure)
            continue;
        if (qobject_cast<QAbstractItemView*>(w->parentWidget()))
            continue; // an item view's viewport: the view is named
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        const QString name = face ? face->text(QAccessible::Name) : QString();
        if (!std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.isLetter(); }))
            out << w->objectName() + QStringLiteral(" (") + w->metaObject()->className() +
                       QStringLiteral(") \"") + name + QLatin1Char('"');
    }
    return out;
}

// The alerts sent to a screen reader, by the sending control's name.
QStringList& alerts() {
    static QStringList sent;
    return sent;
}

void recordAlert(QWidget* widget, bool alert) {
    if (alert)
        alerts() << widget->objectName();
}

} // namespace

class tst_Accessibility : public QObject {
    Q_OBJECT

private slots:
    // The name change with its text is sent only where Qt's own lacks it: a
    // Qt that sends it would make a reader say each verdict twice.
    void aNameChangeIsSentOnlyWhereQtLacksItsText() {
        QVERIFY(nameChangeNeedsText(QVersionNumber(6, 4, 2)));
        QVERIFY(nameChangeNeedsText(QVersionNumber(6, 7, 3)));
        QVERIFY(!nameChangeNeedsText(QVersionNumber(6, 8, 0)));
        QVERIFY(!nameChangeNeedsText(QVersionNumber(7, 0)));
    }

    void theMainWindowAndTheDrillCanBeRead() {
        Quiz q;
        q.window().show();
        QCOMPARE(unnamed(&q.window()), QStringList());
        QCOMPARE(q.settings().NumberProblemsUP->accessibleName(),
                 QStringLiteral("One more problem"));
        QCOMPARE(q.settings().TimedDown->accessibleName(), QStringLiteral("One second fewer"));

        q.begin("Anna", {pick(2, 12), pick(7, 12)});
        QVERIFY(q.drill);
        q.drill->show();
        QCOMPARE(unnamed(q.drill), QStringList());
        QCOMPARE(q.drill->lblQuestion->accessibleName(), QStringLiteral("3 times 8"));
        QCOMPARE(q.drill->txtAnswer->accessibleName(), QStringLiteral("Your answer"));

        // A wrong answer is read in words (and sent to the screen reader as
        // an alert when it is judged).
        q.answer("23");
        QCOMPARE(q.drill->lblWrongAnswer->accessibleName(),
                 QStringLiteral("Sorry, 3 times 8 is 24"));
        QCOMPARE(q.drill->Wrong->accessibleName(), QStringLiteral("Number Wrong: 1"));
        QCOMPARE(unnamed(q.drill), QStringList());
    }

    // A verdict, the level message and the clock ending a quiz are spoken
    // as they happen.
    void verdictsLevelsAndTheEndOfTimeAreAnnounced() {
        const AnnounceListener before = listenToAnnouncements(recordAlert);
        alerts().clear();
        {
            Quiz q;
            q.settings().advanceOption->setChecked(true);
            q.settings().txtNumberProblem->setText("2");
            q.begin("Anna", {pick(2, 12), pick(7, 12), pick(2, 12), pick(7, 12)});
            QVERIFY(q.drill);
            const int first = q.drill->tally().intNumber1;
            const int second = q.drill->tally().intNumber2;
            q.answer("23");
            QCOMPARE(alerts(), QStringList{"lblWrongAnswer"});
            // The focused answer box carries the verdict and the next
            // question: what a screen reader reads of the focused object.
            const DrillTally& asked = q.drill->tally();
            QCOMPARE(q.drill->txtAnswer->accessibleName(),
                     QStringLiteral("Sorry, %1 times %2 is %3. %4 times %5")
                         .arg(first)
                         .arg(second)
                         .arg(first * second)
                         .arg(asked.intNumber1)
                         .arg(asked.intNumber2));
            q.answer(QString::number(asked.intNumber1 * asked.intNumber2));
            QVERIFY(q.results);
            q.results->show();
            QCOMPARE(alerts(), (QStringList{"lblWrongAnswer", "lblCorrectAnswer", "lblResults"}));
            // "Exit" takes the focus once it can be pressed, with this quiz's
            // figures and the level message.
            q.results->Timer1_Timer();
            QCOMPARE(q.results->focusWidget(), q.results->Command1);
            QCOMPARE(q.results->Command1->text(), QStringLiteral("Exit"));
            QCOMPARE(q.results->Command1->accessibleDescription(),
                     QStringLiteral("Current Statistics: Total Correct 1, Percentage Right 50 %, "
                                    "Time Per Answer N/A. Sorry, You didn't move up to next "
                                    "level. Better luck next time. Number Level 1."));
            q.leaveResults();

            alerts().clear();
            q.settings().txtNumberProblem->clear();
            q.settings().txtTimed->setText("2");
            q.begin("Anna", {pick(2, 12), pick(7, 12)});
            QVERIFY(q.drill);
            q.drill->Timer1_Timer();
            QVERIFY(alerts().isEmpty());
            q.drill->Timer1_Timer();
            QCOMPARE(alerts().join(QLatin1Char(',')), QStringLiteral("Label1,lblResults"));
            QCOMPARE(q.drill->Label1->accessibleName(), QStringLiteral("Time is up: 2 secs"));
            QVERIFY(q.results);
            q.results->Timer1_Timer();
            QVERIFY2(q.results->Command1->accessibleDescription().startsWith(
                         "Time is up. Current Statistics: Total Correct 0"),
                     qPrintable(q.results->Command1->accessibleDescription()));
        }
        listenToAnnouncements(before);
    }

    // Read aloud, for a child who cannot read yet: off at first; on, each
    // question, each verdict with the next question, and the end with the
    // level message, each sentence stopping the one before. The choice is
    // kept.
    void aChildWhoCannotReadHearsTheQuiz() {
        Quiz q;
        frmLogin& w = q.window();
        QVERIFY(!w.mnuReadAloud->isEnabled()); // until the engine has answered
        ReadAloud& speech = q.services.readAloud();
        QStringList heard;
        speech.setListener([&](const QString& text) { heard << text; });
        emit speech.ready(false, "No speech engine answers.");
        QVERIFY(!w.mnuReadAloud->isEnabled());
        QCOMPARE(w.mnuReadAloud->toolTip(), QStringLiteral("No speech engine answers."));
        // Said where the keyboard reaches it too, not only in a greyed
        // item's tooltip.
        QVERIFY(w.lblSpeech && !w.lblSpeech->isHidden());
        QCOMPARE(w.lblSpeech->text(),
                 QStringLiteral("Read Aloud cannot be used: No speech engine answers."));
        emit speech.ready(true, {});
        QVERIFY(w.mnuReadAloud->isEnabled() && !w.mnuReadAloud->isChecked());
        QVERIFY(w.lblSpeech->isHidden());

        q.settings().advanceOption->setChecked(true);
        q.settings().txtNumberProblem->setText("2");
        q.begin("Anna", {pick(2, 12), pick(7, 12), pick(2, 12), pick(7, 12)});
        q.answer("23");
        q.answer("23");
        QVERIFY(q.results);
        q.leaveResults();
        QVERIFY(heard.isEmpty()); // off

        w.mnuReadAloud->trigger();
        QCOMPARE(q.store().readData(DataKey::ReadAloud), QStringLiteral("True"));
        q.begin("Anna", {pick(2, 12), pick(7, 12), pick(2, 12), pick(7, 12)});
        const DrillTally& asked = q.drill->tally();
        const QString first =
            QStringLiteral("%1 times %2").arg(asked.intNumber1).arg(asked.intNumber2);
        const int product = asked.intNumber1 * asked.intNumber2;
        q.answer(QString::number(product + 1));
        const QString second =
            QStringLiteral("%1 times %2").arg(asked.intNumber1).arg(asked.intNumber2);
        q.answer(QString::number(asked.intNumber1 * asked.intNumber2));
        QVERIFY(q.results);
        QCOMPARE(heard,
                 (QStringList{first,
                              "Sorry, " + first + " is " + QString::number(product) + ". " + second,
                              "Correct. " + q.results->lblResults->text().simplified()}));
        q.leaveResults();
        // Kept for the next start.
        emit speech.ready(true, {});
        QVERIFY(w.mnuReadAloud->isChecked() && speech.enabled());
        // A speech server that stops answering turns it off, and whoever
        // turned it on is told so; the choice stays for the next start.
        const qsizetype told = q.messages.size();
        emit speech.ready(false, "The speech engine stopped answering.");
        QVERIFY(!w.mnuReadAloud->isChecked() && !speech.enabled());
        QCOMPARE(q.messages.size(), told + 1);
        QCOMPARE(q.messages.last().text,
                 QStringLiteral("Read Aloud cannot be used: The speech engine stopped answering."));
        QCOMPARE(q.store().readData(DataKey::ReadAloud), QStringLiteral("True"));
    }

    // Read Aloud is heard with whether it is on, what it does or why it is
    // greyed, and can be ticked from the screen reader.
    void readAloudIsHeardWithItsState() {
        Quiz q;
        frmLogin& w = q.window();
        ReadAloud& speech = q.services.readAloud();
        speech.setListener([](const QString&) {});
        emit speech.ready(true, {});
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(w.mnuReadAloud);
        QVERIFY(item && item->isValid());
        QCOMPARE(item->role(), QAccessible::MenuItem);
        QCOMPARE(item->parent()->indexOfChild(item), // counted by its menu
                 int(w.mnuOptions->actions().indexOf(w.mnuReadAloud)));
        QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Read Aloud"));
        QVERIFY(item->state().checkable && !item->state().checked && !item->state().disabled);
        QCOMPARE(
            item->text(QAccessible::Description),
            QStringLiteral("Off. Reads each question, the verdict and the level message aloud."));
        QCOMPARE(item->parent()->object(), w.mnuOptions);
        item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(w.mnuReadAloud->isChecked() && item->state().checked);
        QVERIFY(item->text(QAccessible::Description).startsWith("On. "));
        emit speech.ready(false, "No speech engine answers.");
        QVERIFY(item->state().disabled && !item->state().checked);
        QCOMPARE(item->text(QAccessible::Description),
                 QStringLiteral("Off. No speech engine answers."));
    }

    void theOtherWindowsCanBeRead() {
        Quiz q;
        q.settings().txtNumberProblem->setText("1");
        q.begin("Anna", {pick(2, 12), pick(7, 12)});
        q.answer("24");
        QVERIFY(q.results);
        q.results->show();
        QCOMPARE(unnamed(q.results), QStringList());
        QCOMPARE(q.results->CurrentCorrect->accessibleName(),
                 QStringLiteral("Current Statistics, Total Correct: 1"));
        q.leaveResults();

        frmTeacherMode* teacher = q.window().teacherWindow();
        teacher->show();
        QCOMPARE(unnamed(teacher), QStringList());
        teacher->hide();

        const QList<QPointer<QDialog>> opened = q.openEveryDialog("Anna");
        QCOMPARE(opened.size(), 6);
        bool sawChart = false;
        for (const QPointer<QDialog>& d : opened) {
            QVERIFY(d);
            const QStringList missing = unnamed(d);
            QVERIFY2(missing.isEmpty(), qPrintable(d->objectName() + ": " + missing.join(", ")));
            if (auto* chart = qobject_cast<frmFactChart*>(d.data())) {
                // The grid is a table of named cells; Anna answered 3 x 8.
                QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(chart->grdFacts);
                QCOMPARE(grid->role(), QAccessible::Table);
                QCOMPARE(grid->childCount(), 144);
                const QString cell = grid->child(2 * 12 + 7)->text(QAccessible::Name);
                QVERIFY2(cell.startsWith("3 times 8: 100 percent right, median "),
                         qPrintable(cell));
                QCOMPARE(grid->child(0)->text(QAccessible::Name),
                         QStringLiteral("1 times 1: not asked yet"));
                QCOMPARE(grid->indexOfChild(grid->child(5)), 5);
                // A table to a screen reader, which then says where a cell
                // is: rows and columns, each cell knowing its own.
                QAccessibleTableInterface* table = grid->tableInterface();
                QVERIFY(table);
                QCOMPARE(table->rowCount(), 12);
                QCOMPARE(table->columnCount(), 12);
                QCOMPARE(table->cellAt(2, 7)->text(QAccessible::Name), cell);
                QAccessibleTableCellInterface* at = table->cellAt(2, 7)->tableCellInterface();
                QVERIFY(at && at->rowIndex() == 2 && at->columnIndex() == 7);
                QCOMPARE(at->table(), grid);
                QCOMPARE(table->rowDescription(2), QStringLiteral("3"));
                QCOMPARE(table->columnDescription(7), QStringLiteral("\u00D7 8"));
                sawChart = true;
            }
            d->close();
        }
        QVERIFY(sawChart);
    }
};

ZORVANE_TEST(tst_Accessibility)
#include "tst_accessibility.moc"
