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
        return RosterFile::tr("%1 is a link to another file, so Zorvane does not use it.")
            .arg(path);
    if (info.exists() && !info.isFile())
        return RosterFile::tr("%1 is not a regular file, so Zorvane does not use it.").arg(path);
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
            m_error = RosterFile::tr("Cannot lock %1: %2").arg(m_path, systemReason(errno));
            return false;
        }
        QDeadlineTimer deadline(waitMs);
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                m_error = RosterFile::tr("Cannot lock %1: %2").arg(m_path, systemReason(errno));
                return false;
            }
            if (deadline.hasExpired()) {
                m_error =
                    RosterFile::tr("%1 is being changed by another copy of Zorvane.").arg(m_path);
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
    return parse(bytes, nullptr);
}

std::optional<QStringList> RosterFile::parse(const QByteArray& bytes, bool* asWritten) {
    // A NUL is in no text file: this is some other kind of file.
    const std::optional<QString> text = decode(bytes);
    if (!text || text->contains(QChar(0)))
        return std::nullopt;
    // Whether the bytes are exactly what serialize() makes of the names: no
    // byte-order mark, UTF-8, each name on a line of its own ended by CR LF.
    bool same = !bytes.startsWith("\xEF\xBB\xBF") && !bytes.startsWith("\xFF\xFE") &&
                !bytes.startsWith("\xFE\xFF");
    QStringList names;
    QString line;
    const auto endLine = [&] {
        if (!line.isEmpty())
            names.append(line);
        else
            same = false;
        line.clear();
    };
    for (qsizetype i = 0; i < text->size(); ++i) {
        const QChar c = text->at(i);
        if (c == QLatin1Char('\r')) {
            endLine();
            if (i + 1 < text->size() && text->at(i + 1) == QLatin1Char('\n'))
                ++i;
            else
                same = false;
        } else if (c == QLatin1Char('\n')) {
            endLine();
            same = false;
        } else if (pupil_name::allowed(c)) {
            line.append(c);
        } else {
            same = false;
        }
    }
    if (!line.isEmpty()) {
        same = false; // the last line has no line end
        endLine();
    }
    if (asWritten)
        *asWritten = same && text->toUtf8().size() == bytes.size();
    return names;
}

QByteArray RosterFile::serialize(const QStringList& names) {
    return serialize(names, nullptr);
}

QByteArray RosterFile::serialize(const QStringList& names, QStringList* written) {
    QByteArray out;
    out.reserve(names.size() * 16);
    // Never a name the reader would not give back as it is.
    for (const QString& name : names) {
        const QString clean = pupil_name::clean(name);
        if (clean.isEmpty())
            continue;
        out += clean.toUtf8();
        out += "\r\n";
        if (written)
            written->append(clean);
    }
    return out;
}

namespace {

bool listOrder(const QString& a, const QString& b) {
    return RosterFile::inListOrder(a, b);
}

// Where a line of a file written by this program starts; the end of the
// file for the line after the last.
qsizetype lineOffset(const QByteArray& bytes, qsizetype line) {
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    const char* at = begin;
    for (qsizetype i = 0; i < line && at < end; ++i) {
        const void* lf = std::memchr(at, '\n', size_t(end - at));
        at = lf ? static_cast<const char*>(lf) + 1 : end;
    }
    return at - begin;
}

} // namespace

