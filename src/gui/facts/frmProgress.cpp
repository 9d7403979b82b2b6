#include "gui/facts/frmProgress.h"

#include "core/facts/FactChart.h"
#include "gui/report/ReportPrinter.h"
#include "gui/ui/Languages.h"
#include "gui/ui/WidgetLook.h"
#include "gui/ui/WindowServices.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int Total = FactChart::Size * FactChart::Size;

QString weekText(const QDate& week) {
    return languages::numbers().toString(week, QLocale::ShortFormat);
}

QString count(double value) {
    return progressFigure(value, languages::numbers());
}

} // namespace

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Progress chart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ProgressChart::setPoints(const QList<ProgressPoint>& points) {
    m_points = points;
    setAccessibleDescription(frmProgress::summary(points));
    update();
}

QSize ProgressChart::sizeHint() const {
    const QFontMetrics m(font());
    return {m.averageCharWidth() * 70, m.lineSpacing() * 16};
}

QSize ProgressChart::minimumSizeHint() const {
    const QFontMetrics m(font());
    return {m.averageCharWidth() * 36, m.lineSpacing() * 9};
}

QRectF ProgressChart::plotArea() const {
    const QFontMetrics m(font());
    const double left = m.horizontalAdvance(QStringLiteral("144")) + m.averageCharWidth() * 2;
    const double bottom = m.lineSpacing() * 1.6;
    const double top = m.lineSpacing() * 0.6;
    const double right = m.averageCharWidth() * 2;
    return QRectF(left, top, width() - left - right, height() - top - bottom);
}

QPointF ProgressChart::pointAt(qsizetype week, double count) const {
    const QRectF area = plotArea();
    const qsizetype weeks = std::max<qsizetype>(m_points.size() - 1, 1);
    const double x = m_points.size() <= 1 ? area.center().x()
                                          : area.left() + area.width() * double(week) / weeks;
    const double y = area.bottom() - area.height() * std::clamp(count, 0.0, double(Total)) / Total;
    return {x, y};
}

void ProgressChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The page of the chart keeps its own light colours on a dark desktop.
    p.fillRect(rect(), Qt::white);
    const QRectF area = plotArea();
    const QFontMetrics m(font());
    p.setPen(QColor(0x40, 0x40, 0x40));
    for (int count = 0; count <= Total; count += 36) {
        const double y = pointAt(0, count).y();
        p.setPen(QColor(0xD0, 0xD0, 0xD0));
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, y - m.lineSpacing() / 2.0, area.left() - m.averageCharWidth(),
                          m.lineSpacing()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(count));
    }
    p.drawLine(area.bottomLeft(), area.bottomRight());
    p.drawLine(area.bottomLeft(), area.topLeft());
    if (m_points.isEmpty()) {
        p.drawText(area, Qt::AlignCenter, tr("No answers yet."));
        return;
    }
    // Week labels, as many as fit without overlapping: each centred under
    // its week, but never past the plot's left edge (where the counts
    // stand) nor the widget's right one.
    const int labelWidth =
        m.horizontalAdvance(weekText(m_points.first().week)) + m.averageCharWidth() * 2;
    double free = area.left();
    for (qsizetype w = 0; w < m_points.size(); ++w) {
        const double x = std::clamp(pointAt(w, 0).x() - labelWidth / 2.0, area.left(),
                                    std::max(area.left(), double(width() - labelWidth)));
        if (x < free)
            continue;
        p.drawText(QRectF(x, area.bottom() + 2, labelWidth, m.lineSpacing()),
                   Qt::AlignHCenter | Qt::AlignTop, weekText(m_points[w].week));
        free = x + labelWidth;
    }
    const auto line = [&](auto value, QColor colour, Qt::PenStyle style) {
        QPainterPath path;
        for (qsizetype w = 0; w < m_points.size(); ++w) {
            const QPointF at = pointAt(w, value(m_points[w]));
            if (w == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        p.setPen(QPen(colour, std::max(2.0, m.lineSpacing() / 6.0), style));
        p.drawPath(path);
        p.setBrush(colour);
        for (qsizetype w = 0; w < m_points.size(); ++w)
            p.drawEllipse(pointAt(w, value(m_points[w])), 3, 3);
        p.setBrush(Qt::NoBrush);
    };
    // Told apart by their dashes as well as their colours.
    line([](const ProgressPoint& pt) { return pt.known; }, QColor(0x1E, 0x7B, 0x1E), Qt::SolidLine);
    line([](const ProgressPoint& pt) { return pt.automatic; }, QColor(0x1F, 0x5F, 0xA8),
         Qt::DashLine);
}

QString frmProgress::summary(const QList<ProgressPoint>& points) {
    if (points.isEmpty())
        return tr("No answers yet.");
    return tr("From the week of %1 to the week of %2: known facts from %3 to %4, automatic facts "
              "from %5 to %6, out of %7.")
        .arg(weekText(points.first().week), weekText(points.last().week),
             count(points.first().known), count(points.last().known),
             count(points.first().automatic), count(points.last().automatic))
        .arg(Total);
}

frmProgress::frmProgress(AppContext context, const QString& title,
                         const QList<ProgressPoint>& points, QWidget* owner)
    : QDialog(owner), m_ctx(context), m_title(title), m_points(points) {
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(title);

    lblSummary =
        named(new QLabel(languages::keepFiguresTogether(summary(points)), this), "lblSummary");
    lblSummary->setWordWrap(true);
    chtProgress = named(new ProgressChart(this), "chtProgress");
    chtProgress->setPoints(points);
    lblLegend =
        named(new QLabel(languages::keepFiguresTogether(
                             tr("Solid green line: known facts. Dashed blue line: "
                                "automatic facts (at least 9 of the last 10 right within 3 s).")),
                         this),
              "lblLegend");
    lblLegend->setWordWrap(true);

    grdWeeks = named(new QTableWidget(int(points.size()), 3, this), "grdWeeks");
    grdWeeks->setAccessibleName(tr("Known and automatic facts by week"));
    grdWeeks->setHorizontalHeaderLabels({tr("Week of"), tr("Known"), tr("Automatic")});
    grdWeeks->verticalHeader()->hide();
    grdWeeks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdWeeks->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The arrow keys go from row to row; Tab leaves the table.
    grdWeeks->setTabKeyNavigation(false);
    // The latest week first: the one a teacher looks for.
    for (qsizetype i = 0; i < points.size(); ++i) {
        const ProgressPoint& pt = points[points.size() - 1 - i];
        const QStringList cells{weekText(pt.week), count(pt.known), count(pt.automatic)};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            grdWeeks->setItem(int(i), c, item);
        }
    }
    grdWeeks->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdWeeks->horizontalHeader()->setStretchLastSection(true);

    cmdPrint = named(new QPushButton(tr("&Print..."), this), "cmdPrint");
    cmdPrint->setEnabled(!points.isEmpty());
    cmdClose = named(new QPushButton(tr("Close"), this), "cmdClose");
    cmdClose->setDefault(true);
    connect(cmdPrint, &QPushButton::clicked, this, &frmProgress::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* figures = new QHBoxLayout;
    figures->addWidget(chtProgress, 3);
    figures->addWidget(grdWeeks, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addLayout(figures, 1);
    layout->addWidget(lblLegend);
    layout->addLayout(buttons);
    grdWeeks->setFocus();
}

void frmProgress::cmdPrint_Click() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_title);
    if (!m_ctx.services.choosePrinter(printer, this, tr("Print Progress")))
        return;
    ReportPrinter printing(printer);
    if (!printing.print({progressDocument(m_title, m_points)},
                        ReportPrinter::askUser(m_ctx.services, this))) {
        if (!printing.lastError().isEmpty())
            m_ctx.services.reportFailure(this, tr("The progress could not be printed."),
                                         printing.lastError());
    }
}
