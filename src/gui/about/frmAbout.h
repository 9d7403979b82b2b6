#pragma once

#include "gui/about/SystemInfo.h"
#include "gui/ui/AppContext.h"

#include <QDialog>

#include <memory>

class QFrame;
class QLabel;
class QPushButton;

// The about box: the program's icon, title and version, a publisher's
// notice and a legal warning, and a button that starts the system
// information program.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(AppContext context, QWidget* owner,
             std::unique_ptr<SystemInfoLookup> lookup = platformSystemInfoLookup());
    ~frmAbout() override;

    // Finds the system information program and starts it, or says that it
    // is unavailable; the about box stays open either way.
    void StartSysInfo();

    QLabel* Image1 = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QFrame* Line1_1 = nullptr; // the grey line of the etched rule
    QFrame* Line1_0 = nullptr; // the white line below it
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppContext m_ctx;
    std::unique_ptr<SystemInfoLookup> m_lookup;
};
