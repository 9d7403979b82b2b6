#pragma once

#include "core/facts/FactChart.h"

#include <QScrollArea>
#include <QWidget>

// The 12 by 12 grid of one chart, each cell shaded by its colour with the
// share of right answers and the median seconds. A screen reader finds a
// table of 144 named cells. The grid takes the keyboard: the arrow keys
// (Home, End, Page Up and Page Down too) move from fact to fact, and the
// fact with the keyboard is framed and is what a screen reader reads.
class FactGrid : public QWidget {
    Q_OBJECT
public:
    explicit FactGrid(QWidget* parent = nullptr);
    void setChart(const FactChart& chart);
    const FactChart& chart() const { return m_chart; }
    QSize sizeHint() const override;
    // Where a cell is drawn, and what a screen reader says of it: "3 times
    // 7: 91 percent right, median 2.5 seconds, green".
    QRect cellRect(int first, int second) const;
    static QString spoken(int first, int second, const FactCell& cell);
    // The fact with the keyboard: its row (the first factor) and column.
    int currentFirst() const { return m_first; }
    int currentSecond() const { return m_second; }
    void setCurrent(int first, int second);

signals:
    // The fact with the keyboard moved to this part of the grid.
    void currentMoved(const QRect& cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Tells a screen reader which fact has the keyboard.
    void sayCurrent();

    FactChart m_chart;
    int m_cellWidth;
    int m_cellHeight;
    int m_header;
    int m_first = 1;
    int m_second = 1;
};

// The grid's frame: the whole grid when it fits, scroll bars when it does
// not.
class GridScrollArea : public QScrollArea {
    Q_OBJECT
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
