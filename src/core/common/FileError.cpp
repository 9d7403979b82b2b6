#include "core/common/FileError.h"

#include <QAtomicInteger>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace file_error {

namespace {

int (*syncCall)(int) = ::fdatasync;

// Writes all of the bytes, whatever the system takes at a time.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString reason(const QFileDevice& file, int error) {
    if (error != 0)
        return systemReason(error);
    return file.errorString();
}

namespace {

bool syncOpened(const QString& path, int flags, int* error) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | flags);
    const bool synced = fd >= 0 && syncCall(fd) == 0;
    const int why = errno;
    if (fd >= 0)
        ::close(fd);
    if (!synced && error)
        *error = why;
    return synced;
}

} // namespace

bool syncFolder(const QString& folder, int* error) {
    return syncOpened(folder, O_DIRECTORY, error);
}

bool syncFile(const QString& path, int* error) {
    return syncOpened(path, O_NOFOLLOW, error);
}

bool writeWhole(const QString& path, const QByteArray& bytes, QString* why) {
    static QAtomicInteger<int> counter;
    const QByteArray target = QFile::encodeName(path);
    // The new file beside the old one, made by this call alone; it takes the
    // old file's permissions, or those the user's umask gives a new file.
    const QByteArray part = target + ".part-" + QByteArray::number(::getpid()) + '-' +
                            QByteArray::number(counter.fetchAndAddRelaxed(1));
    const auto failed = [&](int error) {
        if (why)
            *why = systemReason(error);
        ::unlink(part.constData());
        return false;
    };
    const int fd = ::open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return failed(errno);
    struct stat old {};
    if (::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
    // Written, then on the disk, before it takes the old one's place: a
    // failure at any step (a full disk, a failing disk) leaves the old file
    // as it was and says why.
    if (!writeAll(fd, bytes) || syncCall(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return failed(error);
    }
    if (::close(fd) != 0)
        return failed(errno);
    if (::rename(part.constData(), target.constData()) != 0)
        return failed(errno);
    // And the folder, so that the new name is on the disk too.
    int error = 0;
    if (!syncFolder(QFileInfo(path).absolutePath(), &error)) {
        if (why)
            *why = systemReason(error);
        return false;
    }
    return true;
}

void setSyncCallForTests(int (*sync)(int)) {
    syncCall = sync ? sync : ::fdatasync;
}

} // namespace file_error
