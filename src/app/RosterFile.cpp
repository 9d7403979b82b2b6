#include "RosterFile.h"

#include "common/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

QString RosterFile::locate(const QString& programDir, const QString& dataDir) {
    const QFileInfo dir(programDir);
    if (!programDir.isEmpty() && dir.isDir() && dir.isWritable())
        return QDir(programDir).filePath(FileName);
    return QDir(dataDir).filePath(FileName);
}

QStringList RosterFile::parse(const QByteArray& bytes) {
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    if (utf8.hasError())
        text = cp1252::decode(data);

    QStringList names;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.isEmpty())
            names.append(line);
    }
    return names;
}

QByteArray RosterFile::serialize(const QStringList& names) {
    QByteArray out;
    for (const QString& name : names) {
        out += name.toUtf8();
        out += "\r\n";
    }
    return out;
}

RosterFile::LoadResult RosterFile::load(QStringList& names) {
    names.clear();
    QFile file(m_path);
    if (!file.exists()) {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        if (!file.open(QIODevice::WriteOnly)) {
            m_lastError = QStringLiteral("Cannot create %1: %2").arg(m_path, file.errorString());
            return LoadResult::Failed;
        }
        return LoadResult::Created;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = QStringLiteral("Cannot read %1: %2").arg(m_path, file.errorString());
        return LoadResult::Failed;
    }
    names = parse(file.readAll());
    return LoadResult::Loaded;
}

bool RosterFile::save(const QStringList& names) {
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_lastError = QStringLiteral("Cannot write %1: %2").arg(m_path, file.errorString());
        return false;
    }
    const QByteArray bytes = serialize(names);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        m_lastError = QStringLiteral("Cannot write %1: %2").arg(m_path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}
