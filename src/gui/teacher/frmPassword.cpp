#include "gui/teacher/frmPassword.h"

#include "core/common/Spaces.h"
#include "core/store/SettingsStore.h"
#include "core/store/StudentRecord.h"
#include "core/teacher/Encrypt.h"
#include "gui/teacher/frmNewPassword.h"
#include "gui/ui/Module1.h"
#include "gui/ui/WindowServices.h"

#include <QLineEdit>

frmPassword::frmPassword(AppContext context, QWidget* parent)
    : PasswordForm(context, "frmPassword", tr("Password"), parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    m_centreOnScreen = true;
    txtPassword = addPasswordRow(tr("&Password:"), "txtPassword");
}

bool& frmPassword::LoginSucceeded() {
    return m_ctx.module.LoginSucceeded;
}

void frmPassword::showPrompt(AppContext context, QWidget* parent) {
    // Loading the prompt: without a password there is first one to set.
    const std::optional<bool> set = passwordSet(context, parent);
    if (!set)
        return; // LoginSucceeded stays false
    if (!*set) {
        auto* first = new frmNewPassword(context, parent);
        context.services.openModal(first);
    }
    auto* prompt = new frmPassword(context, parent);
    context.services.openModal(prompt);
}

void frmPassword::cmdOK_Click() {
    const std::optional<bool> same = matches(txtPassword->text());
    if (!same)
        return;
    if (*same) {
        LoginSucceeded() = true;
        accept();
        return;
    }
    LoginSucceeded() = false;
    m_ctx.services.message(this, tr("Invalid Password, try again!"), tr("Login"));
    txtPassword->setFocus();
    txtPassword->home(false);
    txtPassword->end(true);
}
