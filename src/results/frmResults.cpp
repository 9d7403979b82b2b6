/*
 * Shows the results dialog at the end of a drill and writes the finished quiz into the pupil's
 * record. The constructor builds the controls, starts a half-second timer that enables Exit, and
 * calls open(). open() stops the drill's timer and fills the current figures from the module's
 * tally and the last figures from the record's previous quiz. It then saves the level, the last
 * quiz and the running totals in one save, and fills the overall figures by reading them back from
 * the store. Exit closes the dialog, then calls finish() on the drill window and returns focus to
 * the login's name field.
 */
#include "frmResults.h"

#include "Formats.h"
#include "LevelRule.h"
#include "app/Module1.h"
#include "app/WidgetLook.h"
#include "app/WindowServices.h"
#include "app/frmLogin.h"
#include "quiz/QuizSettingsPanel.h"
#include "quiz/frmMain.h"
#include "store/SettingsStore.h"
#include "store/StudentRecord.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The heading's colour; the captions use the same colour through the group box style sheet.
const QColor darkBlue(0, 0, 128);
// The colour of every value label made by addRow.
const QColor green(0, 128, 0);

// Every label here uses this family; only the point size varies, 20 for the heading and 9 for the
// rows.
QFont timesFont(double points) {
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(points);
    return f;
}

// The object name lets the frame be found by name, as each named control in this dialog can be.
QGroupBox* frame(const QString& title, const char* name, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    // The caption in dark blue; the contents keep their own colours.
    box->setStyleSheet(QStringLiteral("QGroupBox { color: #000080; font-weight: bold; }"));
    return box;
}

