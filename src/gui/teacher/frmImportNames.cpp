#include "gui/teacher/frmImportNames.h"

#include "core/common/PupilName.h"
#include "gui/ui/AccentRoom.h"
#include "gui/ui/WidgetLook.h"
#include "gui/ui/WindowServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using name_import::Line;

void frmImportNames::run(AppContext context, QWidget* parent, const QStringList& listed,
                         AddNames add) {
    const QString path = context.services.chooseOpenFile(
        parent, tr("Import Names"), tr("Class lists (*.txt *.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        context.services.reportFailure(
            parent, tr("%1 could not be read.").arg(QDir::toNativeSeparators(path)),
            file.errorString());
        return;
    }
    // A file far larger than any class list is not read through at all.
    name_import::Refusal refusal = name_import::Refusal::TooLarge;
    std::optional<name_import::Table> table;
    if (file.size() <= name_import::MaxBytes)
        table = name_import::read(file.read(name_import::MaxBytes + 1), &refusal);
    if (!table) {
        const QString shown = QDir::toNativeSeparators(path);
        QString why;
        switch (refusal) {
        case name_import::Refusal::TooLarge:
            why = tr("%1 is larger than any class list (%2 MB or more), so Zorvane does not read "
                     "it. Choose the class list itself, saved as a text or CSV file.")
                      .arg(shown)
                      .arg(name_import::MaxBytes / (1024 * 1024));
            break;
        case name_import::Refusal::TooManyLines:
            why = tr("%1 has more than %2 lines, more than any class list, so no names are "
                     "added from it. Choose the class list itself.")
                      .arg(shown)
                      .arg(name_import::MaxLines);
            break;
        default:
            why = tr("%1 holds no text, so no names can be read from it. Save the class list "
                     "as a text or CSV file first.")
                      .arg(shown);
            break;
        }
        context.services.message(parent, why, tr("Import Names"));
        return;
    }
    context.services.openModal(
        new frmImportNames(context, path, std::move(*table), listed, std::move(add), parent));
}

