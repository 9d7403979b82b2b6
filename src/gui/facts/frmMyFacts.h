#pragma once

#include "core/facts/FactChart.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// A pupil's own 12 by 12 grid: a star for each fact known (green on the fact
// chart), a hollow star while it is being learnt, blank before it is asked.
// Read only: no figures, no other pupil, no printing.
class frmMyFacts : public QDialog {
    Q_OBJECT
public:
    frmMyFacts(const QString& pupil, const FactChart& chart, QWidget* owner);

    // The mark of a cell: "★", "☆" or nothing; and what a screen reader says
    // of it.
    static QString mark(const FactCell& cell);
    static QString spoken(int first, int second, const FactCell& cell);

    QLabel* lblIntro = nullptr;
    QTableWidget* grdMyFacts = nullptr;
    QPushButton* cmdClose = nullptr;
};
