#include "gui/facts/frmFactChart.h"

#include "gui/facts/frmPastQuizzes.h"
#include "gui/facts/frmProgress.h"

#include "core/store/SettingsStore.h"
#include "gui/report/ReportPrinter.h"
#include "gui/ui/AccentRoom.h"
#include "gui/ui/Languages.h"
#include "gui/ui/WidgetLook.h"
#include "gui/ui/WindowServices.h"

#include "core/common/FileError.h"
#include "core/common/Formats.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

frmFactChart::frmFactChart(AppContext context, const QStringList& roster, QWidget* owner,
                           const WeekFacts& week)
    : QDialog(owner), m_ctx(context), m_roster(roster), m_week(week) {
    setObjectName(QStringLiteral("frmFactChart"));
    setWindowTitle(tr("Fact Chart"));

    lstPupils = named(new QListWidget(this), "lstPupils");
    lstPupils->setAccessibleName(tr("Pupils"));
    makeRoomForAccents(lstPupils);
    lstPupils->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstPupils->setUniformItemSizes(true);
    lstPupils->setFixedWidth(170);
    lstPupils->addItem(tr("Whole class"));
    lstPupils->addItems(roster);
    grdFacts = named(new FactGrid(this), "grdFacts");
    lblOutside = named(new QLabel(this), "lblOutside");
    chkWeekOnly =
        named(new QCheckBox(tr("Only %1").arg(WeekWords::tables(week)), this), "chkWeekOnly");
    chkWeekOnly->setVisible(week.isSet());
    lblLegend = named(new QLabel(languages::keepFiguresTogether(factLegend()), this), "lblLegend");
    lblLegend->setWordWrap(true);
    cmdProgress = named(new QPushButton(tr("Pro&gress..."), this), "cmdProgress");
    cmdQuizzes = named(new QPushButton(tr("&Quizzes..."), this), "cmdQuizzes");
    cmdPrint = named(new QPushButton(tr("&Print..."), this), "cmdPrint");
    cmdExport = named(new QPushButton(tr("&Export CSV..."), this), "cmdExport");
    cmdMarks = named(new QPushButton(tr("Export &Marks..."), this), "cmdMarks");
    cmdClose = named(new QPushButton(tr("Close"), this), "cmdClose");
    // Enter in the list closes the chart; on a button it presses that one.
    cmdClose->setDefault(true);

    // The grid scrolls when the window cannot show it whole (large text on
    // a small screen); the legend and the buttons stay in view.
    auto* scroll = named(new GridScrollArea(this), "scrFacts");
    scroll->setAccessibleName(tr("Fact Chart"));
    scroll->setWidget(grdFacts);
    // The keyboard goes from the list to the grid itself, and the fact it
    // is on stays in view.
    scroll->setFocusPolicy(Qt::NoFocus);
    connect(grdFacts, &FactGrid::currentMoved, scroll, [scroll](const QRect& cell) {
        scroll->ensureVisible(cell.center().x(), cell.center().y(), cell.width() / 2 + 4,
                              cell.height() / 2 + 4);
    });
    auto* right = new QVBoxLayout;
    right->addWidget(chkWeekOnly);
    right->addWidget(scroll, 1);
    right->addWidget(lblLegend);
    right->addWidget(lblOutside);
    // Two rows, so that the window fits a small screen at large text: what
    // is looked at, then what is written out.
    auto* looks = new QHBoxLayout;
    looks->addStretch(1);
    looks->addWidget(cmdProgress);
    looks->addWidget(cmdQuizzes);
    looks->addWidget(cmdPrint);
    auto* writes = new QHBoxLayout;
    writes->addStretch(1);
    writes->addWidget(cmdExport);
    writes->addWidget(cmdMarks);
    writes->addWidget(cmdClose);
    right->addLayout(looks);
    right->addLayout(writes);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lstPupils);
    layout->addLayout(right);

    connect(lstPupils, &QListWidget::currentRowChanged, this, [this] { showCurrent(); });
    connect(chkWeekOnly, &QCheckBox::toggled, this, [this] { showCurrent(); });
    connect(cmdProgress, &QPushButton::clicked, this, &frmFactChart::cmdProgress_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmFactChart::cmdPrint_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmFactChart::cmdExport_Click);
    connect(cmdQuizzes, &QPushButton::clicked, this, &frmFactChart::cmdQuizzes_Click);
    connect(cmdMarks, &QPushButton::clicked, this, &frmFactChart::cmdMarks_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    lstPupils->setCurrentRow(0);
    lstPupils->setFocus();
    fitToScreen(this);
}

QString frmFactChart::rowTitle(int row) const {
    return row == 0 ? tr("Whole class") : m_roster.value(row - 1);
}

std::optional<FactChart> frmFactChart::chartOf(int row) {
    const QStringList pupils = row == 0 ? m_roster : QStringList{m_roster.value(row - 1)};
    auto summary = m_ctx.store.answers().recent(pupils);
    if (!summary)
        return std::nullopt;
    // Only the week's facts: the others are left blank.
    if (chkWeekOnly->isChecked()) {
        summary->removeIf(
            [this](const FactAnswers& f) { return !m_week.holds(f.first, f.second); });
    }
    return FactChart::fromSummary(*summary);
}