frmImportNames::frmImportNames(AppContext context, QString path, name_import::Table table,
                               QStringList listed, AddNames add, QWidget* parent)
    : QDialog(parent), m_ctx(context), m_path(std::move(path)), m_table(std::move(table)),
      m_listed(std::move(listed)), m_add(std::move(add)) {
    setObjectName(QStringLiteral("frmImportNames"));
    setWindowTitle(tr("Import Names"));
    auto* outer = new QVBoxLayout(this);
    lblFile = named(new QLabel(QDir::toNativeSeparators(m_path), this), "lblFile");
    lblFile->setWordWrap(true);
    outer->addWidget(lblFile);

    auto* form = new QFormLayout;
    cboName = named(new QComboBox(this), "cboName");
    cboThen = named(new QComboBox(this), "cboThen");
    form->addRow(tr("&Name from:"), cboName);
    form->addRow(tr("&Then add:"), cboThen);
    outer->addLayout(form);
    chkHeader = named(new QCheckBox(m_table.separator.isNull()
                                        ? tr("S&kip the first line: it is a title, not a name")
                                        : tr("The &first line names the columns"),
                                    this),
                      "chkHeader");
    outer->addWidget(chkHeader);

    lstLines = named(new QTreeWidget(this), "lstLines");
    lstLines->setAccessibleName(tr("What happens to each line"));
    makeRoomForAccents(lstLines);
    lstLines->setHeaderLabels({tr("Line"), tr("Name"), tr("What happens")});
    lstLines->setRootIsDecorated(false);
    lstLines->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lstLines->setMinimumSize(420, 240);
    outer->addWidget(lstLines, 1);
    lblSummary = named(new QLabel(this), "lblSummary");
    outer->addWidget(lblSummary);

    cmdAdd = named(new QPushButton(tr("&Add Names"), this), "cmdAdd");
    cmdAdd->setDefault(true);
    cmdCancel = named(new QPushButton(tr("Cancel"), this), "cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);

    // What the file most likely means: its headings, its kind of lines.
    const name_import::Choice guessed = name_import::guess(m_table);
    chkHeader->setChecked(guessed.header);
    fillColumns();
    cboName->setCurrentIndex(std::min(guessed.first, cboName->count() - 1));
    fillThen(guessed.second);
    connect(cboName, &QComboBox::currentIndexChanged, this, [this] {
        fillThen(cboThen->currentData().toInt());
        showPlan();
    });
    connect(cboThen, &QComboBox::currentIndexChanged, this, &frmImportNames::showPlan);
    connect(chkHeader, &QCheckBox::toggled, this, [this] {
        fillColumns();
        showPlan();
    });
    connect(cmdAdd, &QPushButton::clicked, this, &frmImportNames::cmdAdd_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    showPlan();
}

QString frmImportNames::columnCaption(int column) const {
    const QString heading = m_table.rows.value(0).value(column).trimmed();
    return chkHeader->isChecked() && !heading.isEmpty() ? heading : tr("column %1").arg(column + 1);
}

void frmImportNames::fillColumns() {
    const QSignalBlocker nameBlocker(cboName);
    const int name = std::max(0, cboName->currentIndex());
    const int then = cboThen->count() > 0 ? cboThen->currentData().toInt() : -1;
    cboName->clear();
    int columns = 0;
    for (const QStringList& row : std::as_const(m_table.rows))
        columns = std::max(columns, int(row.size()));
    if (m_table.separator.isNull()) {
        cboName->addItem(tr("each whole line"));
        fillThen(-1);
        cboThen->setEnabled(false);
        return;
    }
    for (int c = 0; c < columns; ++c)
        cboName->addItem(columnCaption(c));
    cboName->setCurrentIndex(std::min(name, columns - 1));
    fillThen(then);
}

void frmImportNames::fillThen(int column) {
    // Every column but the name's own, each by its column.
    const QSignalBlocker blocker(cboThen);
    cboThen->clear();
    cboThen->addItem(tr("nothing"), -1);
    if (m_table.separator.isNull())
        return;
    int columns = 0;
    for (const QStringList& row : std::as_const(m_table.rows))
        columns = std::max(columns, int(row.size()));
    for (int c = 0; c < columns; ++c) {
        if (c != cboName->currentIndex())
            cboThen->addItem(columnCaption(c), c);
    }
    cboThen->setCurrentIndex(std::max(0, cboThen->findData(column)));
}

void frmImportNames::showPlan() {
    name_import::Choice choice;
    choice.first = std::max(0, cboName->currentIndex());
    choice.second = cboThen->currentData().isValid() ? cboThen->currentData().toInt() : -1;
    choice.header = chkHeader->isChecked();
    m_plan = name_import::plan(m_table, choice, m_listed);
    lstLines->clear();
    for (const Line& line : std::as_const(m_plan)) {
        QString what;
        switch (line.kind) {
        case Line::Kind::Added:
            what = tr("added");
            break;
        case Line::Kind::Listed:
            what = tr("already listed");
            break;
        case Line::Kind::Twice:
            what = tr("skipped: in the file twice");
            break;
        case Line::Kind::Empty:
            what = tr("skipped: no name");
            break;
        case Line::Kind::Header:
            what = m_table.separator.isNull() ? tr("skipped: a title, not a name")
                                              : tr("skipped: the column names");
            break;
        case Line::Kind::Damaged:
            what = tr("skipped: a damaged character");
            break;
        case Line::Kind::TooLong:
            what = tr("skipped: longer than %1 characters").arg(pupil_name::MaxLength);
            break;
        }
        // A quote left open in the file ends with its line.
        if (line.openQuote)
            what += tr(" (a quote is not closed in this line)");
        lstLines->addTopLevelItem(
            new QTreeWidgetItem({QString::number(line.row), line.name, what}));
    }
    const qsizetype count = name_import::added(m_plan).size();
    lblSummary->setText(tr("%n name(s) will be added.", nullptr, int(count)));
    cmdAdd->setEnabled(count > 0);
}

void frmImportNames::cmdAdd_Click() {
    const QStringList names = name_import::added(m_plan);
    const AddNames add = m_add; // the window may be gone once accepted
    accept();
    if (add)
        add(names);
}
