#include "gui/teacher/frmTeacherMode.h"

#include "core/quiz/ProblemRange.h"
#include "core/store/SettingsStore.h"
#include "core/teacher/ProgramMode.h"
#include "gui/quiz/QuizSettingsPanel.h"
#include "gui/teacher/frmWeekFacts.h"
#include "gui/ui/Module1.h"
#include "gui/ui/WidgetLook.h"
#include "gui/ui/WindowServices.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmTeacherMode::frmTeacherMode(AppContext context, ProgramMode& mode,
                               std::function<void(QWidget*)> openReport,
                               std::function<void(QWidget*)> openFactChart, QWidget* owner)
    : QDialog(owner), m_ctx(context), m_mode(mode), m_openReport(std::move(openReport)),
      m_openFactChart(std::move(openFactChart)) {
    setObjectName(QStringLiteral("frmTeacherMode"));
    setWindowTitle(tr("Teacher Mode Setting"));
    // No control box: "Exit" is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    settings = new QuizSettingsPanel(250, QStringLiteral("optAdvance"),
                                     QuizSettings::teacherInitial().choice, this);
    layout->addWidget(settings);

    // The week's tables: ticked ones are mixed in every quiz but practice,
    // which keeps to them.
    grpWeek = named(new QGroupBox(tr("This week's tables and facts"), this), "grpWeek");
    auto* week = new QGridLayout(grpWeek);
    for (int n = 1; n <= 12; ++n) {
        auto* box = new QCheckBox(tr("%1's").arg(n), grpWeek);
        box->setObjectName(QStringLiteral("chkWeek%1").arg(n));
        box->setAccessibleDescription(tr("Mixed in every quiz this week"));
        week->addWidget(box, (n - 1) / 6, (n - 1) % 6);
        chkWeek << box;
    }
    lblWeek = named(new QLabel(tr("Ticked tables and facts are mixed in every quiz, and practice "
                                  "keeps to them. None ticked: each quiz asks what is chosen "
                                  "above."),
                               grpWeek),
                    "lblWeek");
    lblWeek->setWordWrap(true);
    // Single facts beside the tables, ticked on a grid of their own.
    cmdWeekFacts = named(new QPushButton(tr("Facts..."), grpWeek), "cmdWeekFacts");
    lblWeekFacts = named(new QLabel(grpWeek), "lblWeekFacts");
    lblWeekFacts->setWordWrap(true);
    week->addWidget(cmdWeekFacts, 2, 0, 1, 2);
    week->addWidget(lblWeekFacts, 2, 2, 1, 4);
    week->addWidget(lblWeek, 3, 0, 1, 6);
    connect(cmdWeekFacts, &QPushButton::clicked, this, &frmTeacherMode::cmdWeekFacts_Click);
    layout->addWidget(grpWeek);
    layout->addSpacing(8);
    restore(m_mode.teacherSettings());

    // Enter presses the button that has the focus, "Print Report" when none
    // has; Tab goes through them as they stand on screen.
    cmdPrint = named(new QPushButton(tr("Print Report"), this), "cmdPrint");
    cmdPrint->setDefault(true);
    cmdFactChart = named(new QPushButton(tr("Fact Chart..."), this), "cmdFactChart");
    Command1 = named(new QPushButton(tr("Exit"), this), "Command1");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdFactChart);
    buttons->addStretch(1);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(Command1);
    layout->addLayout(buttons);
    setTabOrder(cmdFactChart, cmdPrint);
    setTabOrder(cmdPrint, Command1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdPrint, &QPushButton::clicked, this, &frmTeacherMode::cmdPrint_Click);
    connect(cmdFactChart, &QPushButton::clicked, this, [this] {
        if (m_openFactChart)
            m_openFactChart(this);
    });
    connect(Command1, &QPushButton::clicked, this, &frmTeacherMode::Command1_Click);
}

void frmTeacherMode::restore(const QuizSettings& teacher) {
    settings->setSettings(teacher);
    for (int n = 1; n <= chkWeek.size(); ++n)
        chkWeek[n - 1]->setChecked(teacher.week.tables.contains(n));
    showWeekFacts(teacher.week.facts);
}

void frmTeacherMode::showWeekFacts(const QList<Factors>& facts) {
    m_weekFacts = facts;
    WeekFacts single;
    single.facts = facts;
    lblWeekFacts->setText(facts.isEmpty() ? tr("No single facts")
                                          : tr("Facts: %1").arg(WeekWords::tables(single)));
    cmdWeekFacts->setAccessibleDescription(lblWeekFacts->text());
}

void frmTeacherMode::cmdWeekFacts_Click() {
    frmWeekFacts chooser(m_weekFacts, this);
    m_ctx.services.showModal(&chooser);
    if (chooser.result() == QDialog::Accepted)
        showWeekFacts(chooser.ticked());
}

QuizSettings frmTeacherMode::chosen() const {
    QuizSettings teacher = settings->settings();
    teacher.week = {};
    for (int n = 1; n <= chkWeek.size(); ++n) {
        if (chkWeek[n - 1]->isChecked())
            teacher.week.tables << n;
    }
    teacher.week.facts = m_weekFacts;
    return teacher;
}

void frmTeacherMode::Command1_Click() {
    const QuizSettings teacher = chosen();
    if (!teacher.hasLimit()) {
        m_ctx.services.message(this, tr("Time or Number of Problems Must Have an Entry"),
                               tr("Missing Data"));
        return;
    }
    if (!m_mode.saveTeacherSettings(teacher))
        m_ctx.services.reportFailure(
            this, tr("The teacher's settings could not be saved; they hold until Zorvane closes."),
            m_ctx.store.lastError());
    if (teacher.choice.kind != QuizChoice::Kind::Advance) {
        if (const auto range = problem_range::forChoice(teacher.choice, teacher.randomBound, {}))
            m_ctx.module.range = *range;
    }
    hide();
}

void frmTeacherMode::cmdPrint_Click() {
    if (m_openReport)
        m_openReport(this);
}

void frmTeacherMode::reject() {
    Command1_Click();
}

void frmTeacherMode::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centreOverOwner(this);
}

void frmTeacherMode::closeEvent(QCloseEvent* event) {
    // A close asked for while the teacher has the window open is "Exit";
    // the program's end closes it hidden.
    if (isVisible()) {
        event->ignore();
        Command1_Click();
        return;
    }
    QDialog::closeEvent(event);
}
