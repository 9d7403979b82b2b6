#include "gui/teacher/frmChangePassword.h"

#include "core/common/Spaces.h"
#include "core/store/SettingsStore.h"
#include "core/store/StudentRecord.h"
#include "core/teacher/Encrypt.h"
#include "gui/ui/WindowServices.h"

#include <QLineEdit>

frmChangePassword::frmChangePassword(AppContext context, QWidget* parent)
    : PasswordForm(context, "frmChangePassword", tr("Change Password"), parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    txtOldPassword = addPasswordRow(tr("Old Password:"), "txtOldPassword");
    txtPassword1 = addPasswordRow(tr("New Password:"), "txtPassword1");
    txtPassword2 = addPasswordRow(tr("Renter Password:"), "txtPassword2");
}

QString frmChangePassword::Encrypt(const QString& Sname) {
    return ::Encrypt(Sname);
}

void frmChangePassword::cmdOK_Click() {
    const std::optional<bool> same = matches(txtOldPassword->text());
    if (!same)
        return;
    if (!*same) {
        m_ctx.services.message(this, tr("Password Incorrect, Please try again"),
                               tr("Change Password"));
        txtOldPassword->setFocus();
        txtOldPassword->clear();
    } else if (txtPassword2->text() == txtPassword1->text()) {
        savePassword(txtPassword1->text(), tr("Password Changed Successfully"));
        return;
    } else {
        m_ctx.services.message(this, tr("Passwords did not match, Please try again"),
                               tr("Change Password"));
        txtPassword1->setFocus();
    }
    txtPassword1->clear();
    txtPassword2->clear();
}
