#include "gui/report/ReportPrinter.h"

#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

QString ReportPrinter::documentFile(const QString& chosen, int n) {
    if (n <= 1)
        return chosen;
    const QFileInfo info(chosen);
    const QString base = info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
                             ? chosen.left(chosen.size() - 4)
                             : chosen;
    return base + QStringLiteral("-%1.pdf").arg(n);
}

QString ReportPrinter::filesWrittenMessage() const {
    if (m_files.size() < 2)
        return {};
    return QCoreApplication::translate("ReportPrinter", "Printed to %n files:\n\n%1", nullptr,
                                       int(m_files.size()))
        .arg(m_files.join(QLatin1Char('\n')));
}

bool ReportPrinter::print(const QList<PrintDocument>& documents) {
    m_files.clear();
    const bool toPdf = m_printer.outputFormat() == QPrinter::PdfFormat;
    const QString chosen = m_printer.outputFileName();
    int next = 1;
    for (const PrintDocument& document : documents) {
        if (toPdf && !chosen.isEmpty()) {
            const QString file = documentFile(chosen, next++);
            m_printer.setOutputFileName(file);
            m_files.append(file);
        }
        const bool ok = printDocument(document);
        if (toPdf)
            m_printer.setOutputFileName(chosen);
        if (!ok)
            return false;
    }
    return true;
}

namespace {

// Draws one document's items line by line on a started painter, turning
// character columns into the width of the regular weight's average
// character, so that bold text keeps the columns.
class DocumentPainter {
public:
    DocumentPainter(QPainter& painter, QPrinter& printer, QFont font, double& points)
        : m_painter(painter), m_printer(printer), m_font(std::move(font)), m_points(points),
          m_metrics(m_font, &printer) {
        const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
        m_height = page.height();
        applyFont();
    }

    void paint(const PrintItem& item) {
        switch (item.kind) {
        case PrintItem::Kind::Text:
            draw(item.text);
            break;
        case PrintItem::Kind::Number:
            draw(PrintItem::numberText(item.figure));
            break;
        case PrintItem::Kind::Tab:
            tab(item.column);
            break;
        case PrintItem::Kind::BoldOn:
        case PrintItem::Kind::BoldOff:
            m_font.setBold(item.kind == PrintItem::Kind::BoldOn);
            applyFont();
            break;
        case PrintItem::Kind::FontSize:
            m_points = item.points;
            m_font.setPointSizeF(m_points);
            applyFont();
            break;
        case PrintItem::Kind::Fill:
            ensureRoom();
            m_painter.fillRect(
                QRectF(m_x, m_y, item.width * m_columnWidth, m_metrics.lineSpacing()),
                QColor::fromRgba(QRgb(item.rgba)));
            break;
        case PrintItem::Kind::PageBreak:
            m_printer.newPage();
            m_y = 0;
            m_x = 0;
            break;
        }
    }

    void endLine() {
        ensureRoom();
        newLine();
    }

private:
    void applyFont() {
        m_painter.setFont(m_font);
        m_metrics = QFontMetricsF(m_font, &m_printer);
        QFont regular = m_font;
        regular.setBold(false);
        m_columnWidth = QFontMetricsF(regular, &m_printer).averageCharWidth();
    }
    void newLine() {
        m_y += m_metrics.lineSpacing();
        m_x = 0;
    }
    void ensureRoom() {
        if (m_y + m_metrics.lineSpacing() > m_height && m_y > 0) {
            m_printer.newPage();
            m_y = 0;
        }
    }
    void draw(const QString& text) {
        ensureRoom();
        m_painter.drawText(QPointF(m_x, m_y + m_metrics.ascent()), text);
        m_x += m_metrics.horizontalAdvance(text);
    }
    void tab(int column) {
        const double x = (column - 1) * m_columnWidth;
        if (m_x > x + 0.5)
            newLine();
        m_x = x;
    }

    QPainter& m_painter;
    QPrinter& m_printer;
    QFont m_font;
    double& m_points;
    QFontMetricsF m_metrics;
    double m_columnWidth = 0;
    double m_height = 0;
    double m_x = 0;
    double m_y = 0;
};

} // namespace

bool ReportPrinter::printDocument(const PrintDocument& document) {
    QPainter painter;
    if (!painter.begin(&m_printer)) {
        m_lastError = m_printer.outputFileName().isEmpty()
                          ? QCoreApplication::translate("ReportPrinter",
                                                        "The printer %1 could not be started.")
                                .arg(m_printer.printerName())
                          : QCoreApplication::translate("ReportPrinter", "%1 could not be written.")
                                .arg(m_printer.outputFileName());
        return false;
    }
    QFont font = painter.font(); // the printer's default typeface
    if (m_points > 0)
        font.setPointSizeF(m_points);
    font.setBold(false);

    DocumentPainter out(painter, m_printer, font, m_points);
    for (const PrintLine& line : document.lines) {
        for (const PrintItem& item : line)
            out.paint(item);
        out.endLine();
    }
    if (!painter.end() || m_printer.printerState() == QPrinter::Error) {
        m_lastError =
            QCoreApplication::translate("ReportPrinter", "The report could not be printed to %1.")
                .arg(m_printer.outputFileName().isEmpty() ? m_printer.printerName()
                                                          : m_printer.outputFileName());
        return false;
    }
    return true;
}
