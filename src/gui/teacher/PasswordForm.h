#pragma once

#include "gui/ui/AppContext.h"

#include <QDialog>

#include <optional>

class QFormLayout;
class QLineEdit;
class QPushButton;

// What the three password windows share: rows of a label and a password box
// showing "*", an OK button that Enter presses and a Cancel button that Esc
// presses.
class PasswordForm : public QDialog {
    Q_OBJECT
public:
    // Whether a teacher password is set; when the store cannot be read, the
    // failure is reported and nullopt comes back: an unreadable store is
    // never taken for one without a password.
    static std::optional<bool> passwordSet(AppContext context, QWidget* parent);

    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    PasswordForm(AppContext context, const char* name, const QString& caption, QWidget* parent);
    QLineEdit* addPasswordRow(const QString& label, const char* name);
    // Puts the dialog at the centre of its owner, or of the screen.
    void centre();
    virtual void cmdOK_Click() = 0;
    // Whether the typed password is the teacher's (the store compares the
    // digests); a store that cannot be read is reported, and nullopt.
    std::optional<bool> matches(const QString& password);
    // Keeps the digest of the new password, closes the window, then confirms
    // with the given message. A store that cannot be written is reported and
    // the window stays open.
    void savePassword(const QString& password, const QString& confirmation);
    void showEvent(QShowEvent* event) override;

    AppContext m_ctx;
    bool m_centreOnScreen = false;

private:
    QFormLayout* m_rows = nullptr;
};
