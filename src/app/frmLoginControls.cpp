// The main window's menu and controls: how they are laid out, the list, and
// the line that says today's quiz in teacher mode.
#include "app/frmLogin.h"

#include "core/common/PupilName.h"
#include "core/roster/RosterSession.h"
#include "core/store/SettingsStore.h"
#include "core/store/StoreKeys.h"
#include "core/teacher/ProgramMode.h"
#include "gui/quiz/QuizSettingsPanel.h"
#include "gui/teacher/frmTeacherMode.h"
#include "gui/ui/AccentRoom.h"
#include "gui/ui/CheckMenuAccess.h"
#include "gui/ui/ReadAloud.h"
#include "gui/ui/WidgetLook.h"
#include "gui/ui/WindowServices.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QValidator>

namespace {

// The name box never takes a character no name may hold (a line break, a
// control character, an unseen mark, half of a surrogate pair), typed or
// pasted; the name is composed as it is taken.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        for (qsizetype i = input.size() - 1; i >= 0; --i) {
            const QChar c = input.at(i);
            const bool paired =
                (c.isLowSurrogate() && i > 0 && input.at(i - 1).isHighSurrogate()) ||
                (c.isHighSurrogate() && i + 1 < input.size() && input.at(i + 1).isLowSurrogate());
            if (!pupil_name::allowed(c) || (c.isSurrogate() && !paired)) {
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
    mnuOptions->addSeparator();
    mnuImportNames = namedAction(mnuOptions, tr("Import Names..."), "mnuImportNames", false);
    mnuOptions->addSeparator();
    // Greyed until the speech engine has answered, with the reason when it
    // cannot speak.
    check_menu_access::install(); // "Read Aloud" is heard with whether it is on
    mnuReadAloud = namedAction(mnuOptions, tr("Read &Aloud"), "mnuReadAloud", false);
    mnuReadAloud->setCheckable(true);
    mnuReadAloud->setToolTip(tr("Starting the speech engine..."));
    mnuOptions->setToolTipsVisible(true);

    mnuHelp = named(menuBar()->addMenu(tr("&Help")), "mnuHelp");
    mnuAbout = namedAction(mnuHelp, tr("&About"), "mnuAbout", true);

    connect(mnuMyFacts, &QAction::triggered, this, &frmLogin::mnuMyFacts_Click);
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(mnuTeacherMode, &QAction::triggered, this, &frmLogin::mnuTeacherMode_Click);
    connect(mnuSwitchNormal, &QAction::triggered, this, &frmLogin::mnuSwitchNormal_Click);
    connect(mnuSwitchTeacher, &QAction::triggered, this, &frmLogin::mnuSwitchTeacher_Click);
    connect(mnuChangePassword, &QAction::triggered, this, &frmLogin::mnuChangePassword_Click);
    connect(mnuImportNames, &QAction::triggered, this, &frmLogin::mnuImportNames_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmLogin::mnuAbout_Click);
    connect(mnuReadAloud, &QAction::toggled, this, &frmLogin::mnuReadAloud_Click);
    ReadAloud& speech = m_ctx.services.readAloud();
    connect(&speech, &ReadAloud::ready, this, [this](bool available, const QString& reason) {
        mnuReadAloud->setEnabled(available);
        mnuReadAloud->setToolTip(
            available ? tr("Reads each question, the verdict and the level message aloud.")
                      : reason);
        showSpeechProblem(available ? QString() : reason);
        const bool wasOn = mnuReadAloud->isChecked();
        {
            const QSignalBlocker quiet(mnuReadAloud);
            mnuReadAloud->setChecked(available &&
                                     m_ctx.store.readData(DataKey::ReadAloud) == boolText(true));
        }
        m_ctx.services.readAloud().setEnabled(mnuReadAloud->isChecked());
        // Whoever turned it on is told it went off; a quiz under way goes on
        // undisturbed, with the reason in the status line.
        if (wasOn && !available && !QApplication::activeModalWidget())
            m_ctx.services.message(this, tr("Read Aloud cannot be used: %1").arg(reason),
                                   tr("Read Aloud"));
    });
}

void frmLogin::prepareReadAloud() {
    ReadAloud& speech = m_ctx.services.readAloud();
    if (m_ctx.store.readData(DataKey::ReadAloud) == boolText(true)) {
        speech.start();
        return;
    }
    // Off: no speech server is started for nothing.
    const bool installed = ReadAloud::built() && ReadAloud::engineInstalled();
    mnuReadAloud->setEnabled(installed || speech.started());
    if (!installed) {
        mnuReadAloud->setToolTip(tr("No speech engine is installed: install speech-dispatcher "
                                    "with espeak-ng."));
        showSpeechProblem(mnuReadAloud->toolTip());
    } else
        mnuReadAloud->setToolTip(
            tr("Reads each question, the verdict and the level message aloud."));
}

void frmLogin::showSpeechProblem(const QString& reason) {
    // Why Read Aloud is greyed, where the keyboard and a screen reader
    // reach it too: the status line, not only the item's tooltip.
    if (!lblSpeech) {
        lblSpeech = named(new QLabel(this), "lblSpeech");
        statusBar()->addPermanentWidget(lblSpeech);
    }
    lblSpeech->setText(reason.isEmpty() ? QString()
                                        : tr("Read Aloud cannot be used: %1").arg(reason));
    lblSpeech->setAccessibleName(lblSpeech->text());
    lblSpeech->setVisible(!reason.isEmpty());
}

void frmLogin::mnuReadAloud_Click(bool on) {
    if (on)
        m_ctx.services.readAloud().start();
    m_ctx.services.readAloud().setEnabled(on);
    if (!m_ctx.store.saveData(DataKey::ReadAloud, boolText(on)))
        m_ctx.services.reportFailure(this, tr("The choice to read aloud could not be saved."),
                                     m_ctx.store.lastError());
}

void frmLogin::buildControls() {
    auto* central = new QWidget(this);
    auto* outer = new QHBoxLayout(central);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->setSpacing(10);

    lstNames = named(new QListView(central), "lstNames");
    lstNames->setAccessibleName(tr("Names"));
    makeRoomForAccents(lstNames);
    lstNames->setModel(m_roster);
    lstNames->setSelectionMode(QAbstractItemView::SingleSelection);
    lstNames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows of one height: a change does not measure every row again.
    lstNames->setUniformItemSizes(true);
    lstNames->setFixedWidth(150);
    outer->addWidget(lstNames);

    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    txtName = named(new QLineEdit(central), "txtName");
    txtName->setAccessibleName(tr("Your name"));
    txtName->setValidator(new NameValidator(txtName));
    txtName->setMaxLength(pupil_name::MaxLength);
    right->addWidget(txtName);

    auto* nameButtons = new QHBoxLayout;
    cmdDeleteName = named(new QPushButton(tr("Delete Name"), central), "cmdDeleteName");
    cmdAddName = named(new QPushButton(tr("Add Name"), central), "cmdAddName");
    for (QPushButton* b : {cmdDeleteName, cmdAddName}) {
        b->setAutoDefault(false);
        nameButtons->addWidget(b);
    }
    right->addLayout(nameButtons);
    right->addSpacing(6);

    settings =
        new QuizSettingsPanel(300, QStringLiteral("OptAdvance"), QuizChoice::random(), central);
    right->addWidget(settings);
    lblToday = named(new QLabel(central), "lblToday");
    lblToday->setWordWrap(true);
    lblToday->setVisible(false);
    right->addWidget(lblToday);
    right->addStretch(1);

    cmdStart = named(new QPushButton(tr("Start Quiz"), central), "cmdStart");
    cmdStart->setAutoDefault(false);
    auto* startRow = new QHBoxLayout;
    startRow->addStretch(1);
    startRow->addWidget(cmdStart);
    right->addLayout(startRow);
    outer->addLayout(right);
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

const QStringList& frmLogin::names() const {
    return m_roster->names();
}

bool frmLogin::isListed(const QString& name) const {
    return m_roster->isListed(name);
}

bool frmLogin::selectName(const QString& name) {
    const int row = m_roster->rowOf(name);
    if (row < 0)
        return false;
    lstNames->setCurrentIndex(m_roster->index(row));
    return true;
}

QString frmLogin::selectedName() const {
    const QModelIndex current = lstNames->currentIndex();
    if (!current.isValid() || !lstNames->selectionModel()->isSelected(current))
        return {};
    return m_roster->names().value(current.row());
}

void frmLogin::showToday() {
    lblToday->setVisible(teacherModeOn());
    if (!teacherModeOn())
        return;
    lblToday->setText(QuizSettingsPanel::today(m_mode->teacherSettings()));
}

bool frmLogin::eventFilter(QObject* watched, QEvent* event) {
    // The teacher's "Exit" hides their window with the settings of today.
    if (watched == m_teacher && event->type() == QEvent::Hide)
        showToday();
    return QMainWindow::eventFilter(watched, event);
}
