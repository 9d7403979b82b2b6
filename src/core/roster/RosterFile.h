#pragma once

#include "core/roster/Roster.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

// The roster file "name.lst" (its bytes: roster_format), read and written
// under a lock file beside it, never through a link. The names are kept in
// memory and read again only when the file changed since this copy last
// read or wrote it.
class RosterFile : public Roster {
    Q_DECLARE_TR_FUNCTIONS(RosterFile)

public:
    static inline const QString FileName = QStringLiteral("name.lst");

    struct Location {
        QString path;     // where the roster is read and written
        QString seedFrom; // a roster to start from when `path` does not exist yet
    };

    // Beside the program when its folder is writable. Otherwise in the user's
    // data folder (an installed program's folder is read-only), started from
    // the program folder's roster the first time when there is one.
    static Location locate(const QString& programDir, const QString& dataDir);
    static Location locate(const QString& programDir, bool programDirWritable,
                           const QString& dataDir);

    explicit RosterFile(QString path, QString seedFrom = {})
        : m_path(std::move(path)), m_seedFrom(std::move(seedFrom)) {}

    QString path() const override { return m_path; }
    QString lastError() const override { return m_lastError; }

    // Reads the names, sorted in list order. A missing file is created (from
    // the seed roster, when there is one) the first time; once this copy has
    // read or written it, a missing file has vanished. A file that is not
    // text is no roster: NotARoster, and no names.
    LoadResult load(QStringList& names) override;

    // Replaces the file whole, so that a crash leaves the old file or the new
    // one, never half of one; a failed write leaves the old file.
    bool save(const QStringList& names);
    // A roster that vanished, made again from the names this copy holds,
    // under the lock: when another copy made it again first, these names
    // go into that one, so that neither copy's names are lost.
    bool rewrite(const QStringList& names) override;

    // The change goes to the file as it stands, under the lock, and the file
    // is written whole in list order.
    std::optional<QStringList> apply(const QStringList& add, const QStringList& remove) override;
    bool vanished() const override { return m_vanished; }
    quint64 outsideChanges() const override { return m_outsideChanges; }
    QList<int> refusedLines() const override { return m_refusedLines; }

    // What tells one version of the file from another: another copy's
    // write replaces the file, so its inode, size or time changes.
    struct Stamp {
        qint64 size = -1;
        qint64 mtimeNs = 0;
        qint64 ctimeNs = 0;
        quint64 inode = 0;
        quint64 device = 0;
        bool operator==(const Stamp& o) const {
            return size == o.size && mtimeNs == o.mtimeNs && ctimeNs == o.ctimeNs &&
                   inode == o.inode && device == o.device;
        }
    };

private:
    // The names of the file as it stands: from memory when it has not
    // changed since this copy last read or wrote it.
    std::optional<QStringList> current(LoadResult& result);
    std::optional<QStringList> readExisting(LoadResult& result);
    bool create();
    void remember(const QStringList& names);
    std::optional<Stamp> stampNow() const;
    // Writes the file whole and remembers it; `creating` for a new file.
    bool write(const QByteArray& bytes, const QStringList& names, bool creating = false);
    // The refusal of a link or special file; false, with lastError() set.
    bool usable();

    QString m_path;
    QString m_seedFrom;
    QString m_lastError;
    // The file as this copy last read or wrote it, in list order.
    std::optional<Stamp> m_stamp;
    QStringList m_known;
    bool m_seen = false;      // this copy has read or written the file
    bool m_asWritten = false; // the file is exactly as this program writes it
    bool m_vanished = false;
    quint64 m_outsideChanges = 0;
    QList<int> m_refusedLines;
};
