#include "gui/report/ReportPrinter.h"

#include "core/common/FileError.h"
#include "gui/ui/WindowServices.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

QString ReportPrinter::documentFile(const QString& chosen, int n) {
    if (n <= 1)
        return chosen;
    const QFileInfo info(chosen);
    const QString base = info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
                             ? chosen.left(chosen.size() - 4)
                             : chosen;
    return base + QStringLiteral("-%1.pdf").arg(n);
}

QString ReportPrinter::cannotPrint(const QString& file, const QString& reason) {
    return QCoreApplication::translate("ReportPrinter", "The report could not be printed to %1: %2")
        .arg(file, reason);
}

QString ReportPrinter::filesWrittenMessage() const {
    if (m_files.size() < 2)
        return {};
    return QCoreApplication::translate("ReportPrinter", "Printed to %n files:\n\n%1", nullptr,
                                       int(m_files.size()))
        .arg(m_files.join(QLatin1Char('\n')));
}

ReportPrinter::ReplaceQuestion ReportPrinter::askUser(WindowServices& services, QWidget* parent) {
    return [&services, parent](const QStringList& existing) {
        return services.ask(parent, QCoreApplication::translate(
                                        "ReportPrinter",
                                        "This print needs these files too, and they are there "
                                        "already:\n\n%1\n\nReplace them?")
                                        .arg(existing.join(QLatin1Char('\n'))));
    };
}

bool ReportPrinter::print(const QList<PrintDocument>& documents, const ReplaceQuestion& replace) {
    m_files.clear();
    m_lastError.clear();
    const bool toPdf = m_printer.outputFormat() == QPrinter::PdfFormat;
    const QString chosen = m_printer.outputFileName();
    if (!toPdf || chosen.isEmpty()) {
        for (const PrintDocument& document : documents) {
            if (!printDocument(document))
                return false;
        }
        return true;
    }
    // The extra files: never through a link, and replaced only when the
    // user says so.
    QStringList existing;
    for (int n = 2; n <= documents.size(); ++n) {
        const QString file = documentFile(chosen, n);
        const QFileInfo info(file);
        if (info.isSymLink() || (info.exists() && !info.isFile())) {
            m_lastError =
                QCoreApplication::translate(
                    "ReportPrinter",
                    "%1 is a link or not a regular file, so Zorvane does not print to it.")
                    .arg(file);
            return false;
        }
        if (info.exists())
            existing << file;
    }
    if (!existing.isEmpty() && (!replace || !replace(existing)))
        return false;
    // Every document is written whole beside its file first: an old file is
    // replaced only once every new one is there, so that a failure (a full
    // disk) never leaves new files beside old ones.
    QStringList parts;
    const auto dropParts = [&] {
        for (const QString& part : std::as_const(parts))
            QFile::remove(part);
    };
    for (int n = 1; n <= documents.size(); ++n) {
        const QString file = documentFile(chosen, n);
        const QString part = file + QStringLiteral(".part");
        const bool ok = printToPart(documents.at(n - 1), file, part);
        m_printer.setOutputFileName(chosen);
        if (!ok) {
            dropParts();
            return false;
        }
        parts << part;
    }
    for (int n = 1; n <= parts.size(); ++n) {
        const QString file = documentFile(chosen, n);
        if (std::rename(QFile::encodeName(parts.at(n - 1)).constData(),
                        QFile::encodeName(file).constData()) != 0) {
            m_lastError = cannotPrint(file, file_error::systemReason(errno));
            parts = parts.mid(n - 1);
            dropParts();
            return false;
        }
        m_files.append(file);
    }
    int error = 0;
    if (!file_error::syncFolder(QFileInfo(chosen).absolutePath(), &error)) {
        m_lastError = cannotPrint(chosen, file_error::systemReason(error));
        return false;
    }
    return true;
}

bool ReportPrinter::printToPart(const PrintDocument& document, const QString& file,
                                const QString& part) {
    QFile::remove(part);
    m_printer.setOutputFileName(part);
    const bool printed = printDocument(document);
    // Qt says nothing of a write that failed (a full disk): a PDF that is
    // whole ends with its trailer.
    QFile written(part);
    QByteArray tail;
    if (written.open(QIODevice::ReadOnly) && written.size() > 0) {
        written.seek(std::max<qint64>(0, written.size() - 32));
        tail = written.readAll();
    }
    written.close();
    if (!printed && !QFileInfo::exists(part)) {
        // Not even begun (a folder that is not there): the file is named.
        m_lastError.replace(part, file);
        return false;
    }
    int error = 0;
    if (printed && tail.contains("%%EOF") && file_error::syncFile(part, &error))
        return true;
    // The reason, while what was written still fills the disk.
    QString reason;
    const QStorageInfo disk(QFileInfo(file).absolutePath());
    if (error != 0)
        reason = file_error::systemReason(error);
    else if (disk.isValid() && disk.bytesAvailable() == 0)
        reason = file_error::systemReason(ENOSPC);
    else
        reason =
            QCoreApplication::translate("ReportPrinter", "the file could not be written whole");
    QFile::remove(part);
    m_lastError = cannotPrint(file, reason);
    return false;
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
