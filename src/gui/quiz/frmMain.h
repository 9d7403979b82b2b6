#pragma once

#include "core/quiz/Drill.h"
#include "core/quiz/QuizSettings.h"
#include "core/roster/RosterSession.h"

#include <QElapsedTimer>
#include <QPointer>

#include <functional>
#include <memory>

#include "gui/ui/AppContext.h"
#include "gui/ui/LockedDialog.h"

class QFrame;
class frmResults;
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

    // The running tally of this quiz, as its drill keeps it.
    const DrillTally& tally() const;

    // Called once the quiz is recorded: the pupil stays on the roster,
    // listed again when deleted elsewhere during the quiz.
    using KeepListed = std::function<RosterSession::Problem(const QString& pupil)>;
    void setKeepListed(KeepListed keep) { m_keepListed = std::move(keep); }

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
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildFeedback();
    void buildCounts();
    void buildPaper();
    void showProblem();
    void answer();
    void showCounts();

    AppContext m_ctx;
    QString m_pupil;
    QuizSettings m_settings;
    std::unique_ptr<ProblemSource> m_source;
    KeepListed m_keepListed;
    Drill m_drill;
    bool m_over = false;         // TestOver has been called
    bool m_resultsAsked = false; // the results window is being made ahead
    QPointer<frmResults> m_results;
    bool m_endedByTime = false; // the clock ended the quiz
    QString m_lastVerdict;      // the verdict of the answer that ended the quiz
    void say(const QString& text);
    QElapsedTimer m_shown;    // since the problem on show was drawn
    qint64 m_firstKeyMs = -1; // when the first key of its answer came, by m_shown
};
