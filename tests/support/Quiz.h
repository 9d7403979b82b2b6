#pragma once

#include "gui/facts/frmFactChart.h"

#include "Harness.h"
#include "gui/quiz/QuizSettingsPanel.h"
#include "gui/quiz/frmMain.h"
#include "gui/results/frmResults.h"
#include "gui/teacher/frmTeacherMode.h"

#include "core/store/StudentRecord.h"
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

// Drives whole quizzes: the modal windows open without a modal loop and stay
// open for the test to use; the clocks are stopped and ticked by hand.
class Quiz : public Harness {
public:
    Quiz() {
        start();
        services.setModalHandler([this](QDialog* dialog) {
            modalsShown << dialog->objectName();
            if (auto* d = qobject_cast<frmMain*>(dialog)) {
                d->Timer1->stop();
                drill = d;
                ++drillsOpened;
            } else if (auto* r = qobject_cast<frmResults*>(dialog)) {
                r->Timer1->stop();
                results = r;
                ++resultsOpened;
            } else if (onModal) {
                onModal(dialog);
            }
        });
    }

    QuizSettingsPanel& settings() { return *window().settings; }

    // Presses "Start Quiz" for a pupil; the drill window, if it opens, is in `drill`.
    void begin(const QString& name, QList<double> randoms = {}) {
        module.random = std::make_unique<ScriptedRandom>(std::move(randoms));
        window().txtName->setText(name);
        QTest::mouseClick(window().cmdStart, Qt::LeftButton);
    }

    void answer(const QString& text, Qt::Key key = Qt::Key_Return) {
        drill->txtAnswer->clear();
        QTest::keyClicks(drill->txtAnswer, text);
        QTest::keyClick(drill->txtAnswer, key,
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }

    // "Exit" on the results window, once it is usable.
    void leaveResults() {
        results->Timer1_Timer();
        QTest::mouseClick(results->Command1, Qt::LeftButton);
    }

    // Opens, shown, every dialog of the main window and the teacher settings
    // window: My Facts (for `pupil`), About, Change Password, the fact chart
    // with its progress, and the report. Each is handed back while it is still open.
    QList<QPointer<QDialog>> openEveryDialog(const QString& pupil) {
        QList<QPointer<QDialog>> opened;
        onModal = [&](QDialog* d) {
            d->show();
            opened << d;
            // The fact chart opens the progress of its current row.
            if (auto* chart = qobject_cast<frmFactChart*>(d))
                chart->cmdProgress->click();
        };
        window().txtName->setText(pupil);
        window().mnuMyFacts->trigger();
        window().mnuAbout->trigger();
        window().mnuChangePassword->trigger();
        frmTeacherMode* teacher = window().teacherWindow();
        teacher->cmdFactChart->click();
        teacher->cmdPrint->click();
        onModal = nullptr;
        return opened;
    }

    QPointer<frmMain> drill;
    QPointer<frmResults> results;
    int drillsOpened = 0;
    int resultsOpened = 0;
};
