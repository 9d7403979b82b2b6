#include "core/store/SqliteFile.h"

#include "core/common/FileError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t groupAndOthers = S_IRWXG | S_IRWXO;

std::optional<struct stat> statOf(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return info;
}

// Takes away what others may do; what the owner may do stays as it is.
void tighten(const QString& path, const struct stat& info) {
    if ((info.st_mode & groupAndOthers) != 0)
        ::chmod(QFile::encodeName(path).constData(), info.st_mode & 07700);
}

} // namespace

QString SqliteFile::defaultPath() {
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isRelativePath(xdg) && !QStandardPaths::isTestModeEnabled())
        return QDir::home().filePath(QStringLiteral(".local/share/Zorvane/zorvane.sqlite"));
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(dir).filePath(QStringLiteral("zorvane.sqlite"));
}

bool SqliteFile::prepare(const QString& path, QString& error) {
    return prepareOnce(path, error, true);
}

bool SqliteFile::prepareOnce(const QString& path, QString& error, bool mayRetry) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!statOf(folder)) {
        if (!QDir().mkpath(folder)) {
            error = tr("Cannot create the folder %1").arg(folder);
            return false;
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else if (const auto info = statOf(folder); info && S_ISDIR(info->st_mode)) {
        tighten(folder, *info);
    }
    const std::optional<struct stat> file = statOf(path);
    if (file && S_ISLNK(file->st_mode)) {
        error =
            tr("%1 is a link to another file, so Zorvane does not use it as its store.").arg(path);
        return false;
    }
    if (file && !S_ISREG(file->st_mode)) {
        error = tr("%1 is not a regular file, so Zorvane does not use it as its store.").arg(path);
        return false;
    }
    if (file && (file->st_mode & S_IWUSR) == 0) {
        error = tr("The store %1 is read-only: %2").arg(path, file_error::systemReason(EACCES));
        return false;
    }
    if (!file) {
        // Made here, empty and private, so that it is never readable by
        // others, even for a moment; SQLite gives its journal the same mode.
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            // Another copy of the program made it at the same moment: it is
            // looked at again as a file that is there.
            if (errno == EEXIST && mayRetry)
                return prepareOnce(path, error, false);
            error = tr("Cannot create %1: %2").arg(path, file_error::systemReason(errno));
            return false;
        }
        ::close(fd);
        return true;
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const QString part = path + QLatin1String(suffix);
        if (const auto info = statOf(part); info && S_ISREG(info->st_mode))
            tighten(part, *info);
    }
    return true;
}

QString SqliteFile::reason(const QSqlError& error, const QString& path) {
    QString text = error.text().trimmed();
    // SQLite says "disk I/O error" or "unable to open database file" for a
    // full disk, a folder it may not write and more: the system's reason
    // goes with it.
    enum { Perm = 3, ReadOnly = 8, IoError = 10, Full = 13, CantOpen = 14 };
    const int code = error.nativeErrorCode().toInt() & 0xFF;
    if (code != Perm && code != ReadOnly && code != IoError && code != Full && code != CantOpen)
        return text;
    const QFileInfo file(path);
    const QStorageInfo disk(file.absolutePath());
    int cause = 0;
    if (disk.isValid() && disk.isReady() && disk.bytesAvailable() == 0)
        cause = ENOSPC;
    else if (!QFileInfo(file.absolutePath()).isWritable() || (file.exists() && !file.isWritable()))
        cause = EACCES;
    if (cause != 0)
        text += QStringLiteral(" (%1)").arg(file_error::systemReason(cause));
    return text;
}
