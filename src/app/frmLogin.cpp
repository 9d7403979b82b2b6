#include "app/frmLogin.h"

#include "core/common/PupilName.h"
#include "core/common/Spaces.h"
#include "core/facts/FactChart.h"
#include "core/results/QuizJournal.h"
#include "core/roster/RosterSession.h"
#include "core/start/QuizStart.h"
#include "core/store/SettingsStore.h"
#include "core/teacher/ProgramMode.h"
#include "gui/about/frmAbout.h"
#include "gui/facts/frmFactChart.h"
#include "gui/facts/frmMyFacts.h"
#include "gui/quiz/QuizSettingsPanel.h"
#include "gui/quiz/frmMain.h"
#include "gui/report/frmPrint.h"
#include "gui/teacher/frmChangePassword.h"
#include "gui/teacher/frmImportNames.h"
#include "gui/teacher/frmNewPassword.h"
#include "gui/teacher/frmPassword.h"
#include "gui/teacher/frmTeacherMode.h"
#include "gui/ui/AppIcon.h"
#include "gui/ui/Module1.h"
#include "gui/ui/ReadAloud.h"
#include "gui/ui/RosterMessages.h"
#include "gui/ui/SpokenChange.h"
#include "gui/ui/WidgetLook.h"
#include "gui/ui/WindowServices.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

frmLogin::frmLogin(AppContext context, QWidget* parent)
    : QMainWindow(parent), m_ctx(context),
      m_roster(new RosterSession(context.roster, context.store, this)),
      m_mode(new ProgramMode(context.store, this)) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(WindowServices::title());
    setWindowIcon(appIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    m_ctx.services.registerWindow(this);

    buildMenu();
    buildControls();
    if (m_ctx.store.isShared()) {
        // The lab's pupils and settings are on a server, not on this computer.
        lblStore = named(new QLabel(this), "lblStore");
        statusBar()->addWidget(lblStore);
        // Quizzes kept here while the server was away go now that it
        // answers; the teacher sees how many still wait.
        if (m_ctx.journal && m_ctx.store.isOpen())
            m_ctx.journal->send(m_ctx.store);
        showWaiting();
    }
    connect(m_mode, &ProgramMode::changed, this, &frmLogin::showMode);
    connect(m_mode, &ProgramMode::settingsRead, this,
            [this](const QuizSettings& teacher, bool byOthers) {
                // A teacher at work in the settings window keeps what they
                // typed; its "Exit" saves it for the whole lab.
                if (m_teacher && !(byOthers && m_teacher->isVisible()))
                    m_teacher->restore(teacher);
                showToday();
            });

    if (!m_ctx.store.isOpen())
        m_ctx.services.reportFailure(
            nullptr, tr("The pupils' statistics cannot be kept. Zorvane starts in teacher mode."),
            m_ctx.store.lastError());
    // An older store's names brought under the one rule for a name: the
    // teacher hears once which pupils they were.
    if (!m_ctx.store.tidiedNames().isEmpty())
        m_ctx.services.message(
            nullptr,
            tr("The store kept the names of these pupils with an unseen mark or with an accent "
               "written apart, so that they looked like other names. Each is kept now as it "
               "looks, with all its statistics:\n\n%1")
                .arg(m_ctx.store.tidiedNames().join(QLatin1Char('\n'))));
    RosterMessages::say(m_ctx.services, nullptr, m_roster->load());
    // The mode is forced, not chosen, when the store cannot be read.
    if (!m_mode->restore() && m_ctx.store.isOpen()) // else it has been said already
        m_ctx.services.reportFailure(
            nullptr,
            tr("The teacher's settings could not be read, so Zorvane starts in teacher mode."),
            m_ctx.store.lastError());
    // A lab's computers follow each other's changes as they are made.
    if (m_ctx.store.isShared())
        m_ctx.store.setChangeHandler([this](const QString& what) { followLab(what); });
}

frmLogin::~frmLogin() {
    m_ctx.store.setChangeHandler({});
}

frmTeacherMode* frmLogin::teacherWindow() {
    if (m_teacher)
        return m_teacher;
    m_teacher = new frmTeacherMode(
        m_ctx, *m_mode, [this](QWidget* owner) { openReport(owner); },
        [this](QWidget* owner) { openFactChart(owner); }, this);
    // Hidden by "Exit" and shown again many times: it is never deleted by a
    // close, and goes with this window.
    m_ctx.services.registerWindow(m_teacher);
    m_teacher->installEventFilter(this);
    return m_teacher;
}

bool frmLogin::event(QEvent* event) {
    const bool done = QMainWindow::event(event);
    // Who has a record is learnt once the window is on the screen; an action
    // taken before then learns it first.
    if (event->type() == QEvent::Paint && !m_roster->recordsLearnt() && !m_learning) {
        m_learning = true;
        QTimer::singleShot(0, this, [this] {
            m_roster->learnRecordsOnce();
            prepareReadAloud(); // the speech engine, after the first paint
        });
    }
    return done;
}

bool frmLogin::teacherModeOn() const {
    return m_mode->teacher();
}

