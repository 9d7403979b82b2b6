#pragma once

#include "gui/teacher/PasswordForm.h"

class QLineEdit;

// Sets the first teacher password: typed twice, kept only as its digest.
class frmNewPassword : public PasswordForm {
    Q_OBJECT
public:
    frmNewPassword(AppContext context, QWidget* parent);

    static QString Encrypt(const QString& Sname);

    QLineEdit* txtPassword1 = nullptr;
    QLineEdit* txtPassword2 = nullptr;

protected:
    void cmdOK_Click() override;
};
