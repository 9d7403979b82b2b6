#pragma once

#include <QString>
#include <QStringList>

// The roster file "name.lst": one name per line, CR LF line ends, written as
// UTF-8 without a byte-order mark. A file that is not valid UTF-8 was made
// elsewhere as 8-bit text and is read as Windows-1252.
class RosterFile {
public:
    static inline const QString FileName = QStringLiteral("name.lst");

    explicit RosterFile(QString path) : m_path(std::move(path)) {}

    // Beside the program when its folder is writable, else in the user's
    // data folder (an installed program's folder is read-only).
    static QString locate(const QString& programDir, const QString& dataDir);

    QString path() const { return m_path; }
    QString lastError() const { return m_lastError; }

    enum class LoadResult { Loaded, Created, Failed };
    // Reads the names in file order; blank lines are skipped. A missing
    // file is created empty.
    LoadResult load(QStringList& names);

    // Replaces the file whole, so that a crash leaves the old file or the new
    // one, never half of one.
    bool save(const QStringList& names);

    static QStringList parse(const QByteArray& bytes);
    static QByteArray serialize(const QStringList& names);

private:
    QString m_path;
    QString m_lastError;
};
