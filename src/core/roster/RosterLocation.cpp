#include "core/roster/RosterLocation.h"

#include <QDir>
#include <QFileInfo>

bool isInstalledTree(const QString& programDir, const QString& appId) {
    const QDir bin(programDir);
    return bin.dirName() == QLatin1String("bin") &&
           QFileInfo::exists(
               bin.absoluteFilePath(QStringLiteral("../share/applications/%1.desktop").arg(appId)));
}

RosterFile::Location rosterLocation(const QString& programDir, const QString& dataDir,
                                    const QString& appId) {
    const QFileInfo programFolder(programDir);
    const bool writable =
        programFolder.isDir() && programFolder.isWritable() && !isInstalledTree(programDir, appId);
    return RosterFile::locate(programDir, writable, dataDir);
}
