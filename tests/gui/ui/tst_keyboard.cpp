/*
 * Checks keyboard use of the program's dialogs: whether Enter presses the focused button, whether
 * Tab follows the on-screen button order, and whether Tab into the quiz choices lands on the
 * ticked one. `make` builds each dialog from a name and wires the teacher window's report and
 * chart callbacks to counters in `Seen`. The Enter test also routes the harness's printer and
 * program handlers into those counters. After one key press it compares the counts and the
 * dialog's visibility with the expected values in the data table.
 */
#include "Harness.h"
#include "TestMain.h"
#include "core/teacher/ProgramMode.h"
#include "gui/about/frmAbout.h"
#include "gui/facts/frmFactChart.h"
#include "gui/quiz/QuizSettingsPanel.h"
#include "gui/report/frmPrint.h"
#include "gui/teacher/frmPassword.h"
#include "gui/teacher/frmTeacherMode.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Enter presses the button that has the focus; the window's default button
// only when no button has it.
class tst_Keyboard : public QObject {
    Q_OBJECT

    struct Seen {
        // These counters are raised by the callbacks and handlers the tests install, and are
        // compared with each data row's expected counts.
        int reports = 0;
        int charts = 0;
        int printers = 0;
        int programs = 0;
    };

    // The dialog named by `window`, with its buttons in screen order.
    static QDialog* make(const QString& window, Harness& h, Seen& seen) {
        if (window == "teacher settings") {
            // The mode is reparented to the dialog below so that it is deleted along with it; the
            // lambdas capture `seen` by reference, so `seen` must outlive the dialog.
            auto* mode = new ProgramMode(h.store());
            auto* dialog = new frmTeacherMode(
                h.context(), *mode, [&seen](QWidget*) { ++seen.reports; },
                [&seen](QWidget*) { ++seen.charts; }, nullptr);
            mode->setParent(dialog);
            return dialog;
        }
        if (window == "report")
            return new frmPrint(h.context(), {"Anna"}, nullptr);
        if (window == "about")
            return new frmAbout(h.context(), nullptr);
        if (window == "password")
            return new frmPassword(h.context(), nullptr);
        // Any name not matched above, including "fact chart", gives the fact chart.
        return new frmFactChart(h.context(), {"Anna"}, nullptr);
    }

private slots:
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("stays");
        QTest::addColumn<int>("reports");
        QTest::addColumn<int>("printers");
        // "stays" is whether the dialog is still visible after Enter; for example, Print Report
        // keeps the teacher window open and counts one report.
        QTest::newRow("teacher settings: Exit") << "teacher settings"
                                                << "Command1" << false << 0 << 0;
        QTest::newRow("teacher settings: Print Report") << "teacher settings"
                                                        << "cmdPrint" << true << 1 << 0;
        QTest::newRow("report: Cancel") << "report"
                                        << "cmdCancel" << false << 0 << 0;
        QTest::newRow("report: OK") << "report"
                                    << "cmdOK" << true << 0 << 1;
        QTest::newRow("about: System Info") << "about"
                                            << "cmdSysInfo" << true << 0 << 0;
        QTest::newRow("password: Cancel") << "password"
                                          << "cmdCancel" << false << 0 << 0;
        QTest::newRow("fact chart: Close") << "fact chart"
                                           << "cmdClose" << false << 0 << 0;
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(bool, stays);
        QFETCH(int, reports);
        QFETCH(int, printers);
        Harness h;
        Seen seen;
        // Counts each print request, so "report: OK" expects exactly one.
        h.services.setPrinterHandler([&](QPrinter&, const QString&) {
            ++seen.printers;
            return false;
        });
        h.services.setProgramHandler([&](const QString&, const QStringList&) {
            ++seen.programs;
            return true;
        });
        // A QPointer becomes null when WA_DeleteOnClose deletes the closed dialog, so the
        // visibility check reads false and the final delete does nothing.
        QPointer<QDialog> dialog = make(window, h, seen);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto* pressed = dialog->findChild<QPushButton*>(button);
        QVERIFY(pressed);
        pressed->setFocus();
        QTest::keyClick(pressed, Qt::Key_Return);
        QCOMPARE(dialog && dialog->isVisible(), stays);
        QCOMPARE(seen.reports, reports);
        QCOMPARE(seen.printers, printers);
        // No row's button opens the fact chart, so this counter must stay zero.
        QCOMPARE(seen.charts, 0);
        delete dialog;
    }

    void tabFollowsTheButtonsOnScreen() {
        Harness h;
        Seen seen;
        // The dialog is never shown here, so this checks the focus chain as it was built.
        std::unique_ptr<QDialog> dialog(make("teacher settings", h, seen));
        auto* t = static_cast<frmTeacherMode*>(dialog.get());
        QCOMPARE(t->cmdFactChart->nextInFocusChain(), t->cmdPrint);
        QCOMPARE(t->cmdPrint->nextInFocusChain(), t->Command1);
    }

    // Tab into the quiz choices lands on the ticked one, whichever it is;
    // the arrow keys move the tick and the focus together.
    void tabLandsOnTheTickedChoice() {
        Harness h;
        Seen seen;
        std::unique_ptr<QDialog> dialog(make("teacher settings", h, seen));
        auto* t = static_cast<frmTeacherMode*>(dialog.get());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QuizSettingsPanel* panel = t->settings;
        // Starts at Exit and presses Tab up to 40 times until a radio button has the focus; if
        // none is reached it returns null, and the comparison fails.
        const auto tabToChoices = [&] {
            t->Command1->setFocus();
            for (int i = 0; i < 40 && !qobject_cast<QRadioButton*>(QApplication::focusWidget());
                 ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            return qobject_cast<QRadioButton*>(QApplication::focusWidget());
        };
        panel->Opt7->setChecked(true);
        QCOMPARE(tabToChoices(), panel->Opt7);
        // Right from Opt7 must move the focus and the tick together, to Opt8.
        QTest::keyClick(panel->Opt7, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), panel->Opt8);
        QVERIFY(panel->Opt8->isChecked());
        // Ticking a different choice shows that the Tab target follows the tick rather than a
        // fixed button.
        panel->optMissed->setChecked(true);
        QCOMPARE(tabToChoices(), panel->optMissed);
    }
};

ZORVANE_TEST(tst_Keyboard)
#include "tst_keyboard.moc"
