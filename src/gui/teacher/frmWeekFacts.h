#pragma once

#include "core/quiz/WeekFacts.h"
#include "gui/ui/AppContext.h"

#include <QDialog>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// The single facts of the week, ticked on the grid of 12 by 12: row times
// column, as the fact chart shows them. Space ticks the fact the keyboard
// is on; a screen reader reads each cell with its row, column and state.
class frmWeekFacts : public QDialog {
    Q_OBJECT
public:
    frmWeekFacts(const QList<Factors>& ticked, QWidget* owner);

    // The facts ticked, in the grid's order.
    QList<Factors> ticked() const;

    QTableWidget* grdFacts = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    // The cell's state for a screen reader ("ticked"); said at once when
    // `aloud` and the keyboard is on it.
    void sayTicked(QTableWidgetItem* item, bool aloud);
};