// A row caption with its value label; returns the value label.
QLabel* addRow(QGridLayout* grid, const QString& caption, const char* name) {
    // Each call appends below the rows already in the grid, so the rows appear in call order:
    // correct, percentage, time, and then level in the overall grid.
    const int row = grid->rowCount();
    auto* label = new QLabel(caption);
    label->setFont(timesFont(9));
    setColour(label, QPalette::WindowText, Qt::black);
    // A value keeps this text whenever open() finds nothing to divide by, for example a quiz with
    // no completed answers or no stored earlier quiz.
    auto* value = new QLabel(QStringLiteral("N/A"));
    value->setObjectName(QString::fromLatin1(name));
    value->setFont(timesFont(9));
    setColour(value, QPalette::WindowText, green);
    grid->addWidget(label, row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

// Joins the figure from figures::percentageFigure with a space and a percent sign; each caller
// first checks that the divisor is above zero.
QString percentText(double a, double b) {
    return QString::number(figures::percentageFigure(a, b)) + QStringLiteral(" %");
}

} // namespace

// The dialog is owned by the drill window. CustomizeWindowHint with only WindowTitleHint leaves a
// title bar without close buttons, so Exit is the usual way to close it.
frmResults::frmResults(AppContext context, frmLogin& login, frmMain& drill)
    : LockedDialog(&drill), m_ctx(context), m_login(login), m_drill(drill) {
    setObjectName(QStringLiteral("frmResults"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    buildControls();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The first timeout, half a second after the dialog is built, enables Exit; later timeouts
    // enable it again, which changes nothing.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &frmResults::Timer1_Timer);
    Timer1->start();

    // The figures are filled and the record is written as soon as the dialog is built, before it
    // is shown.
    open();
}

void frmResults::buildControls() {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->setHorizontalSpacing(10);

    Label1 = new QLabel(tr("Results"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont heading = timesFont(20);
    heading.setBold(true);
    heading.setUnderline(true);
    Label1->setFont(heading);
    setColour(Label1, QPalette::WindowText, darkBlue);
    Label1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Label1, 0, 0, 1, 2);

    Frame1 = frame(tr("Current Statistics"), "Frame1", this);
    auto* current = new QGridLayout(Frame1);
    CurrentCorrect = addRow(current, tr("Total Correct:"), "CurrentCorrect");
    CurrentPercentage = addRow(current, tr("Percentage Right:"), "CurrentPercentage");
    CurrentTime = addRow(current, tr("Time Per Answer"), "CurrentTime");
    layout->addWidget(Frame1, 1, 0);

    Frame2 = frame(tr("Last Statistics"), "Frame2", this);
    auto* last = new QGridLayout(Frame2);
    LastCorrect = addRow(last, tr("Total Correct:"), "LastCorrect");
    LastPercentage = addRow(last, tr("Percentage Right:"), "LastPercentage");
    LastTime = addRow(last, tr("Time Per Answer"), "LastTime");
    layout->addWidget(Frame2, 2, 0);

    Frame3 = frame(tr("Overall Statistics"), "Frame3", this);
    auto* overall = new QVBoxLayout(Frame3);
    lblResults =
        new QLabel(tr("Sorry, You didn't move up to next level.  Better luck next time."), Frame3);
    lblResults->setObjectName(QStringLiteral("lblResults"));
    lblResults->setAlignment(Qt::AlignCenter);
    lblResults->setWordWrap(true);
    QFont message = lblResults->font();
    message.setBold(true);
    lblResults->setFont(message);
    setColour(lblResults, QPalette::WindowText, QColor(0, 0, 255));
    lblResults->setMinimumHeight(48);
    overall->addWidget(lblResults);
    auto* overallRows = new QGridLayout;
    OverallCorrect = addRow(overallRows, tr("Total Correct:"), "OverallCorrect");
    OverallPercentage = addRow(overallRows, tr("Percentage Right:"), "OverallPercentage");
    OverallTime = addRow(overallRows, tr("Time Per Answer"), "OverallTime");
    CurrentLevel = addRow(overallRows, tr("Number Level"), "CurrentLevel");
    overall->addLayout(overallRows);
    overall->addStretch(1);
    layout->addWidget(Frame3, 1, 1, 2, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    Command1 = new QPushButton(tr("Exit"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Enter does not press Exit, since the button is never the automatic default.
    Command1->setAutoDefault(false);
    // Exit stays disabled until Timer1_Timer runs.
    Command1->setEnabled(false);
    Command1->setMinimumWidth(90);
    layout->addWidget(Command1, 3, 0, 1, 2, Qt::AlignHCenter);
    connect(Command1, &QPushButton::clicked, this, &frmResults::Command1_Click);

    // 440 by 316 is the smallest size; if the layout's size hint is bigger in either direction,
    // that dimension of the hint is used instead.
    setFixedSize(QSize(440, 316).expandedTo(sizeHint()));
}

void frmResults::open() {
    // The drill's timer is stopped first, so the drill counts no time while the results are on
    // screen.
    m_drill.Timer1->stop();
    const DrillTally& t = m_ctx.module.tally;
    const QString name = m_login.txtName->text();
    SettingsStore& store = m_ctx.store;
    setWindowTitle(tr("Results for ") + name);

    CurrentCorrect->setText(QString::number(t.intRight));
    // Without a completed answer there is nothing to divide by, and the percentage stays "N/A".
    if (t.intCompleted > 0)
        CurrentPercentage->setText(percentText(t.intRight, t.intCompleted));
    // The completed answers are divided by the seconds taken, so 30 answers in 60 seconds give 0.5
    // before formatting; with zero seconds the value stays "N/A".
    if (t.intSeconds > 0)
        CurrentTime->setText(figures::fixed0(double(t.intCompleted) / double(t.intSeconds)));

    const QuizSettingsPanel* active = m_login.activeSettings();
    const bool advanceRule = active->advanceOption->isChecked();
    // Whether the pupil moves up depends on the completed and right counts, the advance option's
    // checkbox and the text of the active panel's Text1.
    const bool advancing =
        level_rule::advances(t.intCompleted, t.intRight, advanceRule, active->Text1->text());

    // The previous quiz, before this one replaces it.
    const QString lastAttempted = store.read(name, RecordKey::LastAttempted);
    // This is skipped when the stored attempted count is zero, which keeps the divisions below
    // from dividing by zero; the last figures then stay "N/A".
    if (level_rule::storedNumber(lastAttempted) != 0) {
        const QString lastCorrect = store.read(name, RecordKey::LastCorrect);
        const double attempted = double(level_rule::storedNumber(lastAttempted));
        LastCorrect->setText(lastCorrect);
        LastTime->setText(figures::fixedNoZero(
            double(level_rule::storedNumber(store.read(name, RecordKey::LastTime))) / attempted));
        LastPercentage->setText(
            percentText(double(level_rule::storedNumber(lastCorrect)), attempted));
    }

    // The quiz goes into the record in one transaction.
    SettingsStore::Values writes;
    if (advancing) {
        // The stored level plus one; for example, a stored "3" is saved as "4".
        const long long level = level_rule::storedNumber(store.read(name, RecordKey::Level));
        writes.append({RecordKey::Level, QString::number(level + 1)});
    }
    // The last figures are overwritten with this quiz, which is why the earlier values were read
    // above first.
    writes.append({RecordKey::LastCorrect, QString::number(t.intRight)});
    writes.append({RecordKey::LastAttempted, QString::number(t.intCompleted)});
    writes.append({RecordKey::LastTime, QString::number(t.intSeconds)});
    // Each total is the stored number plus this quiz's count; for example, a stored TotalCorrect
    // of 40 and 8 right give "48".
    const auto total = [&](const QString& key, int add) {
        return QString::number(level_rule::storedNumber(store.read(name, key)) + add);
    };
    writes.append({RecordKey::TotalCorrect, total(RecordKey::TotalCorrect, t.intRight)});
    writes.append({RecordKey::TotalAttempted, total(RecordKey::TotalAttempted, t.intCompleted)});
    writes.append({RecordKey::TotalTime, total(RecordKey::TotalTime, t.intSeconds)});
    // If the save fails, the store rolls back the whole list, so the figures read back below show
    // the level and totals from before this quiz.
    if (!store.save(name, writes))
        m_ctx.services.reportFailure(this, tr("The results of %1 could not be saved.").arg(name),
                                     store.lastError());

    // Every figure from here on is read back from the store.
    const QString level = store.read(name, RecordKey::Level);
    // The level in the message is read back from the store, so it is the saved value.
    if (advancing)
        lblResults->setText(tr("Congratulations, You moved up to level ") + level);
    const QString totalCorrect = store.read(name, RecordKey::TotalCorrect);
    OverallCorrect->setText(totalCorrect);
    const long long totalAttempted =
        level_rule::storedNumber(store.read(name, RecordKey::TotalAttempted));
    // Without any attempted answers the overall time and percentage stay "N/A".
    if (totalAttempted > 0) {
        const double totalTime =
            double(level_rule::storedNumber(store.read(name, RecordKey::TotalTime)));
        OverallTime->setText(figures::fixedNoZero(totalTime / double(totalAttempted)));
        OverallPercentage->setText(
            percentText(double(level_rule::storedNumber(totalCorrect)), double(totalAttempted)));
    }
    CurrentLevel->setText(level);
    // When advancing is switched off, the level message is hidden whatever it says.
    if (!advanceRule)
        lblResults->hide();
}

// After the base class shows the dialog, its frame is moved so that its centre matches the drill
// window's centre.
void frmResults::showEvent(QShowEvent* event) {
    LockedDialog::showEvent(event);
    // Centred over the drill window.
    QRect frame = frameGeometry();
    frame.moveCenter(m_drill.frameGeometry().center());
    move(frame.topLeft());
}

// Only enables Exit; the timer is never stopped here.
void frmResults::Timer1_Timer() {
    Command1->setEnabled(true);
}

// A call made while Exit is still disabled does nothing.
void frmResults::Command1_Click() {
    if (!Command1->isEnabled())
        return;
    // The login's name field is taken before the dialog closes and the drill finishes; it receives
    // the focus afterwards.
    QLineEdit* name = m_login.txtName;
    closeByProgram();
    m_drill.finish();
    name->setFocus();
}
