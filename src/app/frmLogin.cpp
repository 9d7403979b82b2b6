#include "app/frmLogin.h"

#include "app/NameList.h"

#include "core/facts/MissedFacts.h"
#include "core/quiz/ProblemSource.h"
#include "core/store/Answers.h"

#include "core/common/NumberReading.h"
#include "core/common/Spaces.h"
#include "core/roster/PupilName.h"
#include "core/roster/Roster.h"
#include "core/roster/RosterFile.h"
#include "core/store/ProgramValues.h"
#include "core/store/SettingsStore.h"
#include "core/store/StudentRecord.h"
#include "gui/about/frmAbout.h"
#include "gui/facts/frmFactChart.h"
#include "gui/facts/frmMyFacts.h"
#include "gui/quiz/QuizSettingsPanel.h"
#include "gui/quiz/frmMain.h"
#include "gui/report/frmPrint.h"
#include "gui/teacher/frmChangePassword.h"
#include "gui/teacher/frmNewPassword.h"
#include "gui/teacher/frmPassword.h"
#include "gui/teacher/frmTeacherMode.h"
#include "gui/ui/AppIcon.h"
#include "gui/ui/Module1.h"
#include "gui/ui/WidgetLook.h"
#include "gui/ui/WindowServices.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QValidator>

namespace {

// The name box never takes a character no name may hold (a line break, a
// control character), typed or pasted.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        for (qsizetype i = input.size() - 1; i >= 0; --i) {
            if (!pupil_name::allowed(input.at(i))) {
                input.remove(i, 1);
                if (i < pos)
                    --pos;
            }
        }
        return Acceptable;
    }
};

QAction* namedAction(QMenu* menu, const QString& text, const char* name, bool enabled) {
    QAction* action = named(menu->addAction(text), name);
    action->setEnabled(enabled);
    return action;
}

} // namespace

frmLogin::frmLogin(AppContext context, QWidget* parent)
    : QMainWindow(parent), m_ctx(context), m_records(context.store) {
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
        lblStore = named(new QLabel(tr("Lab store: %1").arg(m_ctx.store.path()), this), "lblStore");
        statusBar()->addWidget(lblStore);
    }

    if (!m_ctx.store.isOpen())
        m_ctx.services.reportFailure(
            nullptr, tr("The pupils' statistics cannot be kept. Zorvane starts in teacher mode."),
            m_ctx.store.lastError());
    loadRoster();

    restoreTeacherMode();
    // A lab's computers follow each other's changes as they are made.
    if (m_ctx.store.isShared())
        m_ctx.store.setChangeHandler([this] { followLab(); });
}

void frmLogin::restoreTeacherMode() {
    if (followStoredMode())
        return;
    // A store that cannot be read never unlocks the pupils' settings. The
    // mode is forced, not chosen: it is never saved, and the stored one is
    // read again before the next quiz.
    enterTeacherMode();
    m_modeForced = true;
    if (m_ctx.store.isOpen()) // else it has been said already
        m_ctx.services.reportFailure(
            nullptr,
            tr("The teacher's settings could not be read, so Zorvane starts in teacher mode."),
            m_ctx.store.lastError());
}

bool frmLogin::followStoredMode(bool bothWays) {
    const std::optional<SettingsStore::Section> data = m_ctx.store.dataSection();
    if (!data)
        return false;
    const bool wasForced = m_modeForced;
    m_modeForced = false;
    const QString mode = data->value(DataKey::TeacherMode);
    if (mode == QLatin1String("True"))
        enterTeacherMode();
    else if (wasForced || (bothWays && !mode.isEmpty()))
        leaveTeacherMode();
    // A teacher at work in the settings window keeps what they typed; its
    // "Exit" saves it for the whole lab. The window is made when first
    // needed, with what was read last.
    if (!mode.isEmpty()) {
        m_teacherSettings = *data;
        if (m_teacher && !(bothWays && m_teacher->isVisible()))
            m_teacher->restore(*data);
    }
    return true;
}

