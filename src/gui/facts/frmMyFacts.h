#pragma once

#include "core/facts/FactChart.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// A pupil's own 12 by 12 grid: a star for each fact known (green on the fact
// chart), two for each automatic one, a hollow star while it is being
// learnt, blank before it is asked; and how many they know, in words.
// Read only: no figures, no other pupil, no printing.
class frmMyFacts : public QDialog {
    Q_OBJECT
public:
    frmMyFacts(const QString& pupil, const FactChart& chart, QWidget* owner);

    // The mark of a cell: "★★", "★", "☆" or nothing; and what a screen
    // reader says of it.
    static QString mark(const FactCell& cell);
    static QString spoken(int first, int second, const FactCell& cell);
    // "You know 40 of the 144 facts. 12 of them in a flash."
    static QString countText(const FactChart& chart);

    QLabel* lblIntro = nullptr;
    QLabel* lblCount = nullptr;
    QTableWidget* grdMyFacts = nullptr;
    QPushButton* cmdClose = nullptr;
};
