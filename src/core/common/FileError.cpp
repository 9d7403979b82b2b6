#include "core/common/FileError.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace file_error {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString reason(const QFileDevice& file, int error) {
    if (error != 0)
        return systemReason(error);
    return file.errorString();
}

bool writeWhole(const QString& path, const QByteArray& bytes, QString* why) {
    QSaveFile file(path);
    // Unbuffered, so that a full disk fails the write itself, with the
    // system's reason, and the old file is never replaced by a short one.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (why)
            *why = reason(file, errno);
        return false;
    }
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (why)
            *why = reason(file, errno);
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace file_error