frmTeacherMode* frmLogin::teacher() {
    if (m_teacher)
        return m_teacher;
    m_teacher = new frmTeacherMode(
        m_ctx, [this](QWidget* owner) { openReport(owner); },
        [this](QWidget* owner) { openFactChart(owner); }, this);
    // Hidden by "Exit" and shown again many times: it is never deleted by a
    // close, and goes with this window.
    m_ctx.services.registerWindow(m_teacher);
    if (m_teacherSettings)
        m_teacher->restore(*m_teacherSettings);
    return m_teacher;
}

void frmLogin::saveModeNow() {
    // A lab's computers share the mode: a switch is written when it is made,
    // so that no computer's close can undo another's. One computer writes
    // it as it closes.
    m_modeForced = false;
    if (!m_ctx.store.isShared())
        return;
    m_modeUnsaved = !m_ctx.store.saveData(DataKey::TeacherMode, boolText(teacherModeOn()));
    if (m_modeUnsaved)
        m_ctx.services.reportFailure(this, tr("The teacher mode could not be saved."),
                                     m_ctx.store.lastError());
}

frmLogin::~frmLogin() {
    m_ctx.store.setChangeHandler({});
}

void frmLogin::buildMenu() {
    mnuFile = named(menuBar()->addMenu(tr("&File")), "mnuFile");
    mnuMyFacts = namedAction(mnuFile, tr("My Facts..."), "mnuMyFacts", true);
    mnuFile->addSeparator();
    mnuExit = namedAction(mnuFile, tr("E&xit"), "mnuExit", true);

    mnuOptions = named(menuBar()->addMenu(tr("&Options")), "mnuOptions");
    mnuTeacherMode = namedAction(mnuOptions, tr("Teacher Mode Settings"), "mnuTeacherMode", false);
    mnudiv = named(mnuOptions->addSeparator(), "mnudiv");
    mnuSwitchNormal =
        namedAction(mnuOptions, tr("Switch to Normal Mode"), "mnuSwitchNormal", false);
    mnuSwitchTeacher =
        namedAction(mnuOptions, tr("Switch to Teacher Mode"), "mnuSwitchTeacher", true);
    div = named(mnuOptions->addSeparator(), "div");
    mnuChangePassword = namedAction(mnuOptions, tr("Change Password"), "mnuChangePassword", true);

    mnuHelp = named(menuBar()->addMenu(tr("&Help")), "mnuHelp");
    mnuAbout = namedAction(mnuHelp, tr("&About"), "mnuAbout", true);

    connect(mnuMyFacts, &QAction::triggered, this, &frmLogin::mnuMyFacts_Click);
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(mnuTeacherMode, &QAction::triggered, this, &frmLogin::mnuTeacherMode_Click);
    connect(mnuSwitchNormal, &QAction::triggered, this, &frmLogin::mnuSwitchNormal_Click);
    connect(mnuSwitchTeacher, &QAction::triggered, this, &frmLogin::mnuSwitchTeacher_Click);
    connect(mnuChangePassword, &QAction::triggered, this, &frmLogin::mnuChangePassword_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmLogin::mnuAbout_Click);
}

