#pragma once

#include "core/facts/Progress.h"
#include "gui/ui/AppContext.h"

#include <QDialog>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

// The known and automatic facts week by week, as two lines over the weeks,
// from none up to the grid's 144.
class ProgressChart : public QWidget {
    Q_OBJECT
public:
    explicit ProgressChart(QWidget* parent = nullptr);
    void setPoints(const QList<ProgressPoint>& points);
    const QList<ProgressPoint>& points() const { return m_points; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Where a week's count is drawn.
    QPointF pointAt(qsizetype week, double count) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF plotArea() const;

    QList<ProgressPoint> m_points;
};

// Progress over time for one pupil or the class: the chart, the same
// figures as a table (what a screen reader reads), and printing.
class frmProgress : public QDialog {
    Q_OBJECT
public:
    frmProgress(AppContext context, const QString& title, const QList<ProgressPoint>& points,
                QWidget* owner);

    void cmdPrint_Click();

    QLabel* lblSummary = nullptr;
    ProgressChart* chtProgress = nullptr;
    QTableWidget* grdWeeks = nullptr;
    QLabel* lblLegend = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;

    // "Known facts: from 3 to 52. Automatic facts: from 0 to 20."
    static QString summary(const QList<ProgressPoint>& points);

private:
    AppContext m_ctx;
    QString m_title;
    QList<ProgressPoint> m_points;
};