bool frmLogin::SaveRoster() {
    const RosterSession::Problem problem = m_roster->save();
    RosterMessages::say(m_ctx.services, this, problem);
    return !problem || problem.kind == RosterSession::Problem::Kind::Vanished;
}

void frmLogin::followLab(const QString& what) {
    // Only what the notice names is read again; a notice without a word
    // (a reconnect) reads everything.
    if (what != QLatin1String("values"))
        RosterMessages::say(m_ctx.services, this, m_roster->follow());
    if (what != QLatin1String("roster"))
        m_mode->follow(true);
}

void frmLogin::UnloadForms() {
    m_ctx.services.unloadForms();
}

void frmLogin::cmdAddName_Click() {
    const QString name = txtName->text();
    if (name.isEmpty())
        return;
    // A new name: whatever this copy knew of it, the store is asked.
    if (!m_roster->add(name)) {
        m_ctx.services.message(this, tr("Name already exists, Please choose another."),
                               tr("Invalid Input"));
        return;
    }
    RosterMessages::say(m_ctx.services, this, m_roster->seedListed());
    SaveRoster();
}

void frmLogin::cmdDeleteName_Click() {
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    {
        // The row goes with the name; no other row is selected for it.
        const QSignalBlocker blocker(lstNames->selectionModel());
        if (const RosterSession::Problem problem = m_roster->remove(name)) {
            RosterMessages::say(m_ctx.services, this, problem);
            return;
        }
        lstNames->selectionModel()->clear();
    }
    SaveRoster();
}

void frmLogin::lstNames_Click() {
    const QModelIndexList selected = lstNames->selectionModel()->selectedIndexes();
    if (selected.size() == 1)
        txtName->setText(m_roster->names().value(selected.first().row()));
}

void frmLogin::cmdStart_Click() {
    quiz_start::Context context{m_ctx.store, *m_roster, *m_mode, m_ctx.module.range,
                                *m_ctx.module.random};
    quiz_start::Outcome start = quiz_start::run(context, txtName->text(), settings->settings());
    for (const RosterSession::Problem& problem : start.problems)
        RosterMessages::say(m_ctx.services, this, problem);
    const QString name = txtName->text();
    const auto fail = [&](const QString& what) {
        m_ctx.services.reportFailure(this, what, start.detail);
    };
    using quiz_start::Refusal;
    switch (start.refusal) {
    case Refusal::None:
        return openDrill(start.pupil, start.settings, std::move(start.source));
    case Refusal::ModeUnreadable:
        return fail(tr("The quiz cannot start: the teacher's settings could not be read."));
    case Refusal::LevelUnreadable:
        return fail(tr("The quiz cannot start: the level of %1 could not be read.").arg(name));
    case Refusal::AnswersUnreadable:
        return fail(tr("The quiz cannot start: the answers of %1 could not be read.").arg(name));
    case Refusal::MissingData:
        return m_ctx.services.message(this, tr("Time or Number of Problems Must Have an Entry"),
                                      tr("Missing Data"));
    case Refusal::InvalidNumber:
        m_ctx.services.message(this, tr("Number needs be between 1 and 30"), tr("Invalid Number"));
        // In teacher mode the bound box is hidden; the name box takes the focus instead.
        (settings->txtRandom->isVisibleTo(this) ? settings->txtRandom : txtName)->setFocus();
        return;
    case Refusal::NoName:
        m_ctx.services.message(this, tr("Name must be entered to continue"),
                               tr("Please Enter Name"), MessageButtons::OkCancel);
        txtName->setFocus();
        return;
    }
}

void frmLogin::openDrill(const QString& pupil, const QuizSettings& active,
                         std::unique_ptr<ProblemSource> source) {
    if (m_teacher)
        m_teacher->hide();
    auto* drill = new frmMain(m_ctx, pupil, active, std::move(source), this);
    // Once the quiz is recorded, its pupil stays on the list.
    drill->setKeepListed([this](const QString& name) { return m_roster->keepListed(name); });
    // The quiz over, the next pupil types a name.
    connect(drill, &QDialog::finished, this, &frmLogin::showWaiting);
    connect(drill, &QDialog::finished, this, &frmLogin::takeKeyboard);
    m_ctx.services.openModal(drill);
}

void frmLogin::takeKeyboard() {
    takeKeyboardBack(this, txtName);
}