void frmLogin::buildControls() {
    auto* central = new QWidget(this);
    auto* outer = new QHBoxLayout(central);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->setSpacing(10);

    lstNames = named(new QListView(central), "lstNames");
    lstNames->setAccessibleName(tr("Names"));
    m_names = new NameList(lstNames);
    lstNames->setModel(m_names);
    lstNames->setSelectionMode(QAbstractItemView::SingleSelection);
    lstNames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows of one height: a change does not measure every row again.
    lstNames->setUniformItemSizes(true);
    lstNames->setFixedWidth(150);
    outer->addWidget(lstNames);

    m_rightColumn = new QVBoxLayout;
    m_rightColumn->setSpacing(6);
    txtName = named(new QLineEdit(central), "txtName");
    txtName->setAccessibleName(tr("Your name"));
    txtName->setValidator(new NameValidator(txtName));
    m_rightColumn->addWidget(txtName);

    auto* nameButtons = new QHBoxLayout;
    cmdDeleteName = named(new QPushButton(tr("Delete Name"), central), "cmdDeleteName");
    cmdAddName = named(new QPushButton(tr("Add Name"), central), "cmdAddName");
    for (QPushButton* b : {cmdDeleteName, cmdAddName}) {
        b->setAutoDefault(false);
        nameButtons->addWidget(b);
    }
    m_rightColumn->addLayout(nameButtons);
    m_rightColumn->addSpacing(6);

    settings =
        new QuizSettingsPanel(300, QStringLiteral("OptAdvance"), QuizChoice::random(), central);
    m_rightColumn->addWidget(settings);
    m_rightColumn->addStretch(1);

    cmdStart = named(new QPushButton(tr("Start Quiz"), central), "cmdStart");
    cmdStart->setAutoDefault(false);
    auto* startRow = new QHBoxLayout;
    startRow->addStretch(1);
    startRow->addWidget(cmdStart);
    m_rightColumn->addLayout(startRow);
    outer->addLayout(m_rightColumn);
    outer->addStretch(1);

    setCentralWidget(central);
    resize(440, 300);

    connect(cmdAddName, &QPushButton::clicked, this, &frmLogin::cmdAddName_Click);
    connect(cmdDeleteName, &QPushButton::clicked, this, &frmLogin::cmdDeleteName_Click);
    connect(lstNames->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &frmLogin::lstNames_Click);
    connect(lstNames, &QListView::clicked, this, &frmLogin::lstNames_Click);
    connect(cmdStart, &QPushButton::clicked, this, &frmLogin::cmdStart_Click);

    setTabOrder(lstNames, txtName);
    setTabOrder(txtName, cmdDeleteName);
    setTabOrder(cmdDeleteName, cmdAddName);
    // A child who starts typing types a name.
    txtName->setFocus();
}

void frmLogin::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    centreOnScreen(this);
}

bool frmLogin::event(QEvent* event) {
    const bool done = QMainWindow::event(event);
    // Who has a record is learnt once the window is on the screen; an action
    // taken before then learns it first.
    if (event->type() == QEvent::Paint && !m_recordsLearnt && !m_learning) {
        m_learning = true;
        QTimer::singleShot(0, this, [this] { learnRecordsOnce(); });
    }
    return done;
}

void frmLogin::learnRecordsOnce() {
    if (!m_recordsLearnt)
        learnRecords();
}

void frmLogin::loadRoster() {
    QStringList fileNames;
    const Roster::LoadResult result = m_ctx.roster.load(fileNames);
    if (result == Roster::LoadResult::Failed || result == Roster::LoadResult::NotARoster) {
        // Never overwrite a roster that could not be read with an empty list.
        m_rosterReadable = false;
        m_ctx.services.reportFailure(
            nullptr,
            result == Roster::LoadResult::NotARoster
                ? tr("%1 does not hold a list of names. Zorvane leaves it as it is and starts "
                     "with an empty list.")
                      .arg(QDir::toNativeSeparators(m_ctx.roster.path()))
                : tr("The list of names could not be read."),
            result == Roster::LoadResult::NotARoster ? QString() : m_ctx.roster.lastError());
        return;
    }
    m_lastRoster = fileNames;
    showNames(fileNames);
}

void frmLogin::showNames(QStringList names) {
    RosterFile::sortForList(names);
    if (names == m_names->names())
        return;
    const QString current = selectedName();
    const QSignalBlocker blocker(lstNames->selectionModel());
    m_names->setNames(names);
    if (!current.isEmpty())
        selectName(current);
}

const QStringList& frmLogin::names() const {
    return m_names->names();
}

int frmLogin::addToList(const QString& name) {
    return m_names->insertSorted(name);
}

bool frmLogin::isListed(const QString& name) const {
    return m_names->contains(name);
}

bool frmLogin::selectName(const QString& name) {
    const int row = m_names->rowOf(name);
    if (row < 0)
        return false;
    lstNames->setCurrentIndex(m_names->index(row));
    return true;
}

QString frmLogin::selectedName() const {
    const QModelIndex current = lstNames->currentIndex();
    if (!current.isValid() || !lstNames->selectionModel()->isSelected(current))
        return {};
    return m_names->names().value(current.row());
}

bool frmLogin::teacherModeOn() const {
    return mnuSwitchNormal->isEnabled();
}

QuizSettingsPanel* frmLogin::activeSettings() const {
    if (!teacherModeOn())
        return settings;
    return const_cast<frmLogin*>(this)->teacher()->settings;
}

