#pragma once

#include "core/facts/FactChart.h"
#include "gui/ui/AppContext.h"

#include <QDialog>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// The 12 by 12 grid of one chart, each cell shaded by its colour with the
// share of right answers and the median seconds. A screen reader finds a
// table of 144 named cells.
class FactGrid : public QWidget {
    Q_OBJECT
public:
    explicit FactGrid(QWidget* parent = nullptr);
    void setChart(const FactChart& chart);
    const FactChart& chart() const { return m_chart; }
    QSize sizeHint() const override;
    // Where a cell is drawn, and what a screen reader says of it: "3 times
    // 7: 91 percent right, median 2.5 seconds".
    QRect cellRect(int first, int second) const;
    static QString spoken(int first, int second, const FactCell& cell);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FactChart m_chart;
    int m_cellWidth;
    int m_cellHeight;
    int m_header;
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

// Which facts each pupil has not learnt yet: the roster on the left (the
// whole class first), the chart of the current row on the right; printing
// the charts of the selected rows and exporting every answer as CSV.
class frmFactChart : public QDialog {
    Q_OBJECT
public:
    frmFactChart(AppContext context, const QStringList& roster, QWidget* owner);

    // Shows the chart of the current row; false when the store cannot be read.
    bool showCurrent();
    // The chart of one row (0 is the whole class); nullopt when the store
    // cannot be read.
    std::optional<FactChart> chartOf(int row);
    void cmdPrint_Click();
    void cmdExport_Click();
    // The known and automatic facts week by week, for the current row.
    void cmdProgress_Click();

    QListWidget* lstPupils = nullptr;
    FactGrid* grdFacts = nullptr;
    QLabel* lblLegend = nullptr;
    QLabel* lblOutside = nullptr;
    QPushButton* cmdProgress = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    QString rowTitle(int row) const;

    AppContext m_ctx;
    QStringList m_roster;
};
