#include "core/store/PupilRecords.h"

#include "core/store/AnswerStore.h"
#include "core/store/Connection.h"
#include "core/store/StudentRecord.h"
#include "core/store/Transaction.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <QUuid>

using store_sql::Sql;

std::optional<QString> PupilRecords::lookup(const QString& pupil, const QString& key) {
    const auto rows = m_connection.read(Sql::ReadValue, {pupil, key});
    if (!rows)
        return std::nullopt;
    return rows->isEmpty() ? QString() : rows->first().first().toString();
}

std::optional<PupilRecords::Section> PupilRecords::section(const QString& pupil) {
    return Connection::pairs(m_connection.read(Sql::ReadSection, {pupil}));
}

bool PupilRecords::save(const QString& pupil, const KeyValues& values) {
    // A lab's computer sets no figure of a record: the server works them
    // out from the quizzes.
    if (m_connection.dialect() == store_sql::Dialect::Lab) {
        m_connection.setError(Connection::tr("Cannot write %1").arg(m_connection.name()) +
                              QStringLiteral(": ") +
                              Connection::tr("a lab's computer writes a record only by a quiz"));
        return false;
    }
    QList<Connection::Row> rows;
    rows.reserve(values.size());
    for (const auto& [key, value] : values)
        rows.append({pupil, key, value});
    if (rows.size() == 1 && !m_connection.isShared() && !m_connection.transaction())
        return m_connection.write(Sql::SavePupil, rows);
    return transact(
        m_connection, Transaction::Lock::Pupil, Transaction::Change::None,
        [&] { return m_connection.write(Sql::SavePupil, rows); }, pupil);
}

bool PupilRecords::saveForEach(const QStringList& pupils, const KeyValues& values) {
    if (pupils.isEmpty() || values.isEmpty())
        return true;
    Connection::Row binds{store_sql::jsonArray(pupils)};
    for (const auto& [key, value] : values)
        binds << key << value;
    return m_connection.write(store_sql::saveForEach(m_connection.dialect(), int(values.size())),
                              {binds});
}

std::optional<QStringList> PupilRecords::withoutValue(const QStringList& pupils,
                                                      const QString& key) {
    if (pupils.isEmpty())
        return QStringList();
    std::optional<QStringList> out = Connection::texts(
        m_connection.read(Sql::PupilsWithout, {store_sql::jsonArray(pupils), key}));
    if (out)
        out->removeDuplicates();
    return out;
}

std::optional<QStringList> PupilRecords::withValue(const QString& key) {
    return Connection::texts(m_connection.read(Sql::KnownRecords, {key}));
}

std::optional<int> PupilRecords::seed(const QStringList& pupils, const QString& key,
                                      const KeyValues& values) {
    // Usually everyone has a record already, and this one read is all.
    const std::optional<QStringList> missing = withoutValue(pupils, key);
    if (!missing)
        return std::nullopt;
    if (missing->isEmpty())
        return 0;
    int written = 0;
    if (m_connection.dialect() == store_sql::Dialect::Lab) {
        // A lab's computer: the owner's function gives the fresh record of
        // its own, looking again as it writes.
        (void)values;
        const auto said = m_connection.read(Sql::SeedFresh, {store_sql::jsonArray(*missing)});
        if (!said)
            return std::nullopt;
        return said->isEmpty() ? 0 : said->first().value(0).toInt();
    }
    const bool ok = transact(m_connection, Transaction::Lock::None, Transaction::Change::None, [&] {
        if (!m_connection.isShared()) {
            // SQLite's one write lock is held: who still has none is read
            // again, and nobody writes before this commits.
            const std::optional<QStringList> still = withoutValue(*missing, key);
            if (!still || !saveForEach(*still, values))
                return false;
            written = still->isEmpty() ? 0 : m_connection.changedRows();
            return true;
        }
        // A lab's computers write at once: one statement that looks again
        // as it writes, waits for a quiz being committed and then leaves
        // its values.
        Connection::Row binds{store_sql::jsonArray(*missing), key};
        for (const auto& [k, value] : values)
            binds << k << value;
        if (!m_connection.write(store_sql::seedRecords(int(values.size())), {binds}))
            return false;
        written = m_connection.changedRows();
        return true;
    });
    if (!ok)
        return std::nullopt;
    return written;
}

bool PupilRecords::remove(const QString& pupil) {
    if (m_connection.dialect() == store_sql::Dialect::Lab) {
        const auto said = m_connection.read(Sql::DeletePupilEverywhere, {pupil});
        if (!said)
            return false;
        if (said->isEmpty() || said->first().value(0).toInt() != 0) {
            m_connection.setError(Connection::tr("Cannot write %1").arg(m_connection.name()) +
                                  QStringLiteral(": ") +
                                  Connection::tr("the server deletes a pupil only in normal mode, "
                                                 "and the lab is in teacher mode"));
            return false;
        }
        return true;
    }
    return transact(m_connection, Transaction::Lock::Lab, Transaction::Change::None, [&] {
        // And the pupil's own lock: a quiz being recorded for them ends first.
        Transaction mine(m_connection, Transaction::Lock::Pupil, Transaction::Change::None, pupil);
        if (!mine.isOpen())
            return false;
        for (const Sql statement :
             {Sql::DeletePupil, Sql::DeleteAnswers, Sql::DeleteFacts, Sql::DeleteMemory,
              Sql::DeleteProgress, Sql::DeleteQuizzes, Sql::DeletePupilId}) {
            if (!m_connection.write(statement, {{pupil}}))
                return false;
        }
        return mine.commit();
    });
}