bool frmLogin::SaveRoster() {
    if (!m_rosterReadable) {
        // Read again: the server may be back, the file readable now. A file
        // that is no roster stays untouched.
        QStringList listed;
        if (m_ctx.roster.load(listed) == Roster::LoadResult::Loaded) {
            m_rosterReadable = true;
            const QSet<QString> inFile(listed.cbegin(), listed.cend());
            for (const QString& name : names()) {
                if (!inFile.contains(name) && !m_unsavedAdds.contains(name))
                    m_unsavedAdds.append(name);
            }
        }
    }
    if (!m_rosterReadable) {
        m_ctx.services.reportFailure(
            this,
            tr("The list of names was not saved, because %1 could not be read.")
                .arg(m_ctx.roster.path()),
            {});
        return false;
    }
    // This copy's changes go into the file as it stands, so that another copy
    // of Zorvane on the same roster keeps its own.
    const std::optional<QStringList> fileNames =
        m_ctx.roster.apply(m_unsavedAdds, m_unsavedRemovals);
    if (!fileNames) {
        m_ctx.services.reportFailure(this, tr("The list of names could not be saved."),
                                     m_ctx.roster.lastError());
        return false;
    }
    m_unsavedAdds.clear();
    m_unsavedRemovals.clear();
    m_lastRoster = *fileNames;
    // The list shows this copy's changes already; it is shown again only
    // when the roster brought someone else's.
    if (m_ctx.roster.outsideChanges() != m_seenRosterChanges ||
        fileNames->size() != m_names->rowCount()) {
        showNames(*fileNames);
        noticeOutsideChanges();
    }
    return true;
}

void frmLogin::listName(const QString& name) {
    addToList(name);
    m_toSeed.append(name);
    m_unsavedRemovals.removeAll(name);
    m_unsavedAdds.append(name);
}

void frmLogin::refreshList() {
    // The roster as it stands now, with this copy's changes not yet in it:
    // a name deleted elsewhere leaves the list, and is never seeded again.
    QStringList listed;
    if (!m_rosterReadable || m_ctx.roster.load(listed) != Roster::LoadResult::Loaded)
        return;
    // Unchanged since this copy last read or wrote it: the list shows it.
    if (listed == m_lastRoster)
        return;
    m_lastRoster = listed;
    if (!m_unsavedAdds.isEmpty() || !m_unsavedRemovals.isEmpty()) {
        const QSet<QString> inFile(listed.cbegin(), listed.cend());
        for (const QString& name : std::as_const(m_unsavedAdds)) {
            if (!inFile.contains(name))
                listed.append(name);
        }
        for (const QString& name : std::as_const(m_unsavedRemovals))
            listed.removeAll(name);
    }
    showNames(listed);
    noticeOutsideChanges();
}

void frmLogin::followLab() {
    refreshList();
    // Another computer may have deleted a pupil or seeded one.
    learnRecords();
    followStoredMode(true);
}

void frmLogin::seedListed() {
    refreshList();
    learnRecordsOnce();
    // The names without a record as far as this copy knows: listed by it
    // since it last seeded, or found without one when it learnt who has one.
    if (m_records.seed(m_toSeed)) {
        m_toSeed.clear();
        return;
    }
    m_ctx.services.reportFailure(this, tr("The pupils' statistics could not be saved."),
                                 m_ctx.store.lastError());
}

void frmLogin::learnRecords() {
    m_recordsLearnt = true;
    m_seenRosterChanges = m_ctx.roster.outsideChanges();
    if (m_ctx.store.isOpen())
        m_records.learn();
    // Names typed into the roster by hand have none yet: they are seeded
    // at the next quiz start or close.
    m_toSeed.clear();
    for (const QString& name : names()) {
        if (!m_records.knows(name))
            m_toSeed.append(name);
    }
}

bool frmLogin::noticeOutsideChanges() {
    // Another copy or an editor changed the roster: it may have deleted a
    // pupil this copy knew, so who has a record is read again.
    if (!m_recordsLearnt || m_ctx.roster.outsideChanges() == m_seenRosterChanges)
        return false;
    learnRecords();
    return true;
}

void frmLogin::UnloadForms() {
    m_ctx.services.unloadForms();
}

