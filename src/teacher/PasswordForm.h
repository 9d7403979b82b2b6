#pragma once

#include "app/AppContext.h"

#include <QDialog>

class QFormLayout;
class QLineEdit;
class QPushButton;

// What the three password windows share: rows of a label and a password box
// showing "*", an OK button that Enter presses and a Cancel button that Esc
// presses.
class PasswordForm : public QDialog {
    Q_OBJECT
public:
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    PasswordForm(AppContext context, const char* name, const QString& caption, QWidget* parent);
    QLineEdit* addPasswordRow(const QString& label, const char* name);
    // Puts the dialog at the centre of its owner, or of the screen.
    void centre();
    virtual void cmdOK_Click() = 0;
    void showEvent(QShowEvent* event) override;

    AppContext m_ctx;
    bool m_centreOnScreen = false;

private:
    QFormLayout* m_rows = nullptr;
};
