#include "core/roster/RosterFile.h"

#include "core/common/Cp1252.h"
#include "core/roster/PupilName.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int lockWaitMs = 5000;

// The text of a roster's bytes; nullopt when they do not decode as the
// byte-order mark says.
std::optional<QString> decode(const QByteArray& bytes) {
    const auto strictly = [](QStringDecoder::Encoding encoding,
                             const QByteArray& body) -> std::optional<QString> {
        QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(body);
        if (decoder.hasError())
            return std::nullopt;
        return text;
    };
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return strictly(QStringDecoder::Utf8, bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE"))
        return strictly(QStringDecoder::Utf16LE, bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return strictly(QStringDecoder::Utf16BE, bytes.mid(2));
    // Valid UTF-8 is UTF-8; anything else was made as 8-bit text.
    if (std::optional<QString> text = strictly(QStringDecoder::Utf8, bytes))
        return text;
    return cp1252::decode(bytes);
}

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// What the system said: Qt's own text is "Unknown error" for some failed
// writes (a full disk among them).
QString reason(const QFileDevice& file, int error) {
    if (error != 0)
        return systemReason(error);
    return file.errorString();
}

// A roster or lock file is used only where it is a regular file of its own
// (or not there yet): never through a link, which another account could
// point at any file this user may write.
QString refusal(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink())
        return QStringLiteral("%1 is a link to another file, so Zorvane does not use it.")
            .arg(path);
    if (info.exists() && !info.isFile())
        return QStringLiteral("%1 is not a regular file, so Zorvane does not use it.").arg(path);
    return {};
}

// The lock two copies of the program take around a change of the roster: an
// advisory lock on a file that stays in place, so taking it writes nothing.
class RosterLock {
public:
    explicit RosterLock(const QString& path) : m_path(path) {}
    ~RosterLock() {
        if (m_fd >= 0)
            ::close(m_fd); // and the lock goes with it
    }
    RosterLock(const RosterLock&) = delete;
    RosterLock& operator=(const RosterLock&) = delete;

    // False, with error() set, when the lock could not be had in time.
    bool take(int waitMs) {
        if (const QString refused = refusal(m_path); !refused.isEmpty()) {
            m_error = refused;
            return false;
        }
        const QByteArray file = QFile::encodeName(m_path);
        m_fd = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (m_fd < 0) {
            m_error = QStringLiteral("Cannot lock %1: %2").arg(m_path, systemReason(errno));
            return false;
        }
        QDeadlineTimer deadline(waitMs);
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                m_error = QStringLiteral("Cannot lock %1: %2").arg(m_path, systemReason(errno));
                return false;
            }
            if (deadline.hasExpired()) {
                m_error =
                    QStringLiteral("%1 is being changed by another copy of Zorvane.").arg(m_path);
                return false;
            }
            QThread::msleep(20);
        }
        return true;
    }
    QString error() const { return m_error; }

private:
    QString m_path;
    QString m_error;
    int m_fd = -1;
};

} // namespace

RosterFile::Location RosterFile::locate(const QString& programDir, const QString& dataDir) {
    const QFileInfo dir(programDir);
    return locate(programDir, !programDir.isEmpty() && dir.isDir() && dir.isWritable(), dataDir);
}

RosterFile::Location RosterFile::locate(const QString& programDir, bool programDirWritable,
                                        const QString& dataDir) {
    if (programDirWritable)
        return {QDir(programDir).filePath(FileName), {}};
    QString seed;
    if (!programDir.isEmpty() && QFileInfo(QDir(programDir).filePath(FileName)).isFile())
        seed = QDir(programDir).filePath(FileName);
    return {QDir(dataDir).filePath(FileName), seed};
}

