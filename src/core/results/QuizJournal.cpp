#include "core/results/QuizJournal.h"

#include "core/common/FileError.h"
#include "core/results/QuizRecord.h"
#include "core/store/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString suffix = QStringLiteral(".quiz");

QJsonObject toJson(const KeptQuiz& q) {
    QJsonArray answers;
    for (const Answer& a : q.answers)
        answers.append(QJsonArray{a.first, a.second, a.right, double(a.ms),
                                  double(a.asked.toMSecsSinceEpoch())});
    return QJsonObject{{QStringLiteral("key"), q.key},
                       {QStringLiteral("store"), q.store},
                       {QStringLiteral("pupil"), q.pupil},
                       {QStringLiteral("right"), q.outcome.right},
                       {QStringLiteral("completed"), q.outcome.completed},
                       {QStringLiteral("seconds"), q.outcome.seconds},
                       {QStringLiteral("advancing"), q.advancing},
                       {QStringLiteral("answers"), answers}};
}

std::optional<KeptQuiz> fromJson(const QByteArray& bytes) {
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    KeptQuiz q;
    q.key = o.value(QStringLiteral("key")).toString();
    q.store = o.value(QStringLiteral("store")).toString();
    q.pupil = o.value(QStringLiteral("pupil")).toString();
    q.outcome.right = o.value(QStringLiteral("right")).toInt();
    q.outcome.completed = o.value(QStringLiteral("completed")).toInt();
    q.outcome.seconds = o.value(QStringLiteral("seconds")).toInt();
    q.advancing = o.value(QStringLiteral("advancing")).toBool();
    for (const QJsonValue& v : o.value(QStringLiteral("answers")).toArray()) {
        const QJsonArray a = v.toArray();
        if (a.size() != 5)
            return std::nullopt;
        q.answers.append({a[0].toInt(), a[1].toInt(), a[2].toBool(), qint64(a[3].toDouble()),
                          QDateTime::fromMSecsSinceEpoch(qint64(a[4].toDouble()), Qt::UTC)});
    }
    if (q.key.isEmpty() || q.pupil.isEmpty())
        return std::nullopt;
    return q;
}

} // namespace

QuizJournal::QuizJournal(QString folder) : m_folder(std::move(folder)) {}

QString QuizJournal::defaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("unsent"));
}

QString QuizJournal::fileOf(const QString& key) const {
    // The key is this program's own (a UUID); anything else in it is kept
    // out of the file's name.
    QString safe = key;
    safe.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]")));
    return QDir(m_folder).filePath(safe + suffix);
}

bool QuizJournal::keep(const KeptQuiz& quiz) {
    if (!QDir().mkpath(m_folder)) {
        m_lastError = tr("Cannot create %1").arg(m_folder);
        return false;
    }
    QFile::setPermissions(m_folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QString why;
    const QString path = fileOf(quiz.key);
    if (!file_error::writeWhole(path, QJsonDocument(toJson(quiz)).toJson(QJsonDocument::Compact),
                                &why)) {
        m_lastError = tr("Cannot write %1: %2").arg(path, why);
        return false;
    }
    m_lastError.clear();
    return true;
}

QList<KeptQuiz> QuizJournal::waiting(const QString& store) const {
    QDir dir(m_folder);
    // Oldest first: the order the quizzes were taken.
    const QFileInfoList files =
        dir.entryInfoList({QLatin1Char('*') + suffix}, QDir::Files, QDir::Time | QDir::Reversed);
    QList<KeptQuiz> out;
    for (const QFileInfo& info : files) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const std::optional<KeptQuiz> quiz = fromJson(file.readAll());
        if (quiz && quiz->store == store)
            out.append(*quiz);
    }
    return out;
}

int QuizJournal::send(SettingsStore& store) {
    int sent = 0;
    for (const KeptQuiz& q : waiting(store.path())) {
        // Taken before (the first try reached the store after all) or now:
        // either way the store has it, and the file goes.
        if (!recordQuiz(store, q.pupil, q.outcome, q.advancing, q.answers, q.key)) {
            m_lastError = store.lastError();
            break;
        }
        QFile::remove(fileOf(q.key));
        ++sent;
    }
    return sent;
}
