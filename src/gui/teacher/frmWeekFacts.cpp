#include "gui/teacher/frmWeekFacts.h"

#include "core/facts/FactChart.h"
#include "gui/ui/SpokenChange.h"
#include "gui/ui/WidgetLook.h"

#include <QAccessible>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

frmWeekFacts::frmWeekFacts(const QList<Factors>& ticked, QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmWeekFacts"));
    setWindowTitle(tr("This Week's Facts"));
    constexpr int size = FactChart::Size;

    auto* intro = new QLabel(tr("Tick the facts the class works on this week. They are mixed "
                                "with the tables ticked in the teacher settings."),
                             this);
    intro->setWordWrap(true);
    grdFacts = named(new QTableWidget(size, size, this), "grdFacts");
    grdFacts->setAccessibleName(tr("This week's facts"));
    QStringList rows, columns;
    for (int n = 1; n <= size; ++n) {
        rows << QString::number(n);
        columns << tr("× %1").arg(n);
    }
    grdFacts->setVerticalHeaderLabels(rows);
    grdFacts->setHorizontalHeaderLabels(columns);
    grdFacts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFacts->setSelectionMode(QAbstractItemView::SingleSelection);
    // The arrow keys go from fact to fact; Tab leaves the grid.
    grdFacts->setTabKeyNavigation(false);
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            auto* item = new QTableWidgetItem(tr("%1 × %2").arg(r + 1).arg(c + 1));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            const bool on = ticked.contains(Factors{std::int16_t(r + 1), std::int16_t(c + 1)});
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            grdFacts->setItem(r, c, item);
            sayTicked(item, false);
        }
    }
    connect(grdFacts, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { sayTicked(item, true); });
    grdFacts->resizeColumnsToContents();
    grdFacts->resizeRowsToContents();
    const int frame = 2 * grdFacts->frameWidth();
    grdFacts->setMinimumSize(grdFacts->verticalHeader()->sizeHint().width() +
                                 grdFacts->horizontalHeader()->length() + frame,
                             grdFacts->horizontalHeader()->sizeHint().height() +
                                 grdFacts->verticalHeader()->length() + frame);
    grdFacts->setCurrentCell(0, 0);

    cmdClear = named(new QPushButton(tr("C&lear"), this), "cmdClear");
    cmdOK = named(new QPushButton(tr("OK"), this), "cmdOK");
    cmdCancel = named(new QPushButton(tr("Cancel"), this), "cmdCancel");
    cmdOK->setDefault(true);
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        for (int r = 0; r < grdFacts->rowCount(); ++r) {
            for (int c = 0; c < grdFacts->columnCount(); ++c)
                grdFacts->item(r, c)->setCheckState(Qt::Unchecked);
        }
    });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdClear);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(grdFacts, 1);
    layout->addLayout(buttons);
    fitToScreen(this);
    grdFacts->setFocus();
}

void frmWeekFacts::sayTicked(QTableWidgetItem* item, bool aloud) {
    // A screen reader reads the cell's fact as its name and its state as
    // its description.
    const QString said = item->checkState() == Qt::Checked ? tr("ticked") : tr("not ticked");
    if (item->data(Qt::AccessibleDescriptionRole).toString() == said)
        return;
    item->setData(Qt::AccessibleDescriptionRole, said);
    if (!aloud || item != grdFacts->currentItem())
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grdFacts);
    QAccessibleInterface* cell = table && table->tableInterface()
                                     ? table->tableInterface()->cellAt(item->row(), item->column())
                                     : nullptr;
    if (!cell)
        return;
    // Orca says nothing of a cell's new ticked state, but reads a new
    // description of the cell it is on.
    QAccessible::State ticked;
    ticked.checked = true;
    QAccessibleStateChangeEvent changed(cell, ticked);
    QAccessible::updateAccessibility(&changed);
    sayDescriptionChanged(cell);
}

QList<Factors> frmWeekFacts::ticked() const {
    QList<Factors> out;
    for (int r = 0; r < grdFacts->rowCount(); ++r) {
        for (int c = 0; c < grdFacts->columnCount(); ++c) {
            if (grdFacts->item(r, c)->checkState() == Qt::Checked)
                out.append({std::int16_t(r + 1), std::int16_t(c + 1)});
        }
    }
    return out;
}
