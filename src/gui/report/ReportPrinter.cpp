#include "gui/report/ReportPrinter.h"

#include <QColor>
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

bool ReportPrinter::print(const QList<PrintDocument>& documents) {
    m_files.clear();
    const bool toPdf = m_printer.outputFormat() == QPrinter::PdfFormat;
    const QString chosen = m_printer.outputFileName();
    int next = 1;
    for (const PrintDocument& document : documents) {
        if (toPdf && !chosen.isEmpty()) {
            QString file = documentFile(chosen, next++);
            while (next > 2 && QFileInfo::exists(file))
                file = documentFile(chosen, next++);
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

bool ReportPrinter::printDocument(const PrintDocument& document) {
    QPainter painter;
    if (!painter.begin(&m_printer)) {
        m_lastError =
            m_printer.outputFileName().isEmpty()
                ? QStringLiteral("The printer %1 could not be started.")
                      .arg(m_printer.printerName())
                : QStringLiteral("%1 could not be written.").arg(m_printer.outputFileName());
        return false;
    }
    QFont font = painter.font(); // the printer's default typeface
    if (m_points > 0)
        font.setPointSizeF(m_points);
    font.setBold(false);
    const QRectF page = m_printer.pageLayout().paintRectPixels(m_printer.resolution());
    const QRectF area(0, 0, page.width(), page.height());

    double y = 0;
    double x = 0;
    QFontMetricsF metrics(font, &m_printer);
    double columnWidth = 0; // of the regular weight, so that bold text keeps the columns
    const auto applyFont = [&] {
        painter.setFont(font);
        metrics = QFontMetricsF(font, &m_printer);
        QFont regular = font;
        regular.setBold(false);
        columnWidth = QFontMetricsF(regular, &m_printer).averageCharWidth();
    };
    applyFont();
    const auto newLine = [&] {
        y += metrics.lineSpacing();
        x = 0;
    };
    const auto ensureRoom = [&] {
        if (y + metrics.lineSpacing() > area.height() && y > 0) {
            m_printer.newPage();
            y = 0;
        }
    };
    const auto draw = [&](const QString& text) {
        ensureRoom();
        painter.drawText(QPointF(x, y + metrics.ascent()), text);
        x += metrics.horizontalAdvance(text);
    };

    for (const PrintLine& line : document.lines) {
        for (const PrintItem& item : line) {
            switch (item.kind) {
            case PrintItem::Kind::Text:
                draw(item.text);
                break;
            case PrintItem::Kind::Number:
                draw(PrintItem::numberText(item.value));
                break;
            case PrintItem::Kind::Tab: {
                const double column = (item.column - 1) * columnWidth;
                if (x > column + 0.5)
                    newLine();
                x = column;
                break;
            }
            case PrintItem::Kind::BoldOn:
            case PrintItem::Kind::BoldOff:
                font.setBold(item.kind == PrintItem::Kind::BoldOn);
                applyFont();
                break;
            case PrintItem::Kind::FontSize:
                m_points = item.value;
                font.setPointSizeF(m_points);
                applyFont();
                break;
            case PrintItem::Kind::Fill:
                ensureRoom();
                painter.fillRect(
                    QRectF(x, y, item.column * columnWidth, metrics.lineSpacing()),
                    QColor::fromRgba(QRgb(item.value)));
                break;
            case PrintItem::Kind::PageBreak:
                m_printer.newPage();
                y = 0;
                x = 0;
                break;
            }
        }
        ensureRoom();
        newLine();
    }
    if (!painter.end() || m_printer.printerState() == QPrinter::Error) {
        m_lastError = QStringLiteral("The report could not be printed to %1.")
                          .arg(m_printer.outputFileName().isEmpty() ? m_printer.printerName()
                                                                    : m_printer.outputFileName());
        return false;
    }
    return true;
}
