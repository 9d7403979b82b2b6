#include "gui/facts/frmPastQuizzes.h"

#include "gui/ui/Languages.h"
#include "gui/ui/WidgetLook.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

QString frmPastQuizzes::cellText(const QVariant& value) {
    const QLocale locale = languages::numbers();
    switch (value.typeId()) {
    case QMetaType::Int:
        return locale.toString(value.toInt());
    case QMetaType::Double:
        return locale.toString(value.toDouble(), 'f', 2);
    case QMetaType::QDateTime:
        return locale.toString(value.toDateTime(), QLocale::ShortFormat);
    default:
        return value.isValid() ? value.toString() : QStringLiteral("\u2013");
    }
}

frmPastQuizzes::frmPastQuizzes(AppContext context, const QString& title, const MarksSheet& sheet,
                               bool severalPupils, QWidget* owner)
    : QDialog(owner), m_ctx(context) {
    setObjectName(QStringLiteral("frmPastQuizzes"));
    setWindowTitle(title);

    const int count = int(sheet.quizRows.size());
    lblSummary =
        named(new QLabel(count == 0 ? tr("No quiz is recorded yet. Quizzes taken "
                                         "before Zorvane 2.14 are not listed.")
                                    : tr("%n quiz(zes), the newest first.", nullptr, count),
                         this),
              "lblSummary");
    lblSummary->setWordWrap(true);

    // The pupil's own column is left out when the window shows one pupil.
    const int first = severalPupils ? 0 : 1;
    const int columns = int(sheet.quizColumns.size()) - first;
    grdQuizzes = named(new QTableWidget(count, columns, this), "grdQuizzes");
    grdQuizzes->setAccessibleName(title);
    grdQuizzes->setHorizontalHeaderLabels(sheet.quizColumns.mid(first));
    grdQuizzes->verticalHeader()->hide();
    grdQuizzes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdQuizzes->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The arrow keys go from row to row; Tab leaves the table.
    grdQuizzes->setTabKeyNavigation(false);
    QList<QVariantList> rows = sheet.quizRows;
    std::stable_sort(rows.begin(), rows.end(), [](const QVariantList& a, const QVariantList& b) {
        return a.value(1).toDateTime() > b.value(1).toDateTime();
    });
    for (int r = 0; r < count; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QVariant& v = rows[r].value(c + first);
            auto* item = new QTableWidgetItem(cellText(v));
            const bool figure = v.typeId() == QMetaType::Int || v.typeId() == QMetaType::Double;
            item->setTextAlignment(figure ? Qt::AlignRight | Qt::AlignVCenter
                                          : Qt::AlignLeft | Qt::AlignVCenter);
            grdQuizzes->setItem(r, c, item);
        }
    }
    grdQuizzes->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdQuizzes->horizontalHeader()->setStretchLastSection(true);
    if (count > 0)
        grdQuizzes->setCurrentCell(0, 0);

    cmdClose = named(new QPushButton(tr("Close"), this), "cmdClose");
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addWidget(grdQuizzes, 1);
    layout->addLayout(buttons);
    // Wide enough for every column, as far as the screen allows.
    fitToScreen(this);
    grdQuizzes->resizeColumnsToContents();
    const QMargins margins = layout->contentsMargins();
    const int wide = grdQuizzes->horizontalHeader()->length() + 2 * grdQuizzes->frameWidth() +
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent) + margins.left() +
                     margins.right() + 8;
    const QFontMetrics m(font());
    resize(QSize(std::max(wide, width()), std::max(m.lineSpacing() * 20, height()))
               .boundedTo(maximumSize()));
    grdQuizzes->setFocus();
}