std::optional<QStringList> RosterFile::parse(const QByteArray& bytes) {
    // A NUL is in no text file: this is some other kind of file.
    const std::optional<QString> text = decode(bytes);
    if (!text || text->contains(QChar(0)))
        return std::nullopt;
    QStringList names;
    QString line;
    const auto endLine = [&] {
        if (!line.isEmpty())
            names.append(line);
        line.clear();
    };
    for (qsizetype i = 0; i < text->size(); ++i) {
        const QChar c = text->at(i);
        if (c == QLatin1Char('\r')) {
            endLine();
            if (i + 1 < text->size() && text->at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            endLine();
        } else if (pupil_name::allowed(c)) {
            line.append(c);
        }
    }
    endLine();
    return names;
}

QByteArray RosterFile::serialize(const QStringList& names) {
    QByteArray out;
    // Never a name the reader would not give back as it is.
    for (const QString& name : names) {
        const QString clean = pupil_name::clean(name);
        if (clean.isEmpty())
            continue;
        out += clean.toUtf8();
        out += "\r\n";
    }
    return out;
}

namespace {

bool listOrder(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

} // namespace

void RosterFile::sortForList(QStringList& names) {
    // A roster written by the program is in list order already.
    if (!std::is_sorted(names.begin(), names.end(), listOrder))
        std::stable_sort(names.begin(), names.end(), listOrder);
}

std::optional<QStringList> RosterFile::readExisting() {
    if (const QString refused = refusal(m_path); !refused.isEmpty()) {
        m_lastError = refused;
        return std::nullopt;
    }
    QFile file(m_path);
    if (!file.exists())
        return QStringList();
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = QStringLiteral("Cannot read %1: %2").arg(m_path, file.errorString());
        return std::nullopt;
    }
    const std::optional<QStringList> names = parse(file.readAll());
    if (!names)
        m_lastError = QStringLiteral("%1 is not a list of names.").arg(m_path);
    return names;
}

RosterFile::LoadResult RosterFile::load(QStringList& names) {
    names.clear();
    if (const QString refused = refusal(m_path); !refused.isEmpty()) {
        m_lastError = refused;
        return LoadResult::Failed;
    }
    QFile file(m_path);
    if (!file.exists()) {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        QByteArray seed;
        if (!m_seedFrom.isEmpty() && refusal(m_seedFrom).isEmpty()) {
            QFile from(m_seedFrom);
            if (from.open(QIODevice::ReadOnly)) {
                seed = from.readAll();
                if (!parse(seed))
                    seed.clear(); // the program folder's file is left to itself
            }
        }
        QSaveFile created(m_path);
        if (!created.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
            created.write(seed) != seed.size() || !created.commit()) {
            m_lastError = QStringLiteral("Cannot create %1: %2").arg(m_path, created.errorString());
            return LoadResult::Failed;
        }
        names = parse(seed).value_or(QStringList());
        return LoadResult::Created;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = QStringLiteral("Cannot read %1: %2").arg(m_path, file.errorString());
        return LoadResult::Failed;
    }
    const std::optional<QStringList> parsed = parse(file.readAll());
    if (!parsed) {
        m_lastError = QStringLiteral("%1 is not a list of names.").arg(m_path);
        return LoadResult::NotARoster;
    }
    names = *parsed;
    return LoadResult::Loaded;
}

bool RosterFile::save(const QStringList& names) {
    if (const QString refused = refusal(m_path); !refused.isEmpty()) {
        m_lastError = refused;
        return false;
    }
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    // Unbuffered, so that a full disk fails the write itself and the old file
    // is never replaced by a short one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_lastError = QStringLiteral("Cannot write %1: %2").arg(m_path, file.errorString());
        return false;
    }
    const QByteArray bytes = serialize(names);
    errno = 0;
    const bool written = file.write(bytes) == bytes.size();
    if (!written || !file.commit()) {
        m_lastError = QStringLiteral("Cannot write %1: %2").arg(m_path, reason(file, errno));
        file.cancelWriting();
        return false;
    }
    return true;
}

std::optional<QStringList> RosterFile::apply(const QStringList& add, const QStringList& remove) {
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    RosterLock lock(m_path + QStringLiteral(".lock"));
    if (!lock.take(lockWaitMs)) {
        m_lastError = lock.error();
        return std::nullopt;
    }
    std::optional<QStringList> names = readExisting();
    if (!names)
        return std::nullopt;
    for (const QString& name : remove)
        names->removeAll(name);
    sortForList(*names);
    for (const QString& added : add) {
        const QString name = pupil_name::clean(added);
        if (!name.isEmpty() && !names->contains(name))
            names->insert(std::upper_bound(names->begin(), names->end(), name, listOrder), name);
    }
    if (!save(*names))
        return std::nullopt;
    return names;
}
