#pragma once

#include "gui/ui/AppContext.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QPushButton;
class QuizSettingsPanel;

// The teacher's quiz settings, in force in teacher mode. Created hidden at
// start-up, it lives until the program ends: shown behind the password,
// hidden again by "Exit", which saves the teacher's values.
class frmTeacherMode : public QDialog {
    Q_OBJECT
public:
    // `openReport` is what "Print Report" does, `openFactChart` what
    // "Fact Chart..." does.
    frmTeacherMode(AppContext context, std::function<void(QWidget*)> openReport,
                   std::function<void(QWidget*)> openFactChart, QWidget* owner);

    // "Exit" (and Esc): checks the limits, saves the teacher's values, sets
    // the problem range and hides the window.
    void Command1_Click();
    // "Print Report" (and Enter).
    void cmdPrint_Click();

    // Puts the stored teacher's values into the controls, as start-up does:
    // nothing when "Percentage" is empty.
    void restore(const QHash<QString, QString>& values);

    QuizSettingsPanel* settings = nullptr; // optAdvance, Opt1 to Opt12, optRandom, the boxes
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdFactChart = nullptr;
    QPushButton* Command1 = nullptr;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    AppContext m_ctx;
    std::function<void(QWidget*)> m_openReport;
    std::function<void(QWidget*)> m_openFactChart;
};
