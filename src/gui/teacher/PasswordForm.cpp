/*
 * A dialog base for teacher password forms: rows of masked boxes added with addPasswordRow, then
 * OK and Cancel, and helpers that read, check and save the teacher password through the store.
 * Each helper returns or stops at the first failure, after showing it through the window services
 * with the store's error. OK runs cmdOK_Click and Cancel rejects. After a save the window is
 * accepted, and a confirmation is shown over its owner.
 */
#include "gui/teacher/PasswordForm.h"

#include "core/common/Cp1252.h"
#include "core/store/SettingsStore.h"
#include "core/teacher/Encrypt.h"
#include "gui/ui/WidgetLook.h"
#include "gui/ui/WindowServices.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Password boxes show "*" for every character, whatever the desktop style.
class StarStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // The returned value is the masking character's code.
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

PasswordForm::PasswordForm(AppContext context, const char* name, const QString& caption,
                           QWidget* parent)
    : QDialog(parent), m_ctx(context) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    // Closing deletes the window, so no caller may keep its pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* outer = new QVBoxLayout(this);
    m_rows = new QFormLayout;
    outer->addLayout(m_rows);

    cmdOK = named(new QPushButton(tr("OK"), this), "cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = named(new QPushButton(tr("Cancel"), this), "cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);
    // The dialog keeps exactly the size its rows and buttons need, growing as rows are added.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // Cancel and Esc close the window; nothing is saved.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit* PasswordForm::addPasswordRow(const QString& label, const char* name) {
    static StarStyle* stars = new StarStyle; // shared by every password box, never freed
    auto* box = named(new QLineEdit(this), name);
    box->setEchoMode(QLineEdit::Password);
    box->setStyle(stars);
    box->setMaxLength(maxPasswordLength);
    box->setMinimumWidth(180);
    auto* caption = new QLabel(label, this);
    caption->setBuddy(box);
    // The row count is read before addRow, so only the first box of the form takes the focus.
    if (m_rows->rowCount() == 0)
        box->setFocus();
    m_rows->addRow(caption, box);
    return box;
}

std::optional<bool> PasswordForm::passwordSet(AppContext context, QWidget* parent) {
    // An unreadable store gives nullopt, which is reported here and passed on, so a caller can
    // tell it from false (no password set).
    const std::optional<bool> set = context.store.teacher().hasPassword();
    if (!set)
        context.services.reportFailure(parent, tr("The teacher password could not be read."),
                                       context.store.lastError());
    return set;
}

std::optional<bool> PasswordForm::matches(const QString& password) {
    const std::optional<bool> same = m_ctx.store.teacher().passwordMatches(password);
    // Both failures return nullopt: a positive wait means the store refuses tries after repeated
    // wrong passwords, so a wait message is shown instead of a read failure.
    if (!same && m_ctx.store.teacher().waitSeconds() > 0)
        m_ctx.services.message(this,
                               tr("Too many wrong passwords were tried one after another. Wait "
                                  "%n second(s), then try again.",
                                  nullptr, m_ctx.store.teacher().waitSeconds()),
                               tr("Password"));
    else if (!same)
        m_ctx.services.reportFailure(this, tr("The teacher password could not be read."),
                                     m_ctx.store.lastError());
    return same;
}

void PasswordForm::savePassword(const QString& password, const QString& confirmation) {
    // The digest knows the characters of Windows-1252 only: any other would
    // count as "?", and "пароль" would open the lock as "??????" does.
    if (const qsizetype at = cp1252::firstOutside(password); at >= 0) {
        // The index of the first character outside Windows-1252 picks the one quoted, e.g. "п" for
        // "пароль"; nothing is saved.
        m_ctx.services.message(
            this,
            tr("A password may hold letters of Western European languages, digits, spaces and "
               "signs such as ! ? - . only. \"%1\" is not one of them: choose another password.")
                .arg(password.at(at)),
            tr("Password"));
        return;
    }
    if (!m_ctx.store.teacher().savePassword(password)) {
        m_ctx.services.reportFailure(this, tr("The password could not be saved."),
                                     m_ctx.store.lastError());
        return;
    }
    // Services and owner are copied first, because after accept() this window and its m_ctx may be
    // gone.
    WindowServices& services = m_ctx.services;
    QWidget* owner = parentWidget();
    accept(); // may delete this window
    services.message(owner, confirmation, tr("Password"));
}

void PasswordForm::centre() {
    // When the window has no screen, it is left where it stands.
    if (!m_centreOnScreen)
        centreOverOwner(this);
    else if (const QScreen* s = screen())
        centreOn(this, s->availableGeometry());
}

void PasswordForm::showEvent(QShowEvent* event) {
    // Centring comes after the base showEvent, once the fixed size is settled.
    QDialog::showEvent(event);
    centre();
}
