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
    QString text;      // Text
    double figure = 0; // Number
    double points = 0; // FontSize
    quint32 rgba = 0;  // Fill: the colour 0xAARRGGBB
    int column = 1;    // Tab: the character column, from 1
    int width = 0;     // Fill: how many columns

    static PrintItem textItem(const QString& text) {
        PrintItem i;
        i.text = text;
        return i;
    }
    static PrintItem number(double value) {
        PrintItem i = of(Kind::Number);
        i.figure = value;
        return i;
    }
    static PrintItem tab(int column) {
        PrintItem i = of(Kind::Tab);
        i.column = column;
        return i;
    }
    static PrintItem boldOn() { return of(Kind::BoldOn); }
    static PrintItem boldOff() { return of(Kind::BoldOff); }
    static PrintItem fontSize(double points) {
        PrintItem i = of(Kind::FontSize);
        i.points = points;
        return i;
    }
    // Shades `columns` columns of the line from the print position; the
    // position does not move.
    static PrintItem fill(quint32 rgba, int columns) {
        PrintItem i = of(Kind::Fill);
        i.rgba = rgba;
        i.width = columns;
        return i;
    }
    static PrintItem pageBreak() { return of(Kind::PageBreak); }

    // How a number item prints: the place of a minus sign, the shortest
    // decimal form, a blank.
    static QString numberText(double value);

private:
    static PrintItem of(Kind kind) {
        PrintItem i;
        i.kind = kind;
        return i;
    }
};

using PrintLine = QList<PrintItem>;

// One print job: lines printed one after the other, pages following on.
struct PrintDocument {
    QList<PrintLine> lines;
};

// A text as lines of at most `columns` characters, broken between words (a
// word longer than a line is broken inside): a paragraph that stays within
// the page's margins.
QList<PrintLine> wrappedText(const QString& text, int columns);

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
