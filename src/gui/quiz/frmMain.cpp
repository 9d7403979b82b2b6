#include "gui/quiz/frmMain.h"

#include "core/quiz/Problem.h"
#include "core/results/QuizJournal.h"
#include "core/results/QuizRecord.h"
#include "gui/results/frmResults.h"
#include "gui/ui/Languages.h"
#include "gui/ui/Module1.h"
#include "gui/ui/ReadAloud.h"
#include "gui/ui/RosterMessages.h"
#include "gui/ui/SpokenChange.h"
#include "gui/ui/WidgetLook.h"
#include "gui/ui/WindowServices.h"

#include <QAccessible>
#include <QDateTime>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

namespace {

QFont makeFont(const QString& family, double points, bool bold) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QPixmap smilingFace() {
    QPixmap face(64, 64);
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(255, 230, 0));
    p.drawEllipse(QRectF(3, 3, 58, 58));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(20, 20, 7, 10));
    p.drawEllipse(QRectF(37, 20, 7, 10));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(16, 20, 32, 28), 200 * 16, 140 * 16);
    return face;
}

} // namespace

frmMain::frmMain(AppContext context, QString pupil, QuizSettings active,
                 std::unique_ptr<ProblemSource> source, QWidget* owner)
    : LockedDialog(owner), m_ctx(context), m_pupil(std::move(pupil)), m_settings(std::move(active)),
      m_source(std::move(source)),
      m_drill(*m_source, m_settings.problemCount, m_settings.timeLimit) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(WindowServices::title());
    // No close, minimise or maximise box: the pupil cannot leave a quiz.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    keepLightPage(this);
    buildControls();

    // Opening: the counts of the fresh tally, then the first problem. The
    // opener has made sure the teacher settings window is hidden.
    showCounts();
    Percentage->clear();
    showProblem();
    say(lblQuestion->accessibleName());

    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &frmMain::Timer1_Timer);
    Timer1->start();
}

const DrillTally& frmMain::tally() const {
    return m_drill.tally();
}

void frmMain::buildControls() {
    const DesignScale scale;
    setFixedSize(scale.size(540, 300));
    buildFeedback();
    buildCounts();
    Label1 = named(new QLabel(this), "Label1");
    Label1->setGeometry(scale(12, 266, 200, 24));
    buildPaper();

    // The answer box is the only control that takes the focus.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w != txtAnswer)
            w->setFocusPolicy(Qt::NoFocus);
    }
    txtAnswer->setFocus();
}

// The frame at the top left: the smiling face with "Correct", or the
// right answer after a wrong one.
void frmMain::buildFeedback() {
    const DesignScale scale;
    Frame2 = named(new QFrame(this), "Frame2");
    Frame2->setFrameShape(QFrame::Box);
    Frame2->setFrameShadow(QFrame::Sunken);
    Frame2->setGeometry(scale(10, 8, 320, 72));
    picHappy = named(new QLabel(Frame2), "picHappy");
    picHappy->setPixmap(smilingFace());
    picHappy->setScaledContents(true);
    picHappy->setGeometry(scale(14, 18, 36, 36));
    picHappy->hide();
    lblCorrectAnswer = named(new QLabel(tr("Correct"), Frame2), "lblCorrectAnswer");
    lblCorrectAnswer->setFont(makeFont(QStringLiteral("MS Sans Serif"), scale.points(18), true));
    setColour(lblCorrectAnswer, QPalette::WindowText, figureGreen);
    lblCorrectAnswer->setGeometry(scale(62, 10, 240, 52));
    lblCorrectAnswer->hide();
    lblWrongAnswer = named(new QLabel(Frame2), "lblWrongAnswer");
    lblWrongAnswer->setFont(makeFont(QStringLiteral("MS Sans Serif"), scale.points(12), true));
    setColour(lblWrongAnswer, QPalette::WindowText, QColor(255, 0, 0));
    lblWrongAnswer->setAlignment(Qt::AlignCenter);
    lblWrongAnswer->setWordWrap(true);
    lblWrongAnswer->setGeometry(scale(4, 4, 312, 64));
}

