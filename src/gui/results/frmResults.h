#pragma once

#include "core/results/QuizRecord.h"
#include "gui/ui/LockedDialog.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

// The results of a quiz: this quiz, the pupil's previous one and the totals,
// as the level rule judged it and its record was written by the opener. It
// takes only "Exit".
class frmResults : public LockedDialog {
    Q_OBJECT
public:
    // Centred over `drill`. When the quiz could not be recorded, the stored
    // figures stay unknown ("N/A").
    frmResults(const QString& pupil, const FinishedQuiz& quiz, const QuizResult& result,
               QWidget* drill);
    // The window made ahead, while the drill runs, so that the results
    // show at once when it ends; present() fills it.
    explicit frmResults(QWidget* drill);
    void present(const QString& pupil, const FinishedQuiz& quiz, const QuizResult& result);

    // Makes "Exit" usable and gives it the focus, with what a screen reader
    // reads of the results; the 500 ms timer calls it.
    void Timer1_Timer();
    // A sentence read before the figures, such as "Time is up".
    void setOpening(const QString& said);
    // The quiz is kept on this computer until the lab's server is back:
    // said where the stored figures would be.
    void showKept();
    // "Time is up. Current Statistics: Total Correct 5, ... Number Level 3."
    QString spokenSummary() const;
    // "Exit": closes this window; its opener closes the drill window and
    // hands the focus back to the name box.
    void Command1_Click();

    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* CurrentCorrect = nullptr;
    QLabel* CurrentPercentage = nullptr;
    QLabel* CurrentTime = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* LastCorrect = nullptr;
    QLabel* LastPercentage = nullptr;
    QLabel* LastTime = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* lblResults = nullptr;
    QLabel* OverallCorrect = nullptr;
    QLabel* OverallPercentage = nullptr;
    QLabel* OverallTime = nullptr;
    QLabel* CurrentLevel = nullptr;
    QPushButton* Command1 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_opening;
    void buildControls();
    void showResults(const QString& pupil, const FinishedQuiz& quiz, const QuizResult& result);
};
