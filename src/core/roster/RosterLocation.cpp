#include "core/roster/RosterLocation.h"

#include <QDir>
#include <QFileInfo>

RosterFile::Location rosterLocation(const QString& programDir, const QString& dataDir,
                                    const QString& installedBinDir) {
    const QFileInfo programFolder(programDir);
    const bool writable = programFolder.isDir() && programFolder.isWritable() &&
                          QDir(programDir) != QDir(installedBinDir);
    return RosterFile::locate(programDir, writable, dataDir);
}
