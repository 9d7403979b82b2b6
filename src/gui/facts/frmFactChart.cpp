#include "gui/facts/frmFactChart.h"

#include "gui/facts/frmProgress.h"

#include "core/store/SettingsStore.h"
#include "gui/report/ReportPrinter.h"
#include "gui/ui/Languages.h"
#include "gui/ui/WidgetLook.h"
#include "gui/ui/WindowServices.h"

#include "core/common/FileError.h"
#include "core/common/Formats.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One cell of the grid as a screen reader sees it.
class FactCellAccessible : public QAccessibleInterface {
public:
    FactCellAccessible(FactGrid* grid, int first, int second)
        : m_grid(grid), m_first(first), m_second(second) {}
    bool isValid() const override { return m_grid; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_grid);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!m_grid || (t != QAccessible::Name && t != QAccessible::Description))
            return {};
        return FactGrid::spoken(m_first, m_second, m_grid->chart().cell(m_first, m_second));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!m_grid)
            return {};
        const QRect cell = m_grid->cellRect(m_first, m_second);
        return QRect(m_grid->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<FactGrid> m_grid;
    int m_first;
    int m_second;
};

// The grid as a table: its cells row by row, each made once.
class FactGridAccessible : public QAccessibleWidget {
public:
    explicit FactGridAccessible(FactGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~FactGridAccessible() override {
        for (const QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return FactChart::Size * FactChart::Size; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (!m_cells.contains(index)) {
            auto* cell =
                new FactCellAccessible(static_cast<FactGrid*>(widget()),
                                       index / FactChart::Size + 1, index % FactChart::Size + 1);
            m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        }
        return QAccessible::accessibleInterface(m_cells.value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        }
        return -1;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("FactGrid", "Facts 1 times 1 to 12 times 12");
        return QAccessibleWidget::text(t);
    }

private:
    mutable QHash<int, QAccessible::Id> m_cells;
};

QAccessibleInterface* gridFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("FactGrid") && object && object->isWidgetType())
        return new FactGridAccessible(static_cast<FactGrid*>(object));
    return nullptr;
}

} // namespace

QSize GridScrollArea::sizeHint() const {
    // The whole grid where the screen allows; QScrollArea's own hint stops
    // short of it.
    const int frame = 2 * frameWidth();
    return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
}

QSize GridScrollArea::minimumSizeHint() const {
    const QFontMetrics m(font());
    return {m.averageCharWidth() * 24, m.lineSpacing() * 8};
}

// The grid's measures grow with the desktop's text.
FactGrid::FactGrid(QWidget* parent)
    : QWidget(parent), m_cellWidth(DesignScale()(54)), m_cellHeight(DesignScale()(36)),
      m_header(DesignScale()(30)) {
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setMinimumSize(sizeHint());
}

QRect FactGrid::cellRect(int first, int second) const {
    return {m_header + (second - 1) * m_cellWidth, m_header + (first - 1) * m_cellHeight,
            m_cellWidth, m_cellHeight};
}

QString FactGrid::spoken(int first, int second, const FactCell& cell) {
    if (cell.asked <= 0)
        return tr("%1 times %2: not asked yet").arg(first).arg(second);
    const QString share = tr("%1 times %2: %3 percent right")
                              .arg(first)
                              .arg(second)
                              .arg(figures::percentageFigure(cell.right, cell.asked));
    if (!cell.medianMs)
        return share;
    const QString timed =
        tr("%1, median %2 seconds")
            .arg(share, languages::numbers().toString(double(*cell.medianMs) / 1000.0, 'f', 1));
    return factColour(cell) == FactColour::Automatic ? tr("%1, automatic").arg(timed) : timed;
}

void FactGrid::setChart(const FactChart& chart) {
    m_chart = chart;
    update();
}

QSize FactGrid::sizeHint() const {
    return {m_header + FactChart::Size * m_cellWidth + 1,
            m_header + FactChart::Size * m_cellHeight + 1};
}

void FactGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    QFont bold = font();
    bold.setBold(true);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    for (int n = 1; n <= FactChart::Size; ++n) {
        p.setFont(bold);
        p.drawText(QRect(m_header + (n - 1) * m_cellWidth, 0, m_cellWidth, m_header),
                   Qt::AlignCenter, QStringLiteral("\u00D7 %1").arg(n));
        p.drawText(QRect(0, m_header + (n - 1) * m_cellHeight, m_header - 4, m_cellHeight),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(n));
    }
    for (int a = 1; a <= FactChart::Size; ++a) {
        for (int b = 1; b <= FactChart::Size; ++b) {
            const FactCell& c = m_chart.cell(a, b);
            const QRect cell = cellRect(a, b);
            p.fillRect(cell, QColor::fromRgba(fillColour(factColour(c))));
            p.setPen(QColor(0xB0, 0xB0, 0xB0));
            p.drawRect(cell);
            p.setPen(Qt::black);
            p.setFont(bold);
            p.drawText(cell.adjusted(0, 2, 0, -m_cellHeight / 2), Qt::AlignCenter,
                       markedShareText(c));
            p.setFont(small);
            p.drawText(cell.adjusted(0, m_cellHeight / 2 - 2, 0, -2), Qt::AlignCenter,
                       languages::figure(secondsText(c)));
        }
    }
}

frmFactChart::frmFactChart(AppContext context, const QStringList& roster, QWidget* owner)
    : QDialog(owner), m_ctx(context), m_roster(roster) {
    setObjectName(QStringLiteral("frmFactChart"));
    setWindowTitle(tr("Fact Chart"));

    lstPupils = named(new QListWidget(this), "lstPupils");
    lstPupils->setAccessibleName(tr("Pupils"));
    lstPupils->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstPupils->setUniformItemSizes(true);
    lstPupils->setFixedWidth(170);
    lstPupils->addItem(tr("Whole class"));
    lstPupils->addItems(roster);
    grdFacts = named(new FactGrid(this), "grdFacts");
    lblOutside = named(new QLabel(this), "lblOutside");
    lblLegend = named(new QLabel(languages::keepFiguresTogether(factLegend()), this), "lblLegend");
    lblLegend->setWordWrap(true);
    cmdProgress = named(new QPushButton(tr("Pro&gress..."), this), "cmdProgress");
    cmdPrint = named(new QPushButton(tr("&Print..."), this), "cmdPrint");
    cmdExport = named(new QPushButton(tr("&Export CSV..."), this), "cmdExport");
    cmdClose = named(new QPushButton(tr("Close"), this), "cmdClose");
    // Enter in the list closes the chart; on a button it presses that one.
    cmdClose->setDefault(true);

    // The grid scrolls when the window cannot show it whole (large text on
    // a small screen); the legend and the buttons stay in view.
    auto* scroll = named(new GridScrollArea(this), "scrFacts");
    scroll->setAccessibleName(tr("Fact Chart"));
    scroll->setWidget(grdFacts);
    auto* right = new QVBoxLayout;
    right->addWidget(scroll, 1);
    right->addWidget(lblLegend);
    right->addWidget(lblOutside);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdProgress);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdExport);
    buttons->addWidget(cmdClose);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lstPupils);
    layout->addLayout(right);

    connect(lstPupils, &QListWidget::currentRowChanged, this, [this] { showCurrent(); });
    connect(cmdProgress, &QPushButton::clicked, this, &frmFactChart::cmdProgress_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmFactChart::cmdPrint_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmFactChart::cmdExport_Click);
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
    const auto summary = m_ctx.store.answers().recent(pupils);
    if (!summary)
        return std::nullopt;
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
