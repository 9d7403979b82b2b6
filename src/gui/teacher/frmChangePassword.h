#pragma once

#include "gui/teacher/PasswordForm.h"

class QLineEdit;

// Replaces the teacher password: the old one first, the new one twice.
class frmChangePassword : public PasswordForm {
    Q_OBJECT
public:
    frmChangePassword(AppContext context, QWidget* parent);

    static QString Encrypt(const QString& Sname);

    QLineEdit* txtOldPassword = nullptr;
    QLineEdit* txtPassword1 = nullptr;
    QLineEdit* txtPassword2 = nullptr;

protected:
    void cmdOK_Click() override;
};
