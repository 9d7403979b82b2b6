#pragma once

#include "core/results/QuizRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What a printed line is made of: text, a number (printed with a blank
// before and after it), a tab to a character column, bold on and off, and a
// change of the font size.
struct PrintItem {
    enum class Kind { Text, Number, Tab, BoldOn, BoldOff, FontSize, Fill, PageBreak };
    Kind kind = Kind::Text;
    QString text;   // Text
    double value{}; // Number; the point size for FontSize; the RGB of Fill
    int column = 1; // Tab; the width in columns of Fill

    static PrintItem textItem(const QString& text) { return {Kind::Text, text, 0, 1}; }
    static PrintItem number(double value) { return {Kind::Number, {}, value, 1}; }
    static PrintItem tab(int column) { return {Kind::Tab, {}, 0, column}; }
    static PrintItem boldOn() { return {Kind::BoldOn, {}, 0, 1}; }
    static PrintItem boldOff() { return {Kind::BoldOff, {}, 0, 1}; }
    static PrintItem fontSize(double points) { return {Kind::FontSize, {}, points, 1}; }
    // Shades, in the colour 0xAARRGGBB, `columns` columns of the line from the print position; the
    // position does not move.
    static PrintItem fill(quint32 rgb, int columns) {
        return {Kind::Fill, {}, double(rgb), columns};
    }
    static PrintItem pageBreak() { return {Kind::PageBreak, {}, 0, 1}; }

    // How a number item prints: the place of a minus sign, the shortest
    // decimal form, a blank.
    static QString numberText(double value);
};

using PrintLine = QList<PrintItem>;

// One print job: lines printed one after the other, pages following on.
struct PrintDocument {
    QList<PrintLine> lines;
};

// The class report: a heading line and one line per pupil of the roster,
// then on request the levels and percentages charts of "*".
namespace report {

struct Pupil {
    QString name;
    bool selected = false;
};

// A pupil's record; nullopt when the store cannot be read.
using RecordReader = std::function<std::optional<RecordFigures>(const QString& name)>;

// Builds the documents; `onRow` is told of each row as it is reached. nullopt
// when a record cannot be read.
std::optional<QList<PrintDocument>> build(const QList<Pupil>& pupils, bool graph,
                                          const RecordReader& read,
                                          const std::function<void(int)>& onRow = {});

// The level scale of the charts: 100 over the highest level, halves to even;
// 0 when the highest level is 0.
int levelScale(int highestLevel);

// A document as plain text, one character a column, one string a line.
QStringList render(const PrintDocument& document);

} // namespace report
