#include "gui/quiz/QuizSettingsPanel.h"

#include "core/common/NumberReading.h"
#include "gui/ui/WidgetLook.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Hidden in teacher mode, the rows leave their place empty rather than
// pulling the window's other controls together.
void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy keep = widget->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(keep);
}

QPushButton* stepButton(const QString& text, const QString& spoken, const char* name,
                        QWidget* parent) {
    auto* button = named(new QPushButton(text, parent), name);
    button->setAccessibleName(spoken);
    button->setAutoDefault(false);
    button->setFixedWidth(26);
    return button;
}

QLineEdit* numberBox(const char* name, const QString& spoken, QWidget* parent, int width) {
    auto* box = named(new QLineEdit(parent), name);
    box->setAccessibleName(spoken);
    box->setFixedWidth(width);
    return box;
}

} // namespace

QuizSettingsPanel::QuizSettingsPanel(int timerPeriodMs, const QString& advanceName,
                                     QuizChoice initial, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("QuizSettings"));
    keepPlaceWhenHidden(this);

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(4);
    rows->addLayout(buildAdvanceRow(advanceName));
    rows->addLayout(buildTables());
    rows->addLayout(buildRandomRow());
    rows->addLayout(buildMissedRow());
    rows->addLayout(buildLimits());

    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    m_group->addButton(advanceOption);
    for (QRadioButton* option : m_tables)
        m_group->addButton(option);
    m_group->addButton(optRandom);
    m_group->addButton(optMissed);
    // Tab lands on the ticked choice alone; the arrow keys move among them,
    // as in any group of options.
    const auto tabToTicked = [this] {
        for (QAbstractButton* option : m_group->buttons())
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    connect(m_group, &QButtonGroup::buttonToggled, this, tabToTicked);
    setChoice(initial);
    tabToTicked();

    connectSteps();
    startTimer1(timerPeriodMs);
}

// Row 1: the advance rule and its percentage.
QLayout* QuizSettingsPanel::buildAdvanceRow(const QString& advanceName) {
    advanceOption = new QRadioButton(tr("Percentage Needed to Advance"), this);
    advanceOption->setObjectName(advanceName); // the two windows spell it differently
    Text1 = numberBox("Text1", tr("Percentage needed to advance"), this, 40);
    Text1->setText(QStringLiteral("90"));
    Label4 = named(new QLabel(QStringLiteral("%"), this), "Label4");
    QFont percentFont(QStringLiteral("MS Sans Serif"));
    percentFont.setPointSizeF(DesignScale().points(12));
    percentFont.setBold(true);
    Label4->setFont(percentFont);
    auto* row = new QHBoxLayout;
    row->addWidget(advanceOption);
    row->addWidget(Text1);
    row->addWidget(Label4);
    row->addStretch(1);
    return row;
}

// Rows 2 and 3: the twelve tables.
QLayout* QuizSettingsPanel::buildTables() {
    QRadioButton** tableMembers[12] = {&Opt1, &Opt2, &Opt3, &Opt4,  &Opt5,  &Opt6,
                                       &Opt7, &Opt8, &Opt9, &Opt10, &Opt11, &Opt12};
    auto* tables = new QGridLayout;
    tables->setHorizontalSpacing(4);
    tables->setVerticalSpacing(4);
    for (int n = 1; n <= 12; ++n) {
        auto* option = new QRadioButton(tr("%1's").arg(n), this);
        option->setObjectName(QStringLiteral("Opt%1").arg(n));
        *tableMembers[n - 1] = option;
        m_tables[n - 1] = option;
        tables->addWidget(option, (n - 1) / 6, (n - 1) % 6);
    }
    return tables;
}