void frmLogin::cmdAddName_Click() {
    const QString name = txtName->text();
    if (name.isEmpty())
        return;
    if (isListed(name)) {
        m_ctx.services.message(this, tr("Name already exists, Please choose another."),
                               tr("Invalid Input"));
        return;
    }
    // A new name: whatever this copy knew of it, the store is asked.
    m_records.forget(name);
    listName(name);
    seedListed();
    SaveRoster();
}

void frmLogin::cmdDeleteName_Click() {
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    const int row = lstNames->currentIndex().row();
    if (!m_ctx.store.deleteSection(name)) {
        // The statistics are still there; so is the name, to try again.
        m_ctx.services.reportFailure(this,
                                     tr("The statistics of %1 could not be deleted.").arg(name),
                                     m_ctx.store.lastError());
        return;
    }
    m_records.forget(name);
    {
        const QSignalBlocker blocker(lstNames->selectionModel());
        m_names->removeRow(row);
        lstNames->selectionModel()->clear();
    }
    m_unsavedAdds.removeAll(name);
    m_unsavedRemovals.append(name);
    SaveRoster();
}

void frmLogin::lstNames_Click() {
    const QModelIndexList selected = lstNames->selectionModel()->selectedIndexes();
    if (selected.size() == 1)
        txtName->setText(m_names->names().value(selected.first().row()));
}

void frmLogin::cmdStart_Click() {
    // No quiz runs on settings that could not be read.
    if (m_modeForced && !followStoredMode()) {
        m_ctx.services.reportFailure(
            this, tr("The quiz cannot start: the teacher's settings could not be read."),
            m_ctx.store.lastError());
        return;
    }
    // The checks read this window's panel in either mode.
    if (settings->txtNumberProblem->text().isEmpty() && settings->txtTimed->text().isEmpty()) {
        m_ctx.services.message(this, tr("Time or Number of Problems Must Have an Entry"),
                               tr("Missing Data"));
        return;
    }
    const std::optional<double> bound = reading::strictNumber(settings->txtRandom->text());
    if (!bound || *bound > 30 || *bound < 1) {
        m_ctx.services.message(this, tr("Number needs be between 1 and 30"), tr("Invalid Number"));
        // In teacher mode the bound box is hidden; the name box takes the focus instead.
        if (settings->txtRandom->isVisibleTo(this))
            settings->txtRandom->setFocus();
        else
            txtName->setFocus();
        return;
    }

    const QString name = txtName->text();
    const bool listed = isListed(name);
    seedListed();
    if (!listed && !name.isEmpty()) {
        listName(name);
        // A name missing from the roster may still have statistics stored;
        // they are kept, never replaced by a fresh record.
        m_records.forget(name);
        if (m_records.seed(name) == SeedResult::Failed)
            m_ctx.services.reportFailure(this, tr("The pupils' statistics could not be saved."),
                                         m_ctx.store.lastError());
    }

    m_ctx.module.tally.reset();

    if (trimSpaces(name).isEmpty()) {
        m_ctx.services.message(this, tr("Name must be entered to continue"),
                               tr("Please Enter Name"), MessageButtons::OkCancel);
        txtName->setFocus();
        return;
    }

    SaveRoster();

    const QuizSettingsPanel* active = activeSettings();
    const QuizChoice choice = active->choice();
    QString level;
    if (choice.kind == QuizChoice::Kind::Advance) {
        const std::optional<QString> stored = m_ctx.store.lookup(name, RecordKey::Level);
        if (!stored) {
            m_ctx.services.reportFailure(
                this, tr("The quiz cannot start: the level of %1 could not be read.").arg(name),
                m_ctx.store.lastError());
            return;
        }
        level = *stored;
    }
    if (choice.kind == QuizChoice::Kind::Missed) {
        // The pupil's own deck instead of a range.
        const auto facts = AnswerStore(m_ctx.store).recent({name});
        if (!facts) {
            m_ctx.services.reportFailure(
                this, tr("The quiz cannot start: the answers of %1 could not be read.").arg(name),
                m_ctx.store.lastError());
            return;
        }
        const QList<Factors> deck = missedFacts(FactChart::fromSummary(*facts));
        if (deck.isEmpty()) {
            m_ctx.services.message(this,
                                   tr("No missed facts yet: choose a table first, or well done!"),
                                   tr("Missed facts"));
            return;
        }
        openDrill(std::make_unique<MissedDeck>(deck, *m_ctx.module.random));
        return;
    }
    if (const auto range = problem_range::forChoice(choice, active->txtRandom->text(), level))
        m_ctx.module.range = *range;

    openDrill(std::make_unique<RangeSource>(m_ctx.module.range, *m_ctx.module.random));
}

