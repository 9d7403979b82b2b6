#pragma once

#include "gui/ui/AppContext.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class ProblemSource;
class ProgramMode;
class QuizSettingsPanel;
struct QuizSettings;
class RosterSession;
class frmTeacherMode;

// The main window: the roster of pupils, the name box and the menu. It is
// the first window of the program and the last one closed. What it shows is
// kept by core objects: the roster by a RosterSession, the mode by a
// ProgramMode, the quiz start by quiz_start::run.
class frmLogin : public QMainWindow {
    Q_OBJECT
public:
    explicit frmLogin(AppContext context, QWidget* parent = nullptr);
    ~frmLogin() override;

    // Merges this copy's changes of the list into the roster file as it
    // stands; reports a failure.
    bool SaveRoster();
    // Closes every loaded window, the most recently loaded first.
    void UnloadForms();

    const QStringList& names() const;
    bool isListed(const QString& name) const;
    // Teacher mode is on exactly while "Switch to Normal Mode" is enabled.
    bool teacherModeOn() const;
    // The teacher settings window, hidden whenever it is not in use; made
    // when first needed.
    frmTeacherMode* teacherWindow();
    // The list's model: the roster as this copy knows it.
    RosterSession& rosterSession() const { return *m_roster; }
    ProgramMode& programMode() const { return *m_mode; }
    // Selects the name's row, as a click on it does; false when not listed.
    bool selectName(const QString& name);
    // The name of the selected row; empty when none is selected.
    QString selectedName() const;

    // Controls, named as the rest of the program knows them.
    QListView* lstNames = nullptr;
    QLineEdit* txtName = nullptr;
    QPushButton* cmdDeleteName = nullptr;
    QPushButton* cmdAddName = nullptr;
    QuizSettingsPanel* settings = nullptr; // the pupils' settings panel
    QPushButton* cmdStart = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuMyFacts = nullptr; // "My Facts...": the pupil's own grid
    QAction* mnuExit = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction* mnuTeacherMode = nullptr;
    QAction* mnudiv = nullptr;
    QAction* mnuSwitchNormal = nullptr;
    QAction* mnuSwitchTeacher = nullptr;
    QAction* div = nullptr;
    QAction* mnuChangePassword = nullptr;
    QAction* mnuImportNames = nullptr; // "Import Names...": a class list in one step
    QAction* mnuReadAloud = nullptr;   // "Read Aloud": questions and verdicts spoken
    QMenu* mnuHelp = nullptr;
    QAction* mnuAbout = nullptr;
    // On a lab's shared store: which server it is.
    QLabel* lblStore = nullptr;
    // Why Read Aloud cannot be used, when it cannot.
    QLabel* lblSpeech = nullptr;
    // The lab's store, and how many quizzes of this computer wait for it.
    void showWaiting();
    // The keyboard in the name box, whatever the window manager does.
    void takeKeyboard();
    // In teacher mode, where the pupils' settings are hidden: what today's
    // quiz is.
    QLabel* lblToday = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void buildControls();
    void shutDown();
    // The menus and panels of a mode.
    void showMode(bool teacher);
    // Says what the teacher's settings make today's quiz.
    void showToday();
    // Another computer of the lab changed the roster, the mode or the
    // teacher's settings.
    // Reads again what another computer of the lab changed.
    void followLab(const QString& what);
    // Asks for the teacher password; true when it was given.
    bool askPassword();
    void openReport(QWidget* owner);
    void openFactChart(QWidget* owner);

    void cmdAddName_Click();
    void cmdDeleteName_Click();
    void lstNames_Click();
    void cmdStart_Click();
    void openDrill(const QString& pupil, const QuizSettings& active,
                   std::unique_ptr<ProblemSource> source);
    void mnuTeacherMode_Click();
    void mnuSwitchNormal_Click();
    void mnuSwitchTeacher_Click();
    void mnuChangePassword_Click();
    void mnuImportNames_Click();
    void mnuReadAloud_Click(bool on);
    void showSpeechProblem(const QString& reason);
    // After the first paint: the speech engine started when reading aloud
    // is on, or only looked for when it is off (started when turned on).
    void prepareReadAloud();
    void mnuAbout_Click();
    void mnuMyFacts_Click();

    AppContext m_ctx;
    RosterSession* m_roster = nullptr;
    ProgramMode* m_mode = nullptr;
    QPointer<frmTeacherMode> m_teacher;
    bool m_learning = false; // learning who has a record is on its way
    bool m_shutDown = false;
    bool m_centred = false;
};