// Row 4: random factors up to a bound.
QLayout* QuizSettingsPanel::buildRandomRow() {
    optRandom = named(new QRadioButton(tr("Random:  1 to"), this), "optRandom");
    txtRandom = numberBox("txtRandom", tr("Random factors up to"), this, 40);
    txtRandom->setMaxLength(2);
    txtRandom->setText(QStringLiteral("12"));
    auto* row = new QHBoxLayout;
    row->addWidget(optRandom);
    row->addWidget(txtRandom);
    row->addStretch(1);
    return row;
}

// The pupil's own practice: reviews, missed facts and a few new ones.
QLayout* QuizSettingsPanel::buildMissedRow() {
    optMissed = named(new QRadioButton(tr("Practice facts"), this), "optMissed");
    const QString what = tr("Facts due for review first, then missed facts, then up to four new "
                            "ones, each among facts you know.");
    optMissed->setToolTip(what);
    optMissed->setAccessibleDescription(what);
    auto* row = new QHBoxLayout;
    row->addWidget(optMissed);
    row->addStretch(1);
    return row;
}

// Rows 5 and 6: the two limits with their step buttons.
QLayout* QuizSettingsPanel::buildLimits() {
    Label1 = named(new QLabel(tr("Number Problems to be tested"), this), "Label1");
    NumberProblemsDown =
        stepButton(QStringLiteral("<"), tr("One problem fewer"), "NumberProblemsDown", this);
    txtNumberProblem = numberBox("txtNumberProblem", tr("Number of problems"), this, 48);
    txtNumberProblem->setText(QStringLiteral("10"));
    NumberProblemsUP =
        stepButton(QStringLiteral(">"), tr("One more problem"), "NumberProblemsUP", this);
    Label2 = named(new QLabel(tr("Time to be tested (sec)"), this), "Label2");
    TimedDown = stepButton(QStringLiteral("<"), tr("One second fewer"), "TimedDown", this);
    txtTimed = numberBox("txtTimed", tr("Time in seconds"), this, 48);
    TimedUP = stepButton(QStringLiteral(">"), tr("One more second"), "TimedUP", this);
    auto* limits = new QGridLayout;
    limits->setHorizontalSpacing(4);
    limits->setVerticalSpacing(4);
    QWidget* const cells[2][4] = {{Label1, NumberProblemsDown, txtNumberProblem, NumberProblemsUP},
                                  {Label2, TimedDown, txtTimed, TimedUP}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column)
            limits->addWidget(cells[row][column], row, column);
    }
    limits->setColumnStretch(4, 1);
    return limits;
}

void QuizSettingsPanel::connectSteps() {
    connect(NumberProblemsUP, &QPushButton::clicked, this,
            [this] { stepUp(txtNumberProblem, txtTimed); });
    connect(NumberProblemsDown, &QPushButton::clicked, this,
            [this] { stepDown(txtNumberProblem, txtTimed); });
    connect(TimedUP, &QPushButton::clicked, this, [this] { stepUp(txtTimed, txtNumberProblem); });
    connect(TimedDown, &QPushButton::clicked, this,
            [this] { stepDown(txtTimed, txtNumberProblem); });
    txtNumberProblem->installEventFilter(this);
    txtTimed->installEventFilter(this);
}

void QuizSettingsPanel::startTimer1(int periodMs) {
    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(periodMs);
    connect(Timer1, &QTimer::timeout, this, &QuizSettingsPanel::Timer1_Timer);
    Timer1->start();
    Timer1_Timer();
}

QuizChoice QuizSettingsPanel::choice() const {
    if (advanceOption->isChecked())
        return QuizChoice::advance();
    if (optMissed->isChecked())
        return QuizChoice::missed();
    for (int n = 1; n <= 12; ++n) {
        if (m_tables[n - 1]->isChecked())
            return QuizChoice::ofTable(n);
    }
    return QuizChoice::random();
}

