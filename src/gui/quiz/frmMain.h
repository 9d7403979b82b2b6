#pragma once

#include "core/quiz/Drill.h"
#include "core/quiz/QuizSettings.h"

#include <QElapsedTimer>

#include <memory>

#include "gui/ui/AppContext.h"
#include "gui/ui/LockedDialog.h"

class QFrame;
class QLabel;
class QLineEdit;
class QTimer;

// The drill window: a view of one Drill, whose problems it shows one at a
// time and whose judging of each answer on Enter, running counts and
// seconds clock it shows. The pupil cannot leave it; it closes when the
// results window is left, which emits finished().
class frmMain : public LockedDialog {
    Q_OBJECT
public:
    // `active` are the settings in force; nothing can change them while the
    // drill is open, as it is modal over every window that holds them. The
    // problems come from `source`.
    frmMain(AppContext context, QString pupil, QuizSettings active,
            std::unique_ptr<ProblemSource> source, QWidget* owner);

    // Shows the results window over this one and returns when it is closed.
    void TestOver();
    // One tick of the seconds clock.
    void Timer1_Timer();
    // Closes the window at the end of a quiz (the results window's "Exit").
    void finish();

    DrillTally& tally() const;

    QFrame* Frame2 = nullptr;
    QLabel* picHappy = nullptr;
    QLabel* lblCorrectAnswer = nullptr;
    QLabel* lblWrongAnswer = nullptr;
    QFrame* Frame1 = nullptr;
    QLabel* lblCorrect = nullptr;
    QLabel* lblWrong = nullptr;
    QLabel* lblAttempted = nullptr;
    QLabel* lblPercentage = nullptr;
    QLabel* Correct = nullptr;
    QLabel* Wrong = nullptr;
    QLabel* Attempted = nullptr;
    QLabel* Percentage = nullptr;
    QFrame* Shape1 = nullptr;
    QLabel* lblQuestion = nullptr;
    QFrame* Line1 = nullptr;
    QLineEdit* txtAnswer = nullptr;
    QLabel* Label1 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildFeedback();
    void buildCounts();
    void buildPaper();
    void showProblem();
    void answer();
    void showCounts();
    // Makes sure the pupil is on the roster; false when it cannot be read
    // or written.
    bool ensureListed();

    AppContext m_ctx;
    QString m_pupil;
    QuizSettings m_settings;
    std::unique_ptr<ProblemSource> m_source;
    Drill m_drill;
    bool m_over = false;   // TestOver has been called
    QElapsedTimer m_shown; // since the problem on show was drawn
};
