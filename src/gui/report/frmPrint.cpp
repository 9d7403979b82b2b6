#include "gui/report/frmPrint.h"

#include "core/report/ReportLayout.h"
#include "core/results/QuizRecord.h"
#include "gui/report/ReportPrinter.h"
#include "gui/ui/AccentRoom.h"
#include "gui/ui/AppIcon.h"
#include "gui/ui/WidgetLook.h"
#include "gui/ui/WindowServices.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

frmPrint::frmPrint(AppContext context, const QStringList& roster, QWidget* owner)
    : QDialog(owner), m_ctx(context) {
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(tr("Print"));
    setWindowIcon(appIcon());
    lstPrint = named(new QListWidget(this), "lstPrint");
    lstPrint->setAccessibleName(tr("Pupils to print"));
    makeRoomForAccents(lstPrint);
    lstPrint->setSelectionMode(QAbstractItemView::ExtendedSelection);
    optPrintAll = named(new QRadioButton(tr("Print All"), this), "optPrintAll");
    optIndividual = named(new QRadioButton(tr("Print Individual"), this), "optIndividual");
    chkGraph = named(new QCheckBox(this), "chkGraph");
    Label3 = named(new QLabel(tr("Print Graph of"), this), "Label3");
    Label3->setBuddy(chkGraph);
    cmdOK = named(new QPushButton(tr("&OK"), this), "cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = named(new QPushButton(tr("&Cancel"), this), "cmdCancel");

    // The list on the left, the choices and the buttons on the right; the
    // dialog grows with the desktop's text and the language's words.
    auto* graph = new QHBoxLayout;
    graph->addWidget(chkGraph);
    graph->addWidget(Label3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* choices = new QVBoxLayout;
    choices->addWidget(optPrintAll);
    choices->addWidget(optIndividual);
    choices->addSpacing(10);
    choices->addLayout(graph);
    choices->addStretch(1);
    choices->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(14);
    layout->addWidget(lstPrint, 1);
    layout->addLayout(choices);
    lstPrint->setMinimumWidth(160);
    resize(QSize(341, 221).expandedTo(sizeHint()));

    // Every pupil of the roster, in its order, all selected.
    {
        m_selecting = true;
        lstPrint->addItems(roster);
        selectAll(true);
        m_selecting = false;
    }
    optPrintAll->setChecked(true);

    optPrintAll->installEventFilter(this);
    optIndividual->installEventFilter(this);
    connect(lstPrint, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_selecting)
            optIndividual->setChecked(true);
    });
    // A click on a row chooses "Print Individual" even when it leaves the
    // selection as it was.
    connect(lstPrint, &QListWidget::itemPressed, this, [this] { optIndividual->setChecked(true); });
    connect(cmdOK, &QPushButton::clicked, this, &frmPrint::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmPrint::selectAll(bool selected) {
    const bool before = m_selecting;
    m_selecting = true;
    if (selected)
        lstPrint->selectAll();
    else
        lstPrint->clearSelection();
    m_selecting = before;
}

bool frmPrint::eventFilter(QObject* watched, QEvent* event) {
    // Any mouse button pressed on an option: "Print All" selects every row,
    // "Print Individual" clears them. From the keyboard an option changes
    // alone.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == optPrintAll) {
            selectAll(true);
            optPrintAll->setChecked(true);
        } else if (watched == optIndividual) {
            selectAll(false);
            optIndividual->setChecked(true);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmPrint::cmdOK_Click() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Class Report"));
    if (!m_ctx.services.choosePrinter(printer, this, tr("Print Report")))
        return; // nothing printed; the teacher may choose again

    const std::optional<QList<PrintDocument>> documents = this->documents();
    if (!documents) {
        m_ctx.services.reportFailure(this, tr("The report could not be made."),
                                     m_ctx.store.lastError());
        return;
    }
    ReportPrinter printing(printer);
    if (!printing.print(*documents, ReportPrinter::askUser(m_ctx.services, this))) {
        // An empty reason: the teacher chose not to replace the files there.
        if (!printing.lastError().isEmpty())
            m_ctx.services.reportFailure(this, tr("The report could not be printed."),
                                         printing.lastError());
        return;
    }
    if (const QString written = printing.filesWrittenMessage(); !written.isEmpty())
        m_ctx.services.message(this, written);
    accept();
}

std::optional<QList<PrintDocument>> frmPrint::documents() {
    QList<report::Pupil> pupils;
    for (int i = 0; i < lstPrint->count(); ++i)
        pupils.append({lstPrint->item(i)->text(), lstPrint->item(i)->isSelected()});
    SettingsStore& store = m_ctx.store;
    return report::build(
        pupils, chkGraph->isChecked(),
        [&store](const QString& name) { return readRecord(store, name); },
        [this](int row) {
            // The list follows the printing; the selection stays as it is.
            lstPrint->setCurrentRow(row, QItemSelectionModel::NoUpdate);
        });
}

void frmPrint::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centreOverOwner(this);
}
