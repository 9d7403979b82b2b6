#pragma once

#include "core/report/Marks.h"
#include "gui/ui/AppContext.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// The quizzes one pupil (or the class) took, newest first: when, what was
// asked and the figures, as a table a screen reader reads cell by cell.
class frmPastQuizzes : public QDialog {
    Q_OBJECT
public:
    // `sheet` holds the quizzes of `pupils`; a pupil column only when they
    // are several.
    frmPastQuizzes(AppContext context, const QString& title, const MarksSheet& sheet,
                   bool severalPupils, QWidget* owner);

    // A cell as the table shows it: numbers with the language's decimal
    // sign, a date and time in its short form, an empty figure as a dash.
    static QString cellText(const QVariant& value);

    QLabel* lblSummary = nullptr;
    QTableWidget* grdQuizzes = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    AppContext m_ctx;
};