bool frmFactChart::showCurrent() {
    const int row = std::max(lstPupils->currentRow(), 0);
    const std::optional<FactChart> chart = chartOf(row);
    if (!chart) {
        m_ctx.services.reportFailure(this, tr("The answers could not be read."),
                                     m_ctx.store.lastError());
        return false;
    }
    grdFacts->setChart(*chart);
    const int answers = int(chart->answers());
    lblOutside->setText(
        chart->outside() > 0
            ? tr("%1: %n answer(s), %2 of them outside the grid (a factor above 12).", nullptr,
                 answers)
                  .arg(rowTitle(row))
                  .arg(chart->outside())
            : tr("%1: %n answer(s).", nullptr, answers).arg(rowTitle(row)));
    return true;
}

void frmFactChart::cmdPrint_Click() {
    QList<int> rows;
    for (int row = 0; row < lstPupils->count(); ++row) {
        if (lstPupils->item(row)->isSelected())
            rows << row;
    }
    if (rows.isEmpty())
        rows << std::max(lstPupils->currentRow(), 0);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Fact Chart"));
    if (!m_ctx.services.choosePrinter(printer, this, tr("Print Fact Chart")))
        return;
    QList<QPair<QString, FactChart>> charts;
    for (int row : rows) {
        const std::optional<FactChart> chart = chartOf(row);
        if (!chart) {
            m_ctx.services.reportFailure(this, tr("The answers could not be read."),
                                         m_ctx.store.lastError());
            return;
        }
        charts.append({tr("Facts of %1").arg(rowTitle(row)), *chart});
    }
    ReportPrinter printing(printer);
    if (!printing.print({chartsDocument(charts)}, ReportPrinter::askUser(m_ctx.services, this))) {
        if (!printing.lastError().isEmpty())
            m_ctx.services.reportFailure(this, tr("The fact chart could not be printed."),
                                         printing.lastError());
    } else if (const QString written = printing.filesWrittenMessage(); !written.isEmpty())
        m_ctx.services.message(this, written);
}

void frmFactChart::cmdProgress_Click() {
    const int row = std::max(lstPupils->currentRow(), 0);
    const QStringList pupils = row == 0 ? m_roster : QStringList{m_roster.value(row - 1)};
    const auto weeks = m_ctx.store.answers().progress(pupils);
    if (!weeks) {
        m_ctx.services.reportFailure(this, tr("The answers could not be read."),
                                     m_ctx.store.lastError());
        return;
    }
    m_ctx.services.openModal(new frmProgress(m_ctx, tr("Progress of %1").arg(rowTitle(row)),
                                             progressSeries(*weeks, QDate::currentDate()), this));
}

void frmFactChart::cmdExport_Click() {
    const QString path = m_ctx.services.chooseSaveFile(
        this, tr("Export Answers"), QStringLiteral("answers.csv"), tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    // Every answer ever given: a few pupils at a time, so that a long
    // history shows its progress and can be stopped.
    constexpr int pupilsAtOnce = 50;
    QProgressDialog progress(tr("Exporting the answers..."), tr("Cancel"), 0, int(m_roster.size()),
                             this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    QList<FactAnswers> rows;
    for (qsizetype from = 0; from < m_roster.size(); from += pupilsAtOnce) {
        progress.setValue(int(from));
        if (progress.wasCanceled())
            return;
        const auto part = m_ctx.store.answers().history(m_roster.mid(from, pupilsAtOnce));
        if (!part) {
            m_ctx.services.reportFailure(this, tr("The answers could not be read."),
                                         m_ctx.store.lastError());
            return;
        }
        rows += *part;
    }
    progress.setValue(int(m_roster.size()));
    const QByteArray csv = factsCsv(rows);
    QString why;
    if (!file_error::writeWhole(path, csv, &why))
        m_ctx.services.reportFailure(this, tr("The answers could not be exported."),
                                     tr("Cannot write %1: %2").arg(path, why));
}

std::optional<MarksSheet> frmFactChart::marksOf(const QStringList& pupils) {
    const auto quizzes = m_ctx.store.answers().quizzes(pupils);
    if (!quizzes) {
        m_ctx.services.reportFailure(this, tr("The quizzes could not be read."),
                                     m_ctx.store.lastError());
        return std::nullopt;
    }
    return Marks::sheet(pupils, *quizzes);
}

void frmFactChart::cmdQuizzes_Click() {
    const int row = std::max(lstPupils->currentRow(), 0);
    const QStringList pupils = row == 0 ? m_roster : QStringList{m_roster.value(row - 1)};
    const std::optional<MarksSheet> sheet = marksOf(pupils);
    if (!sheet)
        return;
    m_ctx.services.openModal(
        new frmPastQuizzes(m_ctx, tr("Quizzes of %1").arg(rowTitle(row)), *sheet, row == 0, this));
}

void frmFactChart::cmdMarks_Click() {
    QString path =
        m_ctx.services.chooseSaveFile(this, tr("Export Marks"), QStringLiteral("marks.xlsx"),
                                      tr("Spreadsheets (*.xlsx);;CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    const std::optional<MarksSheet> sheet = marksOf(m_roster);
    if (!sheet)
        return;
    // A name with no ending is a spreadsheet; ".csv" the language's CSV.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty())
        path += QStringLiteral(".xlsx");
    QString why;
    const bool written =
        suffix == QLatin1String("csv")
            ? file_error::writeWhole(path, Marks::csv(*sheet, languages::numbers()), &why)
            : Marks::writeXlsx(*sheet, path, &why);
    if (!written)
        m_ctx.services.reportFailure(this, tr("The marks could not be exported."),
                                     tr("Cannot write %1: %2").arg(path, why));
}
