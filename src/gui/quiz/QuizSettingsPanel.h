#pragma once

#include "core/quiz/ProblemRange.h"
#include "core/quiz/QuizSettings.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

// One set of quiz settings held in controls: the 15 options of one exclusive
// group, the random bound, the problem count, the time limit and the advance
// percentage. The main window and the teacher settings window each carry one;
// they differ in the timer period, the advance option's name and the option
// selected at first.
class QuizSettingsPanel : public QWidget {
    Q_OBJECT
public:
    QuizSettingsPanel(int timerPeriodMs, const QString& advanceName, QuizChoice initial,
                      QWidget* parent = nullptr);

    QuizChoice choice() const;
    void setChoice(QuizChoice choice);
    QRadioButton* tableOption(int table) const { return m_tables.at(table - 1); }

    // What the controls hold, and putting values into them.
    QuizSettings settings() const;
    void setSettings(const QuizSettings& settings);

    // Hides or shows rows 1 to 6 (every control of the panel); the controls
    // keep their values.
    void setRowsShown(bool shown);
    // What a quiz on these settings is, in one line for the pupils:
    // "Today: the 7's, 20 problems".
    static QString today(const QuizSettings& settings);

    // The enabled state of the percentage box follows the advance option.
    void Timer1_Timer();

    QRadioButton* advanceOption = nullptr; // "OptAdvance" or "optAdvance"
    QLineEdit* Text1 = nullptr;
    QLabel* Label4 = nullptr;
    QRadioButton *Opt1 = nullptr, *Opt2 = nullptr, *Opt3 = nullptr, *Opt4 = nullptr,
                 *Opt5 = nullptr, *Opt6 = nullptr, *Opt7 = nullptr, *Opt8 = nullptr,
                 *Opt9 = nullptr, *Opt10 = nullptr, *Opt11 = nullptr, *Opt12 = nullptr;
    QRadioButton* optRandom = nullptr;
    QLineEdit* txtRandom = nullptr;
    QRadioButton* optMissed = nullptr; // "Practice facts"
    QLabel* Label1 = nullptr;
    QPushButton* NumberProblemsDown = nullptr;
    QLineEdit* txtNumberProblem = nullptr;
    QPushButton* NumberProblemsUP = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* TimedDown = nullptr;
    QLineEdit* txtTimed = nullptr;
    QPushButton* TimedUP = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLayout* buildAdvanceRow(const QString& advanceName);
    QLayout* buildTables();
    QLayout* buildRandomRow();
    QLayout* buildMissedRow();
    QLayout* buildLimits();
    void connectSteps();
    void startTimer1(int periodMs);
    void stepUp(QLineEdit* box, QLineEdit* other);
    void stepDown(QLineEdit* box, QLineEdit* other);

    QButtonGroup* m_group = nullptr;
    std::array<QRadioButton*, 12> m_tables{};
};
