#include "core/facts/FactChart.h"

#include "core/common/CsvField.h"

#include "core/common/Formats.h"
#include "core/learning/FactRules.h"
#include "core/report/ReportLayout.h"

#include <QCoreApplication>

#include <algorithm>

FactColour factColour(const FactCell& cell) {
    if (cell.asked <= 0)
        return FactColour::None;
    if (fact_rule::automatic(cell.asked, cell.right, cell.medianMs))
        return FactColour::Automatic;
    if (fact_rule::known(cell.asked, cell.right, cell.medianMs))
        return FactColour::Green;
    const double share = double(cell.right) / double(cell.asked);
    return share < 0.6 ? FactColour::Red : FactColour::Amber;
}

quint32 fillColour(FactColour colour) {
    switch (colour) {
    case FactColour::Red:
        return 0xFFF49A9A;
    case FactColour::Amber:
        return 0xFFF8D27A;
    case FactColour::Green:
        return 0xFF9CDB9C;
    case FactColour::Automatic:
        return 0xFF7FC8E8;
    case FactColour::None:
        break;
    }
    return 0xFFFFFFFF;
}

QString factMark(FactColour colour) {
    switch (colour) {
    case FactColour::Red:
        return QStringLiteral("R");
    case FactColour::Amber:
        return QStringLiteral("A");
    case FactColour::Green:
        return QStringLiteral("G");
    case FactColour::Automatic:
        return QStringLiteral("B");
    case FactColour::None:
        break;
    }
    return {};
}

QString factLegend() {
    return QCoreApplication::translate(
        "FactChart", "Each pupil's last 10 answers to a fact count. R, red: below 60 % right. G, "
                     "green: from 90 % right with a median of at most 5 s. B, blue: automatic, "
                     "at least 9 of the last 10 right with a median of at most 3 s. A, amber: "
                     "in between. Blank: no answers yet.");
}

FactChart FactChart::fromSummary(const QList<FactAnswers>& facts) {
    FactChart chart;
    QList<qint64> times[Size][Size];
    for (const FactAnswers& f : facts) {
        chart.m_answers += f.asked;
        if (f.first < 1 || f.first > Size || f.second < 1 || f.second > Size) {
            chart.m_outside += f.asked;
            continue;
        }
        FactCell& c = chart.m_cells[f.first - 1][f.second - 1];
        c.asked += f.asked;
        c.right += f.right;
        if (!c.lastAsked.isValid() || f.lastAsked > c.lastAsked)
            c.lastAsked = f.lastAsked;
        times[f.first - 1][f.second - 1] += f.ms;
    }
    for (int a = 0; a < Size; ++a) {
        for (int b = 0; b < Size; ++b)
            chart.m_cells[a][b].medianMs = medianOf(times[a][b]);
    }
    return chart;
}

int FactChart::known() const {
    int n = 0;
    for (const auto& row : m_cells) {
        for (const FactCell& c : row) {
            const FactColour colour = factColour(c);
            n += colour == FactColour::Green || colour == FactColour::Automatic ? 1 : 0;
        }
    }
    return n;
}

int FactChart::automatic() const {
    int n = 0;
    for (const auto& row : m_cells) {
        for (const FactCell& c : row)
            n += factColour(c) == FactColour::Automatic ? 1 : 0;
    }
    return n;
}

namespace {

QByteArray csvField(const QString& field) {
    // Quoted, a field stays one cell whatever separator the spreadsheet
    // reads: a comma, or a semicolon or tab (German and French settings),
    // so that nothing after a separator inside it becomes a cell that
    // starts a formula.
    return csv_field::quoted(csv_field::asText(field), QStringLiteral(",;\t\"\r\n")).toUtf8();
}

} // namespace

QByteArray factsCsv(const QList<FactAnswers>& perPupil) {
    QByteArray out("\xEF\xBB\xBF");
    out += "Pupil,First factor,Second factor,Asked,Right,Median seconds,Last asked\r\n";
    QList<FactAnswers> rows = perPupil;
    std::stable_sort(rows.begin(), rows.end(), [](const FactAnswers& a, const FactAnswers& b) {
        if (a.pupil != b.pupil)
            return QString::compare(a.pupil, b.pupil, Qt::CaseInsensitive) < 0;
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    for (const FactAnswers& f : rows) {
        const std::optional<qint64> median = medianOf(f.ms);
        QList<QByteArray> fields{
            csvField(f.pupil),
            QByteArray::number(f.first),
            QByteArray::number(f.second),
            QByteArray::number(f.asked),
            QByteArray::number(f.right),
            median ? QByteArray::number(double(*median) / 1000.0, 'f', 2) : QByteArray(),
            f.lastAsked.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8(),
        };
        out += fields.join(',');
        out += "\r\n";
    }
    return out;
}

QString shareText(const FactCell& cell) {
    if (cell.asked <= 0)
        return {};
    return QString::number(figures::percentageFigure(cell.right, cell.asked)) + QLatin1Char('%');
}

QString markedShareText(const FactCell& cell) {
    const QString share = shareText(cell);
    return share.isEmpty() ? share : factMark(factColour(cell)) + QLatin1Char(' ') + share;
}

QString secondsText(const FactCell& cell) {
    if (!cell.medianMs)
        return {};
    return QString::number(double(*cell.medianMs) / 1000.0, 'f', 1) + QStringLiteral(" s");
}

PrintDocument chartsDocument(const QList<QPair<QString, FactChart>>& charts) {
    using I = PrintItem;
    constexpr int firstColumn = 7;
    constexpr int width = 8;
    PrintDocument doc;
    for (qsizetype n = 0; n < charts.size(); ++n) {
        const auto& [title, chart] = charts[n];
        PrintLine head;
        if (n > 0)
            head << I::pageBreak();
        head << I::fontSize(9) << I::boldOn() << I::textItem(title) << I::boldOff();
        doc.lines << head << PrintLine();
        PrintLine columns{I::boldOn()};
        for (int b = 1; b <= FactChart::Size; ++b)
            columns << I::tab(firstColumn + (b - 1) * width)
                    << I::textItem(QStringLiteral("\u00D7 %1").arg(b));
        columns << I::boldOff();
        doc.lines << columns;
        for (int a = 1; a <= FactChart::Size; ++a) {
            PrintLine shares{I::boldOn(), I::textItem(QStringLiteral("%1 \u00D7").arg(a)),
                             I::boldOff()};
            PrintLine seconds;
            for (int b = 1; b <= FactChart::Size; ++b) {
                const FactCell& c = chart.cell(a, b);
                const quint32 rgb = fillColour(factColour(c));
                const int column = firstColumn + (b - 1) * width;
                shares << I::tab(column) << I::fill(rgb, width - 1)
                       << I::textItem(markedShareText(c));
                seconds << I::tab(column) << I::fill(rgb, width - 1) << I::textItem(secondsText(c));
            }
            doc.lines << shares << seconds;
        }
        // The legend within the grid's width, so within the page.
        doc.lines << PrintLine()
                  << wrappedText(factLegend(), firstColumn + FactChart::Size * width);
        if (chart.outside() > 0)
            doc.lines << PrintLine{I::textItem(QCoreApplication::translate(
                "FactChart", "%n answer(s) lie outside the grid.", nullptr, chart.outside()))};
    }
    return doc;
}
