#pragma once

#include "core/report/ReportLayout.h"
#include "gui/ui/AppContext.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// The class report dialog: which pupils get their figures printed, and
// whether the charts are added. It reads the store only while printing and
// writes nothing.
class frmPrint : public QDialog {
    Q_OBJECT
public:
    frmPrint(AppContext context, const QStringList& roster, QWidget* owner);

    // "&OK": asks where to print, prints the report and closes. Cancel in the
    // print dialog, or a failure (said in a message), leaves it open.
    void cmdOK_Click();
    // The report as the dialog's choices stand, read from the store now;
    // nullopt when the store cannot be read.
    std::optional<QList<PrintDocument>> documents();

    QListWidget* lstPrint = nullptr;
    QRadioButton* optPrintAll = nullptr;
    QRadioButton* optIndividual = nullptr;
    QCheckBox* chkGraph = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void selectAll(bool selected);

    AppContext m_ctx;
    bool m_selecting = false; // the program, not the user, changes the selection
};