// The running counts, a caption and its value on each row.
void frmMain::buildCounts() {
    const DesignScale scale;
    Frame1 = named(new QFrame(this), "Frame1");
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    Frame1->setGeometry(scale(10, 88, 320, 170));
    const QFont captionFont = makeFont(QStringLiteral("MS Sans Serif"), scale.points(8.25), true);
    const QFont valueFont = makeFont(QStringLiteral("Times New Roman"), scale.points(15.75), true);
    struct Row {
        QLabel** caption;
        const char* captionName;
        QString text;
        QLabel** value;
        const char* valueName;
        QColor colour;
    };
    const Row rows[] = {
        {&lblCorrect, "lblCorrect", tr("Number Correct"), &Correct, "Correct", figureGreen},
        {&lblWrong, "lblWrong", tr("Number Wrong"), &Wrong, "Wrong", QColor(192, 0, 0)},
        {&lblAttempted, "lblAttempted", tr("Number Attempted"), &Attempted, "Attempted", Qt::black},
        {&lblPercentage, "lblPercentage", tr("Percentage Correct"), &Percentage, "Percentage",
         Qt::black},
    };
    int y = 10;
    for (const Row& row : rows) {
        *row.caption = named(new QLabel(row.text, Frame1), row.captionName);
        (*row.caption)->setFont(captionFont);
        (*row.caption)->setWordWrap(true);
        (*row.caption)->setGeometry(scale(12, y, 170, 36));
        *row.value = named(new QLabel(Frame1), row.valueName);
        (*row.value)->setFont(valueFont);
        setColour(*row.value, QPalette::WindowText, row.colour);
        (*row.value)->setGeometry(scale(190, y, 124, 36));
        y += 39;
    }
}

// The sheet of paper on the right: question, rule, answer.
void frmMain::buildPaper() {
    const DesignScale scale;
    Shape1 = named(new QFrame(this), "Shape1");
    Shape1->setGeometry(scale(344, 0, 196, 300));
    Shape1->setAutoFillBackground(true);
    setColour(Shape1, QPalette::Window, Qt::white);
    lblQuestion = named(new QLabel(Shape1), "lblQuestion");
    lblQuestion->setFont(makeFont(QStringLiteral("Arial"), scale.points(48), false));
    lblQuestion->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    lblQuestion->setAutoFillBackground(true);
    setColour(lblQuestion, QPalette::Window, Qt::white);
    setColour(lblQuestion, QPalette::WindowText, Qt::black);
    lblQuestion->setGeometry(scale(4, 4, 184, 166));
    Line1 = named(new QFrame(Shape1), "Line1");
    Line1->setAutoFillBackground(true);
    setColour(Line1, QPalette::Window, Qt::black);
    Line1->setGeometry(scale(8, 172, 180, 5));
    txtAnswer = named(new QLineEdit(Shape1), "txtAnswer");
    txtAnswer->setAccessibleName(tr("Your answer"));
    txtAnswer->setFont(makeFont(QStringLiteral("Arial"), scale.points(48), false));
    txtAnswer->setFrame(false);
    txtAnswer->setAlignment(Qt::AlignCenter);
    setColour(txtAnswer, QPalette::Base, Qt::white);
    setColour(txtAnswer, QPalette::Text, Qt::black);
    txtAnswer->setGeometry(scale(4, 182, 188, 90));
    txtAnswer->setMaxLength(problem::answerLength(m_ctx.module.range));
    txtAnswer->installEventFilter(this);
}

void frmMain::showCounts() {
    const DrillTally& t = tally();
    Correct->setText(QString::number(t.intRight));
    Wrong->setText(QString::number(t.intWrong));
    Attempted->setText(QString::number(t.intCompleted));
    Percentage->setText(t.intPercentage);
    nameFigure(Correct, lblCorrect->text());
    nameFigure(Wrong, lblWrong->text());
    nameFigure(Attempted, lblAttempted->text());
    nameFigure(Percentage, lblPercentage->text());
}

void frmMain::showProblem() {
    // Spaces at the end of a line would be dropped when the label aligns the
    // line; held as no-break spaces they keep the ones digits in one column.
    QString shown = tally().strQuestion;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char(' '), QChar(0x00A0));
    lblQuestion->setText(shown);
    // Read as words, not as the digits and the letter X laid out on paper.
    const QString spoken = tr("%1 times %2").arg(tally().intNumber1).arg(tally().intNumber2);
    lblQuestion->setAccessibleName(spoken);
    txtAnswer->setAccessibleDescription(spoken);
    announce(lblQuestion, false);
    m_shown.start();
    m_firstKeyMs = -1;
}

bool frmMain::event(QEvent* event) {
    const bool done = LockedDialog::event(event);
    // The results window is made once the first problem is on the screen,
    // so that it shows at once when the quiz ends.
    if (event->type() == QEvent::Paint && !m_resultsAsked) {
        m_resultsAsked = true;
        QTimer::singleShot(0, this, [this] {
            if (!m_over)
                m_results = new frmResults(this);
        });
    }
    return done;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtAnswer && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The Enter of the main keyboard and of the keypad alike.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            answer();
            return true;
        }
        // The first key of an answer: its typing starts here.
        if (m_firstKeyMs < 0 && m_shown.isValid() &&
            !static_cast<QKeyEvent*>(event)->text().isEmpty())
            m_firstKeyMs = m_shown.elapsed();
    }
    return LockedDialog::eventFilter(watched, event);
}

