#include "gui/results/frmResults.h"

#include "core/common/Formats.h"
#include "core/results/QuizRecord.h"
#include "gui/ui/Languages.h"
#include "gui/ui/WidgetLook.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QColor darkBlue(0, 0, 128);

// Grown with the desktop's text, as the window is.
QFont timesFont(double points) {
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(DesignScale().points(points));
    return f;
}

QGroupBox* frame(const QString& title, const char* name, QWidget* parent) {
    auto* box = named(new QGroupBox(title, parent), name);
    // The caption in dark blue and bold, through the palette and the font
    // (a style sheet per box costs the window a style of its own); the
    // contents keep their own colours and fonts.
    const QColor navy(0x00, 0x00, 0x80);
    setColour(box, QPalette::WindowText, navy);
    setColour(box, QPalette::Text, navy);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    return box;
}

// A row caption with its value label; returns the value label.
QLabel* addRow(QGridLayout* grid, const QString& caption, const char* name) {
    const int row = grid->rowCount();
    auto* label = new QLabel(caption);
    label->setFont(timesFont(9));
    setColour(label, QPalette::WindowText, Qt::black);
    auto* value = named(new QLabel(frmResults::tr("N/A")), name);
    // What a screen reader says before the figure.
    QString spoken = caption.trimmed();
    if (spoken.endsWith(QLatin1Char(':')))
        spoken.chop(1);
    value->setProperty("caption", spoken);
    value->setFont(timesFont(9));
    setColour(value, QPalette::WindowText, figureGreen);
    grid->addWidget(label, row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

QString percentText(int figure) {
    return frmResults::tr("%1 %").arg(figure);
}

} // namespace

frmResults::frmResults(const QString& pupil, const FinishedQuiz& quiz, const QuizResult& result,
                       QWidget* drill)
    : frmResults(drill) {
    present(pupil, quiz, result);
}

frmResults::frmResults(QWidget* drill) : LockedDialog(drill) {
    setObjectName(QStringLiteral("frmResults"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    keepLightPage(this);
    buildControls();

    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &frmResults::Timer1_Timer);
}

void frmResults::present(const QString& pupil, const FinishedQuiz& quiz, const QuizResult& result) {
    // "Exit" is usable half a second after the results are there.
    Timer1->start();
    showResults(pupil, quiz, result);
    // Each figure is read with its group and caption: "Current Statistics,
    // Total Correct: 6".
    for (QGroupBox* box : {Frame1, Frame2, Frame3}) {
        for (QLabel* value : box->findChildren<QLabel*>()) {
            if (value->property("caption").isValid())
                nameFigure(value, box->title() + QStringLiteral(", ") +
                                      value->property("caption").toString());
        }
    }
}

void frmResults::buildControls() {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->setHorizontalSpacing(10);

    Label1 = named(new QLabel(tr("Results"), this), "Label1");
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
    lblResults = named(
        new QLabel(tr("Sorry, You didn't move up to next level.  Better luck next time."), Frame3),
        "lblResults");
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

    Command1 = named(new QPushButton(tr("Exit"), this), "Command1");
    Command1->setAutoDefault(false);
    Command1->setEnabled(false);
    Command1->setMinimumWidth(90);
    layout->addWidget(Command1, 3, 0, 1, 2, Qt::AlignHCenter);
    connect(Command1, &QPushButton::clicked, this, &frmResults::Command1_Click);

    setFixedSize(QSize(440, 316).expandedTo(sizeHint()));
}

void frmResults::showResults(const QString& pupil, const FinishedQuiz& quiz,
                             const QuizResult& result) {
    const QuizOutcome& t = quiz.outcome;
    setWindowTitle(tr("Results for %1").arg(pupil));

    CurrentCorrect->setText(QString::number(t.right));
    if (t.completed > 0)
        CurrentPercentage->setText(percentText(figures::percentageFigure(t.right, t.completed)));
    // Seconds per answer, as the other two time figures.
    if (t.seconds > 0 && t.completed > 0)
        CurrentTime->setText(
            languages::figure(figures::fixed0(double(t.seconds) / double(t.completed))));

    if (!result.advanceRule)
        lblResults->hide();
    if (!result.recorded)
        return; // the stored figures stay unknown here

    // The quiz before this one.
    const RecordFigures& before = result.recorded->before;
    if (const std::optional<int> lastPercent = before.lastPercent()) {
        LastCorrect->setText(before.lastCorrect);
        LastTime->setText(languages::figure(figures::fixedNoZero(*before.lastSecondsPerAnswer())));
        LastPercentage->setText(percentText(*lastPercent));
    }

    // Every figure from here on is the record as the quiz left it.
    const RecordFigures& after = result.recorded->after;
    if (result.advancing)
        lblResults->setText(tr("Congratulations, You moved up to level %1").arg(after.level));
    OverallCorrect->setText(after.totalCorrect);
    // A figure the record cannot give (a total edited by hand out of
    // range) keeps "N/A", as the report prints "NA" there.
    if (RecordFigures::number(after.totalAttempted) > 0) {
        if (const std::optional<double> time = after.overallSecondsPerAnswer())
            OverallTime->setText(languages::figure(figures::fixedNoZero(*time)));
        if (const std::optional<int> percent = after.overallPercent())
            OverallPercentage->setText(percentText(*percent));
    }
    CurrentLevel->setText(after.level);
}

void frmResults::showEvent(QShowEvent* event) {
    LockedDialog::showEvent(event);
    // The level message is spoken as the window opens.
    if (lblResults->isVisibleTo(this))
        announce(lblResults, true);
    centreOverOwner(this);
}

void frmResults::Timer1_Timer() {
    if (Command1->isEnabled())
        return;
    Command1->setEnabled(true);
    // The keyboard focus goes to "Exit" once it can be pressed, carrying
    // this quiz's figures and the level message: a screen reader reads
    // them with the button, as nothing else in the window takes the focus.
    Command1->setAccessibleDescription(spokenSummary());
    Command1->setFocus();
}

void frmResults::showKept() {
    lblResults->setText(tr("Your results are kept on this computer and will be sent to the class "
                           "when the server is back"));
    lblResults->show();
}

void frmResults::setOpening(const QString& said) {
    m_opening = said;
}

QString frmResults::spokenSummary() const {
    QStringList figures;
    for (QLabel* value : Frame1->findChildren<QLabel*>()) {
        if (value->property("caption").isValid())
            figures << value->property("caption").toString() + QLatin1Char(' ') + value->text();
    }
    QStringList sentences;
    if (!m_opening.isEmpty())
        sentences << m_opening;
    sentences << Frame1->title() + QStringLiteral(": ") + figures.join(QStringLiteral(", "));
    if (lblResults->isVisibleTo(this))
        sentences << lblResults->text().simplified();
    sentences << CurrentLevel->property("caption").toString() + QLatin1Char(' ') +
                     CurrentLevel->text();
    for (QString& s : sentences) {
        if (!s.endsWith(QLatin1Char('.')) && !s.endsWith(QLatin1Char('!')))
            s += QLatin1Char('.');
    }
    return sentences.join(QLatin1Char(' '));
}

void frmResults::Command1_Click() {
    if (Command1->isEnabled())
        closeByProgram();
}