void frmLogin::openDrill(std::unique_ptr<ProblemSource> source) {
    if (m_teacher)
        m_teacher->hide();
    auto* drill =
        new frmMain(m_ctx, txtName->text(), activeSettings()->settings(), std::move(source), this);
    // The quiz over, the next pupil types a name.
    connect(drill, &QDialog::finished, txtName, [this] { txtName->setFocus(); });
    m_ctx.services.openModal(drill);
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
    seedListed();
    // A forced mode is never saved; a lab's store is written only what this
    // computer changed and could not write then.
    const bool writeMode = m_ctx.store.isShared() ? m_modeUnsaved : !m_modeForced;
    if (writeMode &&
        !m_ctx.store.saveData(DataKey::TeacherMode, boolText(mnuTeacherMode->isEnabled())))
        m_ctx.services.reportFailure(this, tr("The teacher mode could not be saved."),
                                     m_ctx.store.lastError());
    UnloadForms();
}

bool frmLogin::askPassword() {
    m_ctx.module.LoginSucceeded = false;
    frmPassword::showPrompt(m_ctx, this);
    return m_ctx.module.LoginSucceeded;
}

void frmLogin::enterTeacherMode() {
    mnuTeacherMode->setEnabled(true);
    mnuSwitchNormal->setEnabled(true);
    mnuSwitchTeacher->setEnabled(false);
    settings->setRowsShown(false);
    cmdDeleteName->setEnabled(false);
}

void frmLogin::leaveTeacherMode() {
    mnuTeacherMode->setEnabled(false);
    mnuSwitchNormal->setEnabled(false);
    mnuSwitchTeacher->setEnabled(true);
    settings->setRowsShown(true);
    cmdDeleteName->setEnabled(true);
}

void frmLogin::mnuTeacherMode_Click() {
    if (askPassword())
        m_ctx.services.showModal(teacher());
}

void frmLogin::mnuSwitchNormal_Click() {
    if (askPassword()) {
        leaveTeacherMode();
        saveModeNow();
    }
}

void frmLogin::mnuSwitchTeacher_Click() {
    enterTeacherMode();
    saveModeNow();
}

void frmLogin::openFactChart(QWidget* owner) {
    refreshList();
    auto* chart = new frmFactChart(m_ctx, names(), owner);
    m_ctx.services.openModal(chart);
}

void frmLogin::openReport(QWidget* owner) {
    refreshList();
    auto* dialog = new frmPrint(m_ctx, names(), owner);
    m_ctx.services.openModal(dialog);
}

void frmLogin::mnuChangePassword_Click() {
    const std::optional<QString> digest = PasswordForm::readDigest(m_ctx, this);
    if (!digest)
        return;
    QDialog* dialog = nullptr;
    if (!digest->isEmpty())
        dialog = new frmChangePassword(m_ctx, this);
    else
        dialog = new frmNewPassword(m_ctx, this);
    m_ctx.services.openModal(dialog);
}

void frmLogin::mnuMyFacts_Click() {
    const QString name = txtName->text();
    if (trimSpaces(name).isEmpty()) {
        m_ctx.services.message(this, tr("Type your name first, then choose My Facts."),
                               tr("My Facts"));
        txtName->setFocus();
        return;
    }
    const auto facts = AnswerStore(m_ctx.store).recent({name});
    if (!facts) {
        m_ctx.services.reportFailure(this, tr("The answers of %1 could not be read.").arg(name),
                                     m_ctx.store.lastError());
        return;
    }
    auto* grid = new frmMyFacts(name, FactChart::fromSummary(*facts), this);
    m_ctx.services.openModal(grid);
}

void frmLogin::mnuAbout_Click() {
    auto* about = new frmAbout(m_ctx, this);
    m_ctx.services.openModal(about);
}

frmTeacherMode* frmLogin::teacherWindow() {
    return teacher();
}