QDateTime PupilRecords::finishedAt(const QList<Answer>& answers) {
    QDateTime last;
    for (const Answer& a : answers) {
        if (a.asked.isValid() && (!last.isValid() || a.asked > last))
            last = a.asked;
    }
    return last.isValid() ? last.toUTC() : QDateTime::currentDateTimeUtc();
}

QString PupilRecords::choiceAsked(const QString& choice, const QString& levelBefore) {
    if (choice != QLatin1String("L"))
        return choice;
    // The level rule asks the pupil's level as the quiz found it.
    const QString level = levelBefore.trimmed();
    return QStringLiteral("L:") + (level.isEmpty() ? QStringLiteral("1") : level);
}

std::optional<PupilRecords::Recorded> PupilRecords::record(const QString& pupil, const QString& key,
                                                           const QList<Answer>& answers,
                                                           const Writes& writes,
                                                           const QString& choice) {
    Recorded out;
    // Every quiz has its line in the pupil's history, by the pupil's number.
    if (!m_answers.ensurePupil(pupil))
        return std::nullopt;
    const QString quizKey =
        key.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : key;
    // The pupil's own lock: two pupils' quizzes never wait for each other.
    const bool ok = transact(
        m_connection, Transaction::Lock::Pupil, Transaction::Change::None,
        [&] {
            const std::optional<Section> before = section(pupil);
            if (!before)
                return false;
            out.before = *before;
            if (!key.isEmpty()) {
                if (!m_connection.write(Sql::ClaimQuiz,
                                        {{key, QDateTime::currentMSecsSinceEpoch()}}))
                    return false;
                if (m_connection.changedRows() == 0) {
                    // Recorded before: the record stands as it is.
                    out.already = true;
                    out.after = out.before;
                    return true;
                }
            }
            const KeyValues values = writes(out.before);
            if (!save(pupil, values) || !m_answers.save(pupil, answers))
                return false;
            // The record as now written, under the pupil's lock: what was
            // read, with this quiz's values over it, without reading again.
            out.after = out.before;
            for (const auto& [name, value] : values)
                out.after.insert(name, value);
            PastQuiz line;
            line.finished = finishedAt(answers);
            line.choice = choiceAsked(choice, out.before.value(RecordKey::Level));
            line.attempted = storedNumber(out.after.value(RecordKey::LastAttempted));
            line.right = storedNumber(out.after.value(RecordKey::LastCorrect));
            line.seconds = storedNumber(out.after.value(RecordKey::LastTime));
            line.levelAfter = out.after.value(RecordKey::Level);
            return m_answers.saveQuiz(pupil, quizKey, line);
        },
        pupil);
    if (!ok)
        return std::nullopt;
    return out;
}

std::optional<PupilRecords::Recorded>
PupilRecords::recordOnServer(const QString& pupil, const QString& key, const QuizFigures& quiz,
                             const QList<Answer>& answers, const QString& choice) {
    QJsonArray given;
    for (const Answer& a : answers)
        given.append(QJsonArray{a.first, a.second, a.right, double(a.ms),
                                a.asked.isValid() ? QJsonValue(double(a.asked.toMSecsSinceEpoch()))
                                                  : QJsonValue()});
    // A quiz is taken once by its key; one without (never from the
    // program's quizzes) gets its own.
    const QString quizKey =
        key.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : key;
    const auto rows = m_connection.read(
        Sql::RecordQuiz, {quizKey, pupil, quiz.right, quiz.completed, quiz.seconds, quiz.advancing,
                          QString::fromUtf8(QJsonDocument(given).toJson(QJsonDocument::Compact)),
                          QString::fromUtf8(QTimeZone::systemTimeZoneId()),
                          // Never NULL: a quiz that names no choice is "".
                          choice.isNull() ? QStringLiteral("") : choice});
    if (!rows)
        return std::nullopt;
    const QJsonObject said =
        QJsonDocument::fromJson(rows->isEmpty() ? QByteArray()
                                                : rows->first().value(0).toByteArray())
            .object();
    const auto section = [](const QJsonValue& v) {
        Section out;
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            out.insert(it.key(), it.value().toString());
        return out;
    };
    Recorded out;
    out.already = said.value(QStringLiteral("already")).toBool();
    out.before = section(said.value(QStringLiteral("before")));
    out.after = section(said.value(QStringLiteral("after")));
    return out;
}
