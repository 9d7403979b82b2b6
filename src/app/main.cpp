#include "app/AppIcon.h"
#include "app/Module1.h"
#include "app/RosterFile.h"
#include "app/WindowServices.h"
#include "app/frmLogin.h"
#include "store/SettingsStore.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvane"));
    QApplication::setApplicationVersion(QStringLiteral("2.6.0"));
    QApplication::setWindowIcon(appIcon());

    WindowServices services(QCoreApplication::applicationDirPath());
    SettingsStore store(SettingsStore::defaultPath());
    RosterFile roster(
        RosterFile::locate(services.programDirectory(), QFileInfo(store.path()).absolutePath()));
    Module1 module;

    frmLogin window(AppContext{services, store, roster, module});
    window.show();
    return QApplication::exec();
}
