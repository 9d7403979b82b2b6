#pragma once

#include "core/roster/NameImport.h"
#include "gui/ui/AppContext.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// Imports a class list in one step: the names a text or CSV file gives,
// shown line by line with what happens to each (added, already listed,
// skipped and why) before anything is added. The teacher picks the column
// of the name, or two columns joined ("First name" then "Surname").
class frmImportNames : public QDialog {
    Q_OBJECT
public:
    using AddNames = std::function<void(const QStringList& names)>;

    // Asks for the file, reads it and shows the dialog; `add` is handed the
    // names to add when the teacher confirms. A file that cannot be read or
    // holds no text is said, naming it.
    static void run(AppContext context, QWidget* parent, const QStringList& listed, AddNames add);

    frmImportNames(AppContext context, QString path, name_import::Table table, QStringList listed,
                   AddNames add, QWidget* parent);

    QLabel* lblFile = nullptr;
    QComboBox* cboName = nullptr;
    QComboBox* cboThen = nullptr;
    QCheckBox* chkHeader = nullptr;
    QTreeWidget* lstLines = nullptr;
    QLabel* lblSummary = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void fillColumns();
    // The choices after the name's column: nothing, or another column,
    // `column` chosen where it is one of them.
    void fillThen(int column);
    QString columnCaption(int column) const;
    void showPlan();
    void cmdAdd_Click();

    AppContext m_ctx;
    QString m_path;
    name_import::Table m_table;
    QStringList m_listed;
    AddNames m_add;
    QList<name_import::Line> m_plan;
};
