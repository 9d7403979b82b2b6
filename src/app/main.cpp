#include "Version.h"
#include "app/RosterFile.h"
#include "app/frmLogin.h"
#include "store/SettingsStore.h"
#include "ui/AppIcon.h"
#include "ui/Module1.h"
#include "ui/WindowServices.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(WindowServices::title());
    QApplication::setApplicationVersion(version::text());
    QApplication::setWindowIcon(appIcon());

    WindowServices services(QCoreApplication::applicationDirPath());
    SettingsStore store(SettingsStore::defaultPath());
    const QString programDir = services.programDirectory();
    const QFileInfo programFolder(programDir);
    const bool writable = programFolder.isDir() && programFolder.isWritable() &&
                          QDir(programDir) != QDir(version::installedBinDir());
    const RosterFile::Location where =
        RosterFile::locate(programDir, writable, QFileInfo(store.path()).absolutePath());
    RosterFile roster(where.path, where.seedFrom);
    Module1 module;

    frmLogin window(AppContext{services, store, roster, module});
    window.show();
    return QApplication::exec();
}