void frmMain::answer() {
    if (m_over)
        return;
    const qint64 ms = m_shown.isValid() ? m_shown.elapsed() : 0;
    const Drill::Judgement judged =
        m_drill.answer(txtAnswer->text(), ms, QDateTime::currentDateTimeUtc(),
                       m_firstKeyMs >= 0 ? ms - m_firstKeyMs : -1);
    if (judged.verdict == Drill::Verdict::NoAnswer)
        return; // an empty box is no answer

    const bool right = judged.verdict == Drill::Verdict::Right;
    lblCorrectAnswer->setVisible(right);
    picHappy->setVisible(right);
    lblWrongAnswer->setVisible(!right);
    if (!right) {
        lblWrongAnswer->setText(tr("Sorry %1 X %2 = %3")
                                    .arg(judged.problem.first)
                                    .arg(judged.problem.second)
                                    .arg(QString::number(judged.product, 'f', 0)));
        lblWrongAnswer->setAccessibleName(tr("Sorry, %1 times %2 is %3")
                                              .arg(judged.problem.first)
                                              .arg(judged.problem.second)
                                              .arg(QString::number(judged.product, 'f', 0)));
    }
    // Spoken as it is judged.
    announce(right ? lblCorrectAnswer : lblWrongAnswer, true);
    showCounts();
    showProblem();
    txtAnswer->clear();
    // A screen reader reads what changes on the focused box: its name
    // becomes the verdict, then the next question, in one sentence (Orca
    // speaks a change of the focused object's name); its description stays
    // the question.
    const QString verdict = right ? tr("Correct") : lblWrongAnswer->accessibleName();
    txtAnswer->setAccessibleName(
        m_drill.isOver() ? verdict : tr("%1. %2").arg(verdict, lblQuestion->accessibleName()));
    sayNameChanged(txtAnswer);
    // Read aloud too: the verdict and the next question in one sentence,
    // or, at the end, with the results' first words.
    if (m_drill.isOver())
        m_lastVerdict = verdict;
    else
        say(txtAnswer->accessibleName());
    if (m_drill.isOver())
        TestOver();
}

void frmMain::Timer1_Timer() {
    if (m_over)
        return;
    m_drill.tick();
    Label1->setText(tr("%1 secs").arg(tally().intSeconds));
    nameFigure(Label1, tr("Time"));
    if (m_drill.isOver()) {
        // Spoken as the clock ends the quiz: "Time is up: 60 secs".
        nameFigure(Label1, tr("Time is up"));
        announce(Label1, true);
        m_endedByTime = true;
        TestOver();
    }
}

void frmMain::TestOver() {
    if (m_over)
        return;
    m_over = true;
    // The clock stops first, so that the tally no longer changes.
    Timer1->stop();
    m_drill.stop();
    const FinishedQuiz quiz = m_drill.finished();
    // The results are recorded whatever the roster's state; keeping the
    // pupil listed is a step of its own, reported on its own.
    const QuizResult result = recordFinishedQuiz(m_ctx.store, m_pupil, quiz, m_settings);
    // A lab's server away: the quiz waits on this computer, and the pupil
    // is told so in one sentence; it goes to the server once it is back.
    bool kept = false;
    if (!result.recorded && m_ctx.store.isShared() && m_ctx.journal) {
        kept = m_ctx.journal->keep({quiz.key, m_ctx.store.path(), m_pupil, quiz.outcome,
                                    result.advancing, quiz.answers, m_settings.historyCode()});
        // Not on the disk: kept while the program runs, and said so.
        if (!kept)
            m_ctx.services.reportFailure(
                this,
                tr("The results of %1 could not be saved on this computer. They are kept while "
                   "Zorvane stays open and go to the server once it is back: do not close "
                   "Zorvane before then.")
                    .arg(m_pupil),
                m_ctx.store.lastError() + QLatin1Char('\n') + m_ctx.journal->lastError());
    } else if (!result.recorded) {
        m_ctx.services.reportFailure(this, tr("The results of %1 could not be saved.").arg(m_pupil),
                                     m_ctx.store.lastError());
    } else {
        if (m_keepListed)
            RosterMessages::say(m_ctx.services, this, m_keepListed(m_pupil));
        // The server answers: quizzes kept while it was away go now.
        if (m_ctx.journal && m_ctx.store.isShared())
            m_ctx.journal->send(m_ctx.store);
    }
    frmResults* results = m_results ? m_results.data() : new frmResults(this);
    m_results.clear();
    results->present(m_pupil, quiz, result);
    if (kept)
        results->showKept();
    if (m_endedByTime)
        results->setOpening(tr("Time is up"));
    QStringList end;
    if (!m_lastVerdict.isEmpty())
        end << m_lastVerdict;
    if (m_endedByTime)
        end << tr("Time is up");
    if (!results->lblResults->isHidden())
        end << results->lblResults->text().simplified();
    say(end.join(QStringLiteral(". ")));
    // Leaving the results leaves the drill too.
    connect(results, &QDialog::finished, this, &frmMain::finish);
    m_ctx.services.openModal(results);
}

void frmMain::say(const QString& text) {
    m_ctx.services.readAloud().say(text, languages::numbers());
}

void frmMain::finish() {
    closeByProgram();
}
