#include "gui/teacher/frmNewPassword.h"

#include "core/teacher/Encrypt.h"
#include "gui/ui/WindowServices.h"

#include <QLineEdit>

frmNewPassword::frmNewPassword(AppContext context, QWidget* parent)
    : PasswordForm(context, "frmNewPassword", tr("Enter Password"), parent) {
    // No close box; Cancel (or Esc) leaves without saving.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    txtPassword1 = addPasswordRow(tr("Password:"), "txtPassword1");
    txtPassword2 = addPasswordRow(tr("Renter Password:"), "txtPassword2");
}

QString frmNewPassword::Encrypt(const QString& Sname) {
    return ::Encrypt(Sname);
}

void frmNewPassword::cmdOK_Click() {
    if (txtPassword2->text() != txtPassword1->text()) {
        m_ctx.services.message(this, tr("Passwords did not match, Please try again"),
                               tr("New Password"));
        txtPassword1->setFocus();
        txtPassword1->clear();
        txtPassword2->clear();
        return;
    }
    savePassword(txtPassword1->text(), tr("Password Saved Successfully"));
}
