#pragma once

#include "core/roster/Roster.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

// The roster file "name.lst": one name per line, CR LF line ends, written as
// UTF-8 without a byte-order mark, in list order. Read: a UTF-8 or UTF-16
// byte-order mark is honoured, text that is valid UTF-8 is UTF-8, anything
// else was made elsewhere as 8-bit text and is read as Windows-1252.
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

    // Reads the names in file order; blank lines are skipped. A missing
    // file is created (from the seed roster, when there is one). A file that
    // is not text (a NUL, bytes that do not decode) is no roster: NotARoster,
    // and no names. Characters no name may hold are dropped from a line.
    LoadResult load(QStringList& names) override;

    // Replaces the file whole, so that a crash leaves the old file or the new
    // one, never half of one; a failed write leaves the old file.
    bool save(const QStringList& names);

    // The change goes to the file as it stands, under a lock file beside it,
    // and the file is written whole in list order.
    std::optional<QStringList> apply(const QStringList& add, const QStringList& remove) override;
    quint64 outsideChanges() const override { return m_outsideChanges; }

    // The names of a roster file's bytes; nullopt when they are not a roster
    // (a NUL, or bytes that do not decode as their byte-order mark says).
    static std::optional<QStringList> parse(const QByteArray& bytes);
    // Each name as pupil_name::clean() leaves it; one left empty is skipped.
    static QByteArray serialize(const QStringList& names);
    // Sorted as the list shows them: without regard to letter case, names
    // that compare equal keeping their order.
    static void sortForList(QStringList& names);
    // The list's order: without regard to letter case.
    static bool inListOrder(const QString& a, const QString& b);
    // Where a name goes in names sorted so: after every name that sorts
    // before it or with it.
    static qsizetype listPosition(const QStringList& names, const QString& name);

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
    // Also hands back the names as the file then holds them.
    static QByteArray serialize(const QStringList& names, QStringList* written);
    // Reads the file (an empty list when there is none) and remembers it.
    std::optional<QStringList> readExisting(LoadResult& result);
    void rememberRead(const QByteArray& bytes, const QStringList& names, bool asWritten);
    static std::optional<QStringList> parse(const QByteArray& bytes, bool* asWritten);
    // The names of the file as it stands: from memory when it has not
    // changed since this copy last read or wrote it.
    std::optional<QStringList> current();
    void remember(const QStringList& names);
    std::optional<Stamp> stampNow() const;
    // Writes the file whole and remembers it.
    bool write(const QByteArray& bytes, const QStringList& names, bool inListOrder);

    QString m_path;
    QString m_seedFrom;
    QString m_lastError;
    // The file as this copy last read or wrote it, in list order.
    std::optional<Stamp> m_stamp;
    QStringList m_known;
    // The bytes of the file when this copy wrote it in list order.
    struct Written {
        QByteArray bytes;
    };
    std::optional<Written> m_written;
    quint64 m_outsideChanges = 0;
};