void QuizSettingsPanel::setChoice(QuizChoice choice) {
    switch (choice.kind) {
    case QuizChoice::Kind::Advance:
        advanceOption->setChecked(true);
        break;
    case QuizChoice::Kind::Random:
        optRandom->setChecked(true);
        break;
    case QuizChoice::Kind::Missed:
        optMissed->setChecked(true);
        break;
    case QuizChoice::Kind::Table:
        m_tables.at(choice.table - 1)->setChecked(true);
        break;
    }
}

QuizSettings QuizSettingsPanel::settings() const {
    QuizSettings out;
    out.choice = choice();
    out.randomBound = txtRandom->text();
    out.problemCount = txtNumberProblem->text();
    out.timeLimit = txtTimed->text();
    out.percentage = Text1->text();
    return out;
}

void QuizSettingsPanel::setSettings(const QuizSettings& settings) {
    Text1->setText(settings.percentage);
    setChoice(settings.choice);
    txtRandom->setText(settings.randomBound);
    txtNumberProblem->setText(settings.problemCount);
    txtTimed->setText(settings.timeLimit);
}

void QuizSettingsPanel::setRowsShown(bool shown) {
    const QList<QWidget*> rows{advanceOption,
                               Text1,
                               Label4,
                               Opt1,
                               Opt2,
                               Opt3,
                               Opt4,
                               Opt5,
                               Opt6,
                               Opt7,
                               Opt8,
                               Opt9,
                               Opt10,
                               Opt11,
                               Opt12,
                               optRandom,
                               txtRandom,
                               optMissed,
                               Label1,
                               NumberProblemsDown,
                               txtNumberProblem,
                               NumberProblemsUP,
                               Label2,
                               TimedDown,
                               txtTimed,
                               TimedUP};
    for (QWidget* control : rows) {
        keepPlaceWhenHidden(control);
        control->setVisible(shown);
    }
    setVisible(shown);
}

QString QuizSettingsPanel::today(const QuizSettings& settings) {
    QString what;
    switch (settings.choice.kind) {
    case QuizChoice::Kind::Table:
        what = tr("the %1's").arg(settings.choice.table);
        break;
    case QuizChoice::Kind::Random:
        what = tr("random up to %1").arg(settings.randomBound.trimmed());
        break;
    case QuizChoice::Kind::Advance:
        what = tr("your own level");
        break;
    case QuizChoice::Kind::Missed:
        what = settings.week.isSet()
                   ? tr("your practice in %1").arg(WeekWords::tables(settings.week))
                   : tr("your practice");
        break;
    }
    if (settings.mixesWeek())
        what = WeekWords::mixed(settings.week);
    QStringList limits;
    bool number = false;
    const int count = settings.problemCount.trimmed().toInt(&number);
    if (number && count > 0)
        limits << tr("%n problem(s)", nullptr, count);
    const int seconds = settings.timeLimit.trimmed().toInt(&number);
    if (number && seconds > 0)
        limits << tr("%n second(s)", nullptr, seconds);
    if (limits.isEmpty())
        return tr("Today: %1").arg(what);
    if (limits.size() == 2)
        return tr("Today: %1, %2 or %3").arg(what, limits[0], limits[1]);
    return tr("Today: %1, %2").arg(what, limits[0]);
}

void QuizSettingsPanel::Timer1_Timer() {
    Text1->setEnabled(advanceOption->isChecked());
}

void QuizSettingsPanel::stepUp(QLineEdit* box, QLineEdit* other) {
    box->setText(limit_step::up(box->text()));
    other->clear();
}

void QuizSettingsPanel::stepDown(QLineEdit* box, QLineEdit* other) {
    other->clear();
    box->setText(limit_step::down(box->text()));
}

bool QuizSettingsPanel::eventFilter(QObject* watched, QEvent* event) {
    // Any key pressed in one limit box empties the other, even a key that
    // changes nothing; only Tab, which moves on, does not.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab) {
            if (watched == txtNumberProblem)
                txtTimed->clear();
            else if (watched == txtTimed)
                txtNumberProblem->clear();
        }
    }
    return QWidget::eventFilter(watched, event);
}
