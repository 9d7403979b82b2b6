#pragma once

#include "gui/teacher/PasswordForm.h"

class QLineEdit;

// The teacher password prompt. A caller sets LoginSucceeded to false, shows
// the prompt with showPrompt() and reads LoginSucceeded afterwards.
class frmPassword : public PasswordForm {
    Q_OBJECT
public:
    frmPassword(AppContext context, QWidget* parent);

    // Loads the prompt (with the first-time entry window first when no
    // password is set yet) and shows it modally.
    static void showPrompt(AppContext context, QWidget* parent);

    bool& LoginSucceeded();

    QLineEdit* txtPassword = nullptr;

protected:
    void cmdOK_Click() override;
};
