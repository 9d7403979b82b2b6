#include "core/roster/RosterFile.h"

#include "core/common/FileError.h"
#include "core/roster/ListOrder.h"
#include "core/roster/RosterFormat.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using file_error::systemReason;

namespace {

constexpr int lockWaitMs = 5000;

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

bool RosterFile::usable() {
    m_vanished = false;
    if (const QString refused = refusal(m_path); !refused.isEmpty()) {
        m_lastError = refused;
        return false;
    }
    return true;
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
    m_seen = true;
}

std::optional<QStringList> RosterFile::readExisting(LoadResult& result) {
    result = LoadResult::Failed;
    // The stamp from before the read: a change made while it reads is seen
    // next time.
    const std::optional<Stamp> stamp = stampNow();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = tr("Cannot read %1: %2").arg(m_path, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    bool inWrittenForm = false;
    m_refusedLines.clear();
    std::optional<QStringList> names = roster_format::parse(bytes, &inWrittenForm, &m_refusedLines);
    if (!names) {
        result = LoadResult::NotARoster;
        m_lastError = tr("%1 is not a list of names.").arg(m_path);
        return std::nullopt;
    }
    result = LoadResult::Loaded;
    // A file made elsewhere (other line ends, order or encoding) is written
    // in this program's form at the next change, even one that changes no
    // name.
    m_asWritten = list_order::sort(*names) && inWrittenForm;
    if (m_stamp)
        ++m_outsideChanges;
    m_stamp = stamp;
    m_known = *names;
    m_seen = true;
    return names;
}

std::optional<QStringList> RosterFile::current(LoadResult& result) {
    result = LoadResult::Failed;
    if (!usable())
        return std::nullopt;
    if (!QFileInfo::exists(m_path)) {
        // A file this copy read or wrote has gone: never an empty class.
        if (m_seen) {
            m_vanished = true;
            result = LoadResult::Vanished;
            m_lastError = tr("%1 has been deleted.").arg(m_path);
            return std::nullopt;
        }
        if (!create())
            return std::nullopt;
        result = LoadResult::Created;
        return m_known;
    }
    // Unchanged since this copy last read or wrote it: nothing to read.
    if (m_stamp && stampNow() == m_stamp) {
        result = LoadResult::Loaded;
        return m_known;
    }
    return readExisting(result);
}

bool RosterFile::create() {
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QByteArray seed;
    if (!m_seedFrom.isEmpty() && refusal(m_seedFrom).isEmpty()) {
        QFile from(m_seedFrom);
        if (from.open(QIODevice::ReadOnly)) {
            seed = from.readAll();
            if (!roster_format::parse(seed))
                seed.clear(); // the program folder's file is left to itself
        }
    }
    QStringList names = roster_format::parse(seed).value_or(QStringList());
    list_order::sort(names);
    return write(seed, names, true);
}

RosterFile::LoadResult RosterFile::load(QStringList& names) {
    names.clear();
    LoadResult result = LoadResult::Failed;
    if (std::optional<QStringList> read = current(result))
        names = std::move(*read);
    return result;
}

bool RosterFile::save(const QStringList& names) {
    if (!usable())
        return false;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QStringList kept;
    kept.reserve(names.size());
    const QByteArray bytes = roster_format::serialize(names, &kept);
    return write(bytes, kept);
}

bool RosterFile::rewrite(const QStringList& names) {
    if (!usable())
        return false;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    RosterLock lock(m_path + QStringLiteral(".lock"));
    if (!lock.take(lockWaitMs)) {
        m_lastError = lock.error();
        return false;
    }
    if (!QFileInfo::exists(m_path))
        return save(names);
    LoadResult result = LoadResult::Failed;
    std::optional<QStringList> there = readExisting(result);
    if (!there)
        return false;
    list_order::applyChange(*there, names, {});
    m_stamp.reset(); // until written: the file is read again next time
    return write(roster_format::serializeClean(*there), *there);
}

bool RosterFile::write(const QByteArray& bytes, const QStringList& names, bool creating) {
    if (!usable())
        return false;
    QString why;
    if (!file_error::writeWhole(m_path, bytes, &why)) {
        m_lastError =
            (creating ? tr("Cannot create %1: %2") : tr("Cannot write %1: %2")).arg(m_path, why);
        return false;
    }
    remember(names);
    // A seed from the program's folder is written as it was found.
    m_asWritten = !creating || bytes == roster_format::serialize(names);
    return true;
}

std::optional<QStringList> RosterFile::apply(const QStringList& add, const QStringList& remove) {
    // No change at all (a quiz start, a close) to a file as this program
    // writes it: the roster as it stands, read only if someone else changed
    // it; no lock is taken and nothing is written. A file made elsewhere is
    // still written once in the program's form.
    if (add.isEmpty() && remove.isEmpty()) {
        LoadResult result = LoadResult::Failed;
        std::optional<QStringList> names = current(result);
        if (!names || m_asWritten)
            return names;
    }
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    RosterLock lock(m_path + QStringLiteral(".lock"));
    if (!lock.take(lockWaitMs)) {
        m_lastError = lock.error();
        return std::nullopt;
    }
    LoadResult result = LoadResult::Failed;
    if (!current(result))
        return std::nullopt;
    // The names held are changed in place, not copied: a class of 10,000
    // costs what the change touches and one write. The names held are
    // clean already (read or changed through the one rule).
    QStringList names = std::move(m_known);
    m_known = QStringList();
    // A change that changes nothing in a file as this program writes it is
    // no write at all.
    if (!list_order::applyChange(names, add, remove) && m_asWritten) {
        m_known = std::move(names);
        return m_known;
    }
    m_stamp.reset(); // until written: the file is read again next time
    if (!write(roster_format::serializeClean(names), names))
        return std::nullopt;
    return m_known; // the names as written, shared with the memory
}