bool RosterFile::inListOrder(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

qsizetype RosterFile::listPosition(const QStringList& names, const QString& name) {
    return std::upper_bound(names.cbegin(), names.cend(), name, listOrder) - names.cbegin();
}

void RosterFile::sortForList(QStringList& names) {
    // A roster written by the program is in list order already.
    if (!std::is_sorted(names.begin(), names.end(), listOrder))
        std::stable_sort(names.begin(), names.end(), listOrder);
}

std::optional<RosterFile::Stamp> RosterFile::stampNow() const {
    struct stat info {};
    if (::lstat(QFile::encodeName(m_path).constData(), &info) != 0)
        return std::nullopt;
    Stamp stamp;
    stamp.size = qint64(info.st_size);
    stamp.mtimeNs = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    stamp.ctimeNs = qint64(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec;
    stamp.inode = quint64(info.st_ino);
    stamp.device = quint64(info.st_dev);
    return stamp;
}

void RosterFile::remember(const QStringList& names) {
    m_stamp = stampNow();
    m_known = names;
    m_written.reset();
}

std::optional<QStringList> RosterFile::current() {
    if (m_stamp && stampNow() == m_stamp)
        return m_known;
    LoadResult result = LoadResult::Loaded;
    return readExisting(result);
}

void RosterFile::rememberRead(const QByteArray& bytes, const QStringList& names, bool asWritten) {
    m_known = names;
    // A file as this program writes it, in list order, is changed line by
    // line; one made elsewhere is written whole the first time.
    if (asWritten && std::is_sorted(names.begin(), names.end(), listOrder))
        m_written = Written{bytes};
    else
        m_written.reset();
}

std::optional<QStringList> RosterFile::readExisting(LoadResult& result) {
    result = LoadResult::Failed;
    if (const QString refused = refusal(m_path); !refused.isEmpty()) {
        m_lastError = refused;
        return std::nullopt;
    }
    QFile file(m_path);
    if (!file.exists()) {
        result = LoadResult::Loaded;
        return QStringList();
    }
    // The stamp from before the read: a change made while it reads is seen
    // next time.
    const std::optional<Stamp> stamp = stampNow();
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = tr("Cannot read %1: %2").arg(m_path, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    bool asWritten = false;
    std::optional<QStringList> names = parse(bytes, &asWritten);
    if (!names) {
        result = LoadResult::NotARoster;
        m_lastError = tr("%1 is not a list of names.").arg(m_path);
        return std::nullopt;
    }
    result = LoadResult::Loaded;
    if (m_stamp)
        ++m_outsideChanges;
    m_stamp = stamp;
    rememberRead(bytes, *names, asWritten);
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
            m_lastError = tr("Cannot create %1: %2").arg(m_path, created.errorString());
            return LoadResult::Failed;
        }
        names = parse(seed).value_or(QStringList());
        remember(names);
        return LoadResult::Created;
    }
    // Unchanged since this copy last read or wrote it: nothing to read.
    if (m_stamp && stampNow() == m_stamp) {
        names = m_known;
        return LoadResult::Loaded;
    }
    LoadResult result = LoadResult::Loaded;
    if (std::optional<QStringList> read = readExisting(result))
        names = std::move(*read);
    return result;
}

bool RosterFile::save(const QStringList& names) {
    if (const QString refused = refusal(m_path); !refused.isEmpty()) {
        m_lastError = refused;
        return false;
    }
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QStringList kept;
    kept.reserve(names.size());
    const QByteArray bytes = serialize(names, &kept);
    return write(bytes, kept, std::is_sorted(kept.begin(), kept.end(), listOrder));
}

bool RosterFile::write(const QByteArray& bytes, const QStringList& names, bool inListOrder) {
    if (const QString refused = refusal(m_path); !refused.isEmpty()) {
        m_lastError = refused;
        return false;
    }
    QSaveFile file(m_path);
    // Unbuffered, so that a full disk fails the write itself and the old file
    // is never replaced by a short one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_lastError = tr("Cannot write %1: %2").arg(m_path, file.errorString());
        return false;
    }
    errno = 0;
    const bool written = file.write(bytes) == bytes.size();
    if (!written || !file.commit()) {
        m_lastError = tr("Cannot write %1: %2").arg(m_path, reason(file, errno));
        file.cancelWriting();
        return false;
    }
    remember(names);
    // Changed line by line next time only when they are in list order.
    if (inListOrder)
        m_written = Written{bytes};
    return true;
}

std::optional<QStringList> RosterFile::apply(const QStringList& add, const QStringList& remove) {
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    RosterLock lock(m_path + QStringLiteral(".lock"));
    if (!lock.take(lockWaitMs)) {
        m_lastError = lock.error();
        return std::nullopt;
    }
    std::optional<QStringList> names = current();
    if (!names)
        return std::nullopt;
    if (m_written) {
        // The file is as this copy wrote it, in list order: the change is
        // made to its bytes, line by line, without writing every name again.
        QByteArray bytes = m_written->bytes;
        for (const QString& name : remove) {
            for (qsizetype row = names->indexOf(name); row >= 0; row = names->indexOf(name, row)) {
                const qsizetype from = lineOffset(bytes, row);
                bytes.remove(from, lineOffset(bytes, row + 1) - from);
                names->removeAt(row);
            }
        }
        for (const QString& added : add) {
            const QString name = pupil_name::clean(added);
            const qsizetype row = listPosition(*names, name);
            // A name already listed sorts with it, just before.
            bool listed = false;
            for (qsizetype before = row - 1;
                 !listed && before >= 0 && !listOrder(names->at(before), name); --before)
                listed = names->at(before) == name;
            if (name.isEmpty() || listed)
                continue;
            bytes.insert(lineOffset(bytes, row), name.toUtf8() + "\r\n");
            names->insert(row, name);
        }
        if (!write(bytes, *names, true))
            return std::nullopt;
        return m_known; // the names as written, shared with the memory
    }
    for (const QString& name : remove)
        names->removeAll(name);
    sortForList(*names);
    for (const QString& added : add) {
        const QString name = pupil_name::clean(added);
        if (!name.isEmpty() && !names->contains(name))
            names->insert(listPosition(*names, name), name);
    }
    QStringList kept;
    kept.reserve(names->size());
    const QByteArray bytes = serialize(*names, &kept);
    if (!write(bytes, kept, true))
        return std::nullopt;
    return m_known; // the names as written, shared with the memory
}