void frmLogin::showWaiting() {
    if (!lblStore)
        return;
    QString text = tr("Lab store: %1").arg(m_ctx.store.path());
    QuizJournal* journal = m_ctx.journal;
    const int waiting = journal ? journal->count(m_ctx.store.path()) : 0;
    if (waiting > 0)
        text += QStringLiteral(" \u2014 ") +
                tr("%n quizzes of this computer wait for the server", "", waiting);
    if (const int inMemory = journal ? journal->inMemory(m_ctx.store.path()) : 0; inMemory > 0)
        text +=
            QStringLiteral(" \u2014 ") +
            tr("%n of them only while Zorvane stays open, as the disk took no file", "", inMemory);
    const auto refused = journal ? journal->refused() : QList<QPair<QString, QString>>();
    if (!refused.isEmpty())
        text += QStringLiteral(" \u2014 ") +
                tr("the server refused %n of them (%1: %2)", "", int(refused.size()))
                    .arg(refused.first().first, refused.first().second);
    lblStore->setText(text);
    // A kept quiz that can no longer be read is told once, by its file.
    const QStringList aside = journal ? journal->takeMovedAside() : QStringList();
    if (!aside.isEmpty())
        QTimer::singleShot(0, this, [this, aside] {
            m_ctx.services.message(
                this,
                tr("A quiz kept on this computer for the server could not be read and was "
                   "moved aside; its results cannot be sent:\n%1")
                    .arg(aside.join(QLatin1Char('\n'))),
                tr("Lab store"));
        });
}

void frmLogin::closeEvent(QCloseEvent* event) {
    if (!m_shutDown) {
        m_shutDown = true;
        shutDown();
    }
    event->accept();
}

void frmLogin::shutDown() {
    SaveRoster();
    RosterMessages::say(m_ctx.services, this, m_roster->seedListed());
    if (!m_mode->saveOnClose())
        m_ctx.services.reportFailure(this, tr("The teacher mode could not be saved."),
                                     m_ctx.store.lastError());
    UnloadForms();
}

bool frmLogin::askPassword() {
    m_ctx.module.LoginSucceeded = false;
    frmPassword::showPrompt(m_ctx, this);
    return m_ctx.module.LoginSucceeded;
}

void frmLogin::showMode(bool teacher) {
    mnuTeacherMode->setEnabled(teacher);
    mnuSwitchNormal->setEnabled(teacher);
    mnuSwitchTeacher->setEnabled(!teacher);
    settings->setRowsShown(!teacher);
    cmdDeleteName->setEnabled(!teacher);
    mnuImportNames->setEnabled(teacher);
    showToday();
    // The mode, told on the name box, where the keyboard is: a screen
    // reader says it as it changes and with the box each time after.
    const QString said = teacher ? tr("Teacher mode is on: the teacher's settings are in force.")
                                 : tr("Teacher mode is off.");
    if (txtName->accessibleDescription() != said) {
        txtName->setAccessibleDescription(said);
        if (isVisible())
            sayDescriptionChanged(txtName);
    }
}

void frmLogin::mnuTeacherMode_Click() {
    if (askPassword())
        m_ctx.services.showModal(teacherWindow());
}

void frmLogin::mnuSwitchNormal_Click() {
    if (askPassword() && !m_mode->switchTo(false))
        m_ctx.services.reportFailure(this, tr("The teacher mode could not be saved."),
                                     m_ctx.store.lastError());
}

void frmLogin::mnuSwitchTeacher_Click() {
    if (!m_mode->switchTo(true))
        m_ctx.services.reportFailure(this, tr("The teacher mode could not be saved."),
                                     m_ctx.store.lastError());
}

void frmLogin::openFactChart(QWidget* owner) {
    RosterMessages::say(m_ctx.services, owner, m_roster->refresh());
    m_ctx.services.openModal(
        new frmFactChart(m_ctx, m_roster->names(), owner, m_mode->teacherSettings().week));
}

void frmLogin::openReport(QWidget* owner) {
    RosterMessages::say(m_ctx.services, owner, m_roster->refresh());
    m_ctx.services.openModal(new frmPrint(m_ctx, m_roster->names(), owner));
}

void frmLogin::mnuChangePassword_Click() {
    const std::optional<bool> set = PasswordForm::passwordSet(m_ctx, this);
    if (!set)
        return;
    QDialog* dialog = nullptr;
    if (*set)
        dialog = new frmChangePassword(m_ctx, this);
    else
        dialog = new frmNewPassword(m_ctx, this);
    m_ctx.services.openModal(dialog);
}

void frmLogin::mnuImportNames_Click() {
    if (!askPassword())
        return;
    frmImportNames::run(m_ctx, this, m_roster->names(), [this](const QStringList& names) {
        // Every name is listed and seeded as Add Name does; the roster is
        // written once.
        for (const QString& name : names)
            m_roster->add(name);
        RosterMessages::say(m_ctx.services, this, m_roster->seedListed());
        SaveRoster();
    });
}

void frmLogin::mnuMyFacts_Click() {
    const QString name = txtName->text();
    if (trimSpaces(name).isEmpty()) {
        m_ctx.services.message(this, tr("Type your name first, then choose My Facts."),
                               tr("My Facts"));
        txtName->setFocus();
        return;
    }
    const auto facts = m_ctx.store.answers().recent({pupil_name::clean(name)});
    if (!facts) {
        m_ctx.services.reportFailure(this, tr("The answers of %1 could not be read.").arg(name),
                                     m_ctx.store.lastError());
        return;
    }
    m_ctx.services.openModal(new frmMyFacts(name, FactChart::fromSummary(*facts), this));
}

void frmLogin::mnuAbout_Click() {
    m_ctx.services.openModal(new frmAbout(m_ctx, this));
}
