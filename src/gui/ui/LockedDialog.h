#pragma once

#include <QCloseEvent>
#include <QDialog>

// A window the user cannot close: it has no close box and ignores Esc; the
// program closes it when its task is done.
class LockedDialog : public QDialog {
public:
    using QDialog::QDialog;

    void closeByProgram() {
        m_closable = true;
        close();
    }

    void reject() override {
        if (m_closable)
            QDialog::reject();
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        if (m_closable)
            QDialog::closeEvent(event);
        else
            event->ignore();
    }

private:
    bool m_closable = false;
};
