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
#include <utility>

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
                       {QStringLiteral("answers"), answers},
                       {QStringLiteral("choice"), q.choice}};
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
    // A quiz kept by an older Zorvane has no choice: its history says none.
    q.choice = o.value(QStringLiteral("choice")).toString();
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
    const auto inMemory = [&](const QString& why) {
        m_lastError = why;
        const bool there = std::any_of(m_memory.cbegin(), m_memory.cend(),
                                       [&](const KeptQuiz& q) { return q.key == quiz.key; });
        if (!there)
            m_memory.append(quiz);
        return false;
    };
    if (!QDir().mkpath(m_folder))
        return inMemory(tr("Cannot create %1").arg(m_folder));
    QFile::setPermissions(m_folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QString why;
    const QString path = fileOf(quiz.key);
    if (!file_error::writeWhole(path, QJsonDocument(toJson(quiz)).toJson(QJsonDocument::Compact),
                                &why))
        return inMemory(tr("Cannot write %1: %2").arg(path, why));
    forgetInMemory(quiz.key);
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
    for (const KeptQuiz& q : m_memory) {
        const bool onDisk = std::any_of(out.cbegin(), out.cend(),
                                        [&](const KeptQuiz& o) { return o.key == q.key; });
        if (q.store == store && !onDisk)
            out.append(q);
    }
    return out;
}

void QuizJournal::forgetInMemory(const QString& key) {
    m_memory.erase(std::remove_if(m_memory.begin(), m_memory.end(),
                                  [&](const KeptQuiz& q) { return q.key == key; }),
                   m_memory.end());
}

int QuizJournal::inMemory(const QString& store) const {
    return int(std::count_if(m_memory.cbegin(), m_memory.cend(),
                             [&](const KeptQuiz& q) { return q.store == store; }));
}

void QuizJournal::moveAsideDamaged() {
    const QFileInfoList files =
        QDir(m_folder).entryInfoList({QLatin1Char('*') + suffix}, QDir::Files);
    for (const QFileInfo& info : files) {
        QFile file(info.filePath());
        // One that cannot be read now may be read later; only what reads
        // as no quiz is moved.
        if (!file.open(QIODevice::ReadOnly) || fromJson(file.readAll()))
            continue;
        file.close();
        QString aside = info.filePath() + QStringLiteral(".damaged");
        for (int n = 2; QFileInfo::exists(aside); ++n)
            aside = info.filePath() + QStringLiteral(".%1.damaged").arg(n);
        if (QFile::rename(info.filePath(), aside))
            m_movedAside << aside;
    }
}

void QuizJournal::writeKeptInMemory() {
    const QList<KeptQuiz> kept = m_memory;
    for (const KeptQuiz& q : kept)
        keep(q);
}

QStringList QuizJournal::takeMovedAside() {
    return std::exchange(m_movedAside, {});
}

int QuizJournal::send(SettingsStore& store) {
    moveAsideDamaged();
    writeKeptInMemory();
    m_refused.clear();
    int sent = 0;
    for (const KeptQuiz& q : waiting(store.path())) {
        // Taken before (the first try reached the store after all) or now:
        // either way the store has it, and the file goes.
        if (!recordQuiz(store, q.pupil, q.outcome, q.advancing, q.answers, q.key, q.choice)) {
            m_lastError = store.lastError();
            // The server answered and refused this one: the others may
            // still go.
            if (store.connection().state() == Connection::State::Open) {
                m_refused.append({q.pupil, m_lastError});
                continue;
            }
            break;
        }
        QFile::remove(fileOf(q.key));
        forgetInMemory(q.key);
        ++sent;
    }
    return sent;
}
