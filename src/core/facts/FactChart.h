#pragma once

#include "core/common/Median.h"
#include "core/learning/Answer.h"
#include "core/learning/FactRules.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include <array>
#include <optional>

// What one fact of the grid, first factor times second factor, adds up to.
struct FactCell {
    int asked = 0;
    int right = 0;
    std::optional<qint64> medianMs; // none when never asked
    QDateTime lastAsked;
};

// How a cell is coloured: never asked, mostly wrong, on its way, known,
// known so well that it comes without counting.
enum class FactColour { None, Red, Amber, Green, Automatic };

// Red while fewer than 60 % of the answers are right; green from 90 % right
// with a median of at most 5 seconds; amber in between. Automatic: green,
// with at least 9 of the last 10 right and a median of at most 3 seconds.
FactColour factColour(const FactCell& cell);
// Its shade as 0xAARRGGBB.
quint32 fillColour(FactColour colour);
// The letter that tells the colour without it (a black-and-white printer,
// a reader who does not see red from green): "R", "A", "G", "B" (blue,
// automatic), or nothing.
QString factMark(FactColour colour);
// The colour rule in words, for the chart on screen and on paper.
QString factLegend();

// The facts 1 x 1 to 12 x 12 for one pupil or the whole class; answers with
// a factor outside 1 to 12 are counted apart.
class FactChart {
public:
    static constexpr int Size = fact_grid::Size;

    static FactChart fromSummary(const QList<FactAnswers>& facts);

    const FactCell& cell(int first, int second) const { return m_cells[first - 1][second - 1]; }
    int outside() const { return m_outside; }
    int answers() const { return m_answers; }
    // How many cells are green or automatic, and how many automatic.
    int known() const;
    int automatic() const;

private:
    std::array<std::array<FactCell, Size>, Size> m_cells{};
    int m_outside = 0;
    int m_answers = 0;
};

// One row per pupil and fact: pupil, factors, asked, right, median seconds,
// last asked. UTF-8 with a byte-order mark and CR LF line ends, fields with
// commas, quotes or line breaks quoted, so that spreadsheets open it right.
QByteArray factsCsv(const QList<FactAnswers>& perPupil);

struct PrintDocument;

// The charts for printing, one page each: a title, the grid of cells with
// the share of right answers (after the colour's letter) and the median
// seconds, shaded by their colour, the legend, and how many answers lie
// outside the grid.
PrintDocument chartsDocument(const QList<QPair<QString, FactChart>>& charts);

// The text of a cell: "80%" and "2.1 s", or nothing when never asked.
QString shareText(const FactCell& cell);
// The share with the colour's letter before it: "A 80%".
QString markedShareText(const FactCell& cell);
QString secondsText(const FactCell& cell);
