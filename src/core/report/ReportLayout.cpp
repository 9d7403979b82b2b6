#include "core/report/ReportLayout.h"

#include <utility>

#include "core/common/Formats.h"
#include "core/common/NumberReading.h"

#include <cmath>
#include <limits>

QString PrintItem::numberText(double value) {
    QString digits = QString::number(std::fabs(value), 'g', 15);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + QLatin1Char(' ');
}

QList<PrintLine> wrappedText(const QString& text, int columns) {
    QList<PrintLine> out;
    QString line;
    for (QString word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        while (word.size() > columns) {
            if (!line.isEmpty())
                out << PrintLine{PrintItem::textItem(std::exchange(line, QString()))};
            out << PrintLine{PrintItem::textItem(word.left(columns))};
            word = word.mid(columns);
        }
        if (!line.isEmpty() && line.size() + 1 + word.size() > columns)
            out << PrintLine{PrintItem::textItem(std::exchange(line, QString()))};
        line += line.isEmpty() ? word : QLatin1Char(' ') + word;
    }
    if (!line.isEmpty())
        out << PrintLine{PrintItem::textItem(line)};
    return out;
}

namespace report {
namespace {

constexpr int largestLevel = std::numeric_limits<std::int16_t>::max();

// A stored level as a whole number, halves to even; a level too large is the
// largest one, and text that is not a number is 0.
int wholeLevel(const QString& stored) {
    const double value = RecordFigures::number(stored);
    if (value >= largestLevel)
        return largestLevel;
    if (value <= -largestLevel)
        return -largestLevel;
    return static_cast<int>(std::nearbyint(value));
}

PrintLine textLine(std::initializer_list<PrintItem> items) {
    return PrintLine(items);
}

PrintLine heading() {
    using I = PrintItem;
    return {I::textItem("    Name"),
            I::tab(27),
            I::textItem("Level"),
            I::tab(34),
            I::textItem("Overall Correct"),
            I::tab(51),
            I::textItem("Overall Attempted"),
            I::tab(71),
            I::textItem("Overall %"),
            I::tab(83),
            I::textItem("Secs/Prob"),
            I::tab(94),
            I::textItem("Last Correct"),
            I::tab(110),
            I::textItem("Last Attempted"),
            I::tab(128),
            I::textItem("Last %")};
}

// The record has figures to print: some quiz time was recorded.
bool hasResults(const std::optional<RecordFigures>& r) {
    return r && !r->totalCorrect.isEmpty() && r->totalTime != QLatin1String("0");
}

void appendPercent(PrintLine& line, std::optional<int> figure, int column, int naColumn) {
    using I = PrintItem;
    if (!figure) {
        line << I::tab(naColumn) << I::textItem("NA");
        return;
    }
    line << I::tab(column) << I::number(*figure) << I::textItem(" %");
}

PrintLine pupilLine(const QString& name, const RecordFigures& r, bool full) {
    using I = PrintItem;
    PrintLine line{I::textItem("    " + name), I::tab(29), I::textItem(r.level)};
    const auto na = [&](int column) { line << I::tab(column) << I::textItem("NA"); };
    if (!full) {
        for (int column : {41, 58, 74, 87, 99, 116, 129})
            na(column);
        return line;
    }
    line << I::tab(41) << I::textItem(r.totalCorrect) << I::tab(58)
         << I::textItem(r.totalAttempted);
    appendPercent(line, r.overallPercent(), 72, 74);
    if (const std::optional<double> secs = r.lastSecondsPerAnswer())
        line << I::tab(86) << I::textItem(figures::fixedNoZero(*secs));
    else
        na(87);
    line << I::tab(99) << I::textItem(r.lastCorrect) << I::tab(116) << I::textItem(r.lastAttempted);
    appendPercent(line, r.lastPercent(), 127, 129);
    return line;
}

PrintLine barLine(const QString& name, int stars) {
    using I = PrintItem;
    return {I::textItem("    " + name), I::tab(25),
            I::textItem(QString(std::max(stars, 0), QLatin1Char('*')))};
}

PrintLine chartHeading(const QString& title) {
    using I = PrintItem;
    return {I::boldOn(), I::tab(7), I::textItem(title), I::boldOff()};
}

} // namespace

int levelScale(int highestLevel) {
    if (highestLevel <= 0)
        return 0;
    return static_cast<int>(std::nearbyint(100.0 / highestLevel));
}

std::optional<QList<PrintDocument>> build(const QList<Pupil>& pupils, bool graph,
                                          const RecordReader& read,
                                          const std::function<void(int)>& onRow) {
    QList<PrintDocument> documents;
    PrintDocument current;
    const auto endDocument = [&] {
        if (!current.lines.isEmpty())
            documents.append(current);
        current = {};
    };

    QList<RecordFigures> records;
    records.reserve(pupils.size());
    current.lines << PrintLine() << PrintLine() << textLine({PrintItem::fontSize(7)}) + heading();
    for (int i = 0; i < pupils.size(); ++i) {
        if (onRow)
            onRow(i);
        const std::optional<RecordFigures> record = read(pupils[i].name);
        if (!record)
            return std::nullopt;
        records.append(*record);
        current.lines << pupilLine(pupils[i].name, *record,
                                   pupils[i].selected && hasResults(record));
    }
    if (pupils.size() > 15)
        endDocument();

    if (graph) {
        current.lines << PrintLine() << PrintLine() << chartHeading("Levels");
        int highest = 0;
        for (const RecordFigures& r : records) {
            if (RecordFigures::number(r.level) > highest)
                highest = wholeLevel(r.level);
        }
        const int scale = levelScale(highest);
        for (int i = 0; i < pupils.size(); ++i)
            current.lines << barLine(pupils[i].name, scale * wholeLevel(records[i].level));
        if (pupils.size() > 30)
            endDocument();

        current.lines << PrintLine() << PrintLine() << chartHeading("Percentages");
        for (int i = 0; i < pupils.size(); ++i) {
            const int percent = std::clamp(records[i].overallPercent().value_or(0), 0, 100);
            current.lines << barLine(pupils[i].name, percent);
        }
    }
    endDocument();
    return documents;
}

QStringList render(const PrintDocument& document) {
    QStringList out;
    QString line;
    int column = 1; // the print position; blanks are written when text follows
    const auto write = [&](const QString& text) {
        if (text.isEmpty())
            return;
        while (line.size() < column - 1)
            line.append(QLatin1Char(' '));
        line += text;
        column = int(line.size()) + 1;
    };
    for (const PrintLine& items : document.lines) {
        line.clear();
        column = 1;
        for (const PrintItem& item : items) {
            switch (item.kind) {
            case PrintItem::Kind::Text:
                write(item.text);
                break;
            case PrintItem::Kind::Number:
                write(PrintItem::numberText(item.figure));
                break;
            case PrintItem::Kind::Tab:
                if (column > item.column) {
                    out.append(line);
                    line.clear();
                }
                column = item.column;
                break;
            case PrintItem::Kind::BoldOn:
            case PrintItem::Kind::BoldOff:
            case PrintItem::Kind::FontSize:
            case PrintItem::Kind::Fill:
                break;
            case PrintItem::Kind::PageBreak:
                line += QLatin1Char('\f');
                break;
            }
        }
        out.append(line);
    }
    return out;
}

} // namespace report
