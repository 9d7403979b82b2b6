#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdlib>

// A speech-dispatcher of its own, for the speech test and benchmark: its
// settings in a temporary folder, its socket there, and espeak-ng's sound
// going through ALSA's file plugin into a raw file instead of a sound card,
// so that no sound server is needed and what was said can be measured.
// Programs reach it through SPEECHD_ADDRESS, which start() sets.
class SpeechServer {
public:
    ~SpeechServer() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    static QString program() {
        return QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
    }

    // False, with `why`, when the server could not be started.
    bool start(QString& why) {
        const QString conf = m_dir.filePath(QStringLiteral("conf"));
        QDir().mkpath(conf + QStringLiteral("/modules"));
        const QDir system(QStringLiteral("/etc/speech-dispatcher"));
        for (const QString& name : system.entryList(QDir::Files))
            QFile::copy(system.filePath(name), conf + '/' + name);
        for (const QString& name :
             QDir(system.filePath(QStringLiteral("modules"))).entryList(QDir::Files))
            QFile::copy(system.filePath(QStringLiteral("modules/") + name),
                        conf + QStringLiteral("/modules/") + name);
        QFile settings(conf + QStringLiteral("/speechd.conf"));
        if (!settings.open(QIODevice::Append)) {
            why = QStringLiteral("cannot write ") + settings.fileName();
            return false;
        }
        settings.write("\nAudioOutputMethod \"alsa\"\nDefaultModule espeak-ng\n");
        settings.close();
        QFile alsa(m_dir.filePath(QStringLiteral(".asoundrc")));
        if (!alsa.open(QIODevice::WriteOnly)) {
            why = QStringLiteral("cannot write ") + alsa.fileName();
            return false;
        }
        alsa.write("pcm.!default {\n  type file\n  slave.pcm \"null\"\n  file \"" +
                   sound().toUtf8() + "\"\n  format \"raw\"\n}\n");
        alsa.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.path());
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program(),
                        {QStringLiteral("-C"), conf, QStringLiteral("-s"), QStringLiteral("-t"),
                         QStringLiteral("600"), QStringLiteral("-c"), QStringLiteral("unix_socket"),
                         QStringLiteral("-S"), socket()});
        if (!m_process.waitForStarted(5000)) {
            why = m_process.errorString();
            return false;
        }
        for (int i = 0; i < 200 && !QFile::exists(socket()); ++i)
            QThread::msleep(25);
        if (!QFile::exists(socket())) {
            why = QStringLiteral("speech-dispatcher made no socket");
            return false;
        }
        qputenv("SPEECHD_ADDRESS", ("unix_socket:" + socket()).toUtf8());
        return true;
    }

    QString socket() const { return m_dir.filePath(QStringLiteral("speechd.sock")); }
    QString sound() const { return m_dir.filePath(QStringLiteral("sound.raw")); }

    // Bytes of sound so far (signed 16-bit samples).
    qint64 soundBytes() const { return QFileInfo(sound()).size(); }
    // The loudest sample so far.
    int peak() const {
        QFile f(sound());
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray data = f.readAll();
        int loudest = 0;
        for (qsizetype i = 0; i + 1 < data.size(); i += 2) {
            const auto sample = qint16(quint8(data[i]) | (quint8(data[i + 1]) << 8));
            loudest = std::max(loudest, std::abs(int(sample)));
        }
        return loudest;
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};
