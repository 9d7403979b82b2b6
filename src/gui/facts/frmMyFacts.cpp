#include "gui/facts/frmMyFacts.h"

#include "gui/ui/Languages.h"
#include "gui/ui/WidgetLook.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

QString frmMyFacts::mark(const FactCell& cell) {
    switch (factColour(cell)) {
    case FactColour::Automatic:
        return QStringLiteral("\u2605\u2605");
    case FactColour::Green:
        return QStringLiteral("\u2605");
    case FactColour::Red:
    case FactColour::Amber:
        return QStringLiteral("\u2606");
    case FactColour::None:
        break;
    }
    return {};
}

QString frmMyFacts::spoken(int first, int second, const FactCell& cell) {
    switch (factColour(cell)) {
    case FactColour::Automatic:
        return tr("%1 times %2: you know it in a flash").arg(first).arg(second);
    case FactColour::Green:
        return tr("%1 times %2: you know it").arg(first).arg(second);
    case FactColour::Red:
    case FactColour::Amber:
        return tr("%1 times %2: you are learning it").arg(first).arg(second);
    case FactColour::None:
        break;
    }
    return tr("%1 times %2: not asked yet").arg(first).arg(second);
}

QString frmMyFacts::countText(const FactChart& chart) {
    const int total = FactChart::Size * FactChart::Size;
    if (chart.known() == 0)
        return tr("You are learning your facts: each one you know gets a star.");
    const QString known = tr("You know %1 of the %2 facts.").arg(chart.known()).arg(total);
    if (chart.automatic() == 0)
        return known;
    return known + QLatin1Char(' ') + tr("%n of them in a flash.", nullptr, chart.automatic());
}

frmMyFacts::frmMyFacts(const QString& pupil, const FactChart& chart, QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("frmMyFacts"));
    setWindowTitle(tr("My Facts: %1").arg(pupil));

    lblIntro = named(new QLabel(languages::keepFiguresTogether(tr(
                                    "A full star for every fact you know, two stars for the ones "
                                    "you know in a flash (3 seconds or less), a hollow star for "
                                    "the ones you are learning.")),
                                this),
                     "lblIntro");
    lblIntro->setWordWrap(true);
    lblCount =
        named(new QLabel(languages::keepFiguresTogether(countText(chart)), this), "lblCount");
    lblCount->setWordWrap(true);

    grdMyFacts = named(new QTableWidget(FactChart::Size, FactChart::Size, this), "grdMyFacts");
    grdMyFacts->setAccessibleName(tr("My facts"));
    grdMyFacts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMyFacts->setSelectionMode(QAbstractItemView::SingleSelection);
    // The arrow keys go from cell to cell; Tab leaves the table.
    grdMyFacts->setTabKeyNavigation(false);
    // Big enough for a child: half as large again as the desktop's font.
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    grdMyFacts->setFont(big);
    QStringList columns;
    QStringList rows;
    for (int n = 1; n <= FactChart::Size; ++n) {
        columns << QStringLiteral("\u00D7 %1").arg(n);
        rows << QString::number(n);
    }
    grdMyFacts->setHorizontalHeaderLabels(columns);
    grdMyFacts->setVerticalHeaderLabels(rows);
    for (int a = 1; a <= FactChart::Size; ++a) {
        for (int b = 1; b <= FactChart::Size; ++b) {
            const FactCell& cell = chart.cell(a, b);
            auto* item = new QTableWidgetItem(mark(cell));
            item->setTextAlignment(Qt::AlignCenter);
            item->setData(Qt::AccessibleTextRole, spoken(a, b, cell));
            item->setToolTip(spoken(a, b, cell));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            grdMyFacts->setItem(a - 1, b - 1, item);
        }
    }
    grdMyFacts->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdMyFacts->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdMyFacts->resizeColumnsToContents();
    grdMyFacts->resizeRowsToContents();
    // The whole grid shows at any font size, never behind a scroll bar.
    grdMyFacts->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdMyFacts->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * grdMyFacts->frameWidth();
    grdMyFacts->setMinimumSize(grdMyFacts->verticalHeader()->sizeHint().width() +
                                   grdMyFacts->horizontalHeader()->length() + frame,
                               grdMyFacts->horizontalHeader()->sizeHint().height() +
                                   grdMyFacts->verticalHeader()->length() + frame);

    cmdClose = named(new QPushButton(tr("Close"), this), "cmdClose");
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblIntro);
    layout->addWidget(lblCount);
    layout->addWidget(grdMyFacts);
    layout->addLayout(buttons);
    grdMyFacts->setCurrentCell(0, 0);
    grdMyFacts->setFocus();
}
