#pragma once

#include "core/quiz/WeekFacts.h"
#include "core/report/Marks.h"
#include "gui/facts/FactGrid.h"
#include "gui/ui/AppContext.h"

#include <QDialog>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// Which facts each pupil has not learnt yet: the roster on the left (the
// whole class first), the chart of the current row on the right; printing
// the charts of the selected rows and exporting every answer as CSV.
class frmFactChart : public QDialog {
    Q_OBJECT
public:
    // `week`: the teacher's tables of the week, which the chart can keep to.
    frmFactChart(AppContext context, const QStringList& roster, QWidget* owner,
                 const WeekFacts& week = {});

    // Shows the chart of the current row; false when the store cannot be read.
    bool showCurrent();
    // The chart of one row (0 is the whole class); nullopt when the store
    // cannot be read.
    std::optional<FactChart> chartOf(int row);
    void cmdPrint_Click();
    void cmdExport_Click();
    // The current row's quizzes, newest first.
    void cmdQuizzes_Click();
    // Every quiz of the class as a spreadsheet (.xlsx) or the language's CSV.
    void cmdMarks_Click();
    // The known and automatic facts week by week, for the current row.
    void cmdProgress_Click();

    QListWidget* lstPupils = nullptr;
    QCheckBox* chkWeekOnly = nullptr; // only the week's tables; shown while they are set
    FactGrid* grdFacts = nullptr;
    QLabel* lblLegend = nullptr;
    QLabel* lblOutside = nullptr;
    QPushButton* cmdProgress = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdQuizzes = nullptr;
    QPushButton* cmdMarks = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    QString rowTitle(int row) const;
    // The marks of the pupils; nullopt, said, when the store cannot be read.
    std::optional<MarksSheet> marksOf(const QStringList& pupils);

    AppContext m_ctx;
    QStringList m_roster;
    WeekFacts m_week;
};
