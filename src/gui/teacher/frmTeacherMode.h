#pragma once

#include "core/quiz/ProblemSource.h"
#include "gui/ui/AppContext.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class ProgramMode;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QuizSettingsPanel;
struct QuizSettings;

// The teacher's quiz settings, in force in teacher mode: a view of the
// settings the ProgramMode keeps. Made hidden when first needed, it lives
// until the program ends: shown behind the password, hidden again by
// "Exit", which hands the teacher's values to the mode.
class frmTeacherMode : public QDialog {
    Q_OBJECT
public:
    // `openReport` is what "Print Report" does, `openFactChart` what
    // "Fact Chart..." does.
    frmTeacherMode(AppContext context, ProgramMode& mode, std::function<void(QWidget*)> openReport,
                   std::function<void(QWidget*)> openFactChart, QWidget* owner);

    // "Exit" (and Esc): checks the limits, puts the teacher's values in
    // force and saves them, sets the problem range and hides the window.
    void Command1_Click();
    // "Print Report" (and Enter).
    void cmdPrint_Click();

    // Shows the teacher's settings as the mode holds them.
    void restore(const QuizSettings& teacher);
    // The settings as the window shows them, the week's tables included.
    QuizSettings chosen() const;
    // "Facts...": the single facts of the week, on a grid.
    void cmdWeekFacts_Click();

    QuizSettingsPanel* settings = nullptr; // optAdvance, Opt1 to Opt12, optRandom, the boxes
    QGroupBox* grpWeek = nullptr;
    QList<QCheckBox*> chkWeek; // chkWeek1 to chkWeek12
    QLabel* lblWeek = nullptr;
    QPushButton* cmdWeekFacts = nullptr;
    QLabel* lblWeekFacts = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdFactChart = nullptr;
    QPushButton* Command1 = nullptr;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showWeekFacts(const QList<Factors>& facts);

    AppContext m_ctx;
    QList<Factors> m_weekFacts; // as last chosen, until "Exit" saves them
    ProgramMode& m_mode;
    std::function<void(QWidget*)> m_openReport;
    std::function<void(QWidget*)> m_openFactChart;
};
