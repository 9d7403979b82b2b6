#pragma once

#include "core/store/StudentRecord.h"
#include "gui/ui/AppContext.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class NameList;
class QMenu;
class QPushButton;
class QVBoxLayout;
class ProblemSource;
class QuizSettingsPanel;
class frmTeacherMode;

// The main window: the roster of pupils, the name box and the menu. It is
// the first window of the program and the last one closed.
class frmLogin : public QMainWindow {
    Q_OBJECT
public:
    explicit frmLogin(AppContext context, QWidget* parent = nullptr);
    ~frmLogin() override;

    // Rewrites the roster file from the list; reports a failure.
    bool SaveRoster();
    // Closes every loaded window, the most recently loaded first.
    void UnloadForms();

    const QStringList& names() const;
    // Puts a name at its place in the case-blind sorted list; returns its row.
    int addToList(const QString& name);
    bool isListed(const QString& name) const;
    // Teacher mode is on exactly while "Switch to Normal Mode" is enabled.
    bool teacherModeOn() const;
    // The quiz settings in force: the teacher's in teacher mode, else this
    // window's own.
    QuizSettingsPanel* activeSettings() const;
    // The teacher settings window, hidden whenever it is not in use; made
    // when first needed.
    frmTeacherMode* teacherWindow();
    // The list's names, what a screen reader reads of each row.
    NameList* nameList() const { return m_names; }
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
    QMenu* mnuHelp = nullptr;
    QAction* mnuAbout = nullptr;
    // On a lab's shared store: which server it is.
    QLabel* lblStore = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildMenu();
    void buildControls();
    void loadRoster();
    // Shows the names in list order; the selection stays on its name.
    void showNames(QStringList names);
    // Lists a name that the next SaveRoster adds to the file.
    void listName(const QString& name);
    void seedListed();
    // Reads who has a record (one query).
    void learnRecords();
    void learnRecordsOnce();
    // Reads it again when the roster was changed by someone else; true then.
    bool noticeOutsideChanges();
    void shutDown();
    void restoreTeacherMode();
    // Reads the stored mode and teacher settings and follows them; false when
    // the store cannot be read.
    bool followStoredMode(bool bothWays = false);
    // Shows the roster as it stands, with this copy's unsaved changes.
    void refreshList();
    // Another computer of the lab changed the roster, the mode or the
    // teacher's settings.
    void followLab();
    // Writes a switch of the mode at once on a lab's store.
    void saveModeNow();
    void enterTeacherMode();
    void leaveTeacherMode();
    // Asks for the teacher password; true when it was given.
    bool askPassword();
    void openReport(QWidget* owner);
    void openFactChart(QWidget* owner);

    void cmdAddName_Click();
    void cmdDeleteName_Click();
    void lstNames_Click();
    void cmdStart_Click();
    void openDrill(std::unique_ptr<ProblemSource> source);
    void mnuTeacherMode_Click();
    void mnuSwitchNormal_Click();
    void mnuSwitchTeacher_Click();
    void mnuChangePassword_Click();
    void mnuAbout_Click();
    void mnuMyFacts_Click();

    AppContext m_ctx;
    NameList* m_names = nullptr;
    KnownRecords m_records;
    quint64 m_seenRosterChanges = 0;
    bool m_recordsLearnt = false;
    bool m_learning = false; // learning is on its way
    // The roster as this copy last read or wrote it.
    QStringList m_lastRoster;
    // Names that may have no record yet: listed by this copy since it last
    // seeded, or found without one when it last learnt who has one.
    QStringList m_toSeed;
    // The teacher's settings read at start-up, for the settings window
    // when it is made.
    std::optional<QHash<QString, QString>> m_teacherSettings;
    QVBoxLayout* m_rightColumn = nullptr;
    QPointer<frmTeacherMode> m_teacher;
    // The teacher settings window, made now if it was not yet.
    frmTeacherMode* teacher();
    bool m_rosterReadable = true;
    // Changes of the list that the roster file does not hold yet.
    QStringList m_unsavedAdds;
    QStringList m_unsavedRemovals;
    bool m_shutDown = false;
    // Teacher mode forced by a store that could not be read, not chosen.
    bool m_modeForced = false;
    // A switch of the mode that a lab's store has not taken yet.
    bool m_modeUnsaved = false;
    bool m_centred = false;
};
