#include "core/store/AnswerStore.h"

#include "core/learning/FactLearner.h"
#include "core/store/Connection.h"
#include "core/store/StoreSchema.h"
#include "core/store/Transaction.h"

#include <QSet>

#include <algorithm>

using store_sql::Sql;

namespace {

QDateTime fromMs(const QVariant& stored) {
    return QDateTime::fromMSecsSinceEpoch(stored.toLongLong(), Qt::UTC);
}

qint64 toMs(const QDateTime& time) {
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

std::optional<QList<FactAnswers>> factRows(const std::optional<Connection::Rows>& rows) {
    if (!rows)
        return std::nullopt;
    QList<FactAnswers> out;
    out.reserve(rows->size());
    for (const Connection::Row& row : *rows) {
        FactAnswers f;
        f.pupil = row.at(0).toString();
        f.first = row.at(1).toInt();
        f.second = row.at(2).toInt();
        f.asked = row.at(3).toInt();
        f.right = row.at(4).toInt();
        f.lastAsked = fromMs(row.at(5));
        const QString times = row.at(6).toString();
        for (QStringView t : QStringView(times).split(QLatin1Char(','), Qt::SkipEmptyParts))
            f.ms.append(t.toLongLong());
        out.append(std::move(f));
    }
    return out;
}

} // namespace

std::optional<qint64> AnswerStore::pupilId(const QString& pupil) {
    // On a lab, two computers numbering two new pupils at once may both
    // take the next number: the second insert waits for the first, takes
    // nothing, and the next try takes the number after it. No lab-wide
    // lock, so that a class's new pupils do not queue for their numbers.
    constexpr int tries = 64;
    for (int i = 0; i < tries; ++i) {
        const auto rows = m_connection.read(Sql::PupilId, {pupil});
        if (!rows)
            return std::nullopt;
        if (!rows->isEmpty())
            return rows->first().first().toLongLong();
        if (!m_connection.write(Sql::AddPupilId, {{pupil}}))
            return std::nullopt;
    }
    m_connection.setError(Connection::tr("Cannot write %1: no number could be given to %2")
                              .arg(m_connection.name(), pupil));
    return std::nullopt;
}

bool AnswerStore::ensurePupil(const QString& pupil) {
    const auto rows = m_connection.read(Sql::PupilId, {pupil});
    if (!rows)
        return false;
    return !rows->isEmpty() ||
           transact(
               m_connection, Transaction::Lock::Pupil, Transaction::Change::None,
               [&] { return pupilId(pupil).has_value(); }, pupil);
}

namespace {

PairMemory memoryRow(const Connection::Row& row) {
    PairMemory m;
    m.low = row.at(0).toInt();
    m.high = row.at(1).toInt();
    m.stability = row.at(2).toDouble();
    m.difficulty = row.at(3).toDouble();
    m.lastSeen = row.at(4).toLongLong();
    m.orders = quint8(row.at(5).toInt());
    return m;
}

} // namespace

bool AnswerStore::saveLearnt(qint64 pupil, const FactLearner& learner, bool facts) {
    if (facts) {
        QList<Connection::Row> rows;
        rows.reserve(learner.recent().size());
        for (auto it = learner.recent().cbegin(); it != learner.recent().cend(); ++it) {
            const RecentAnswers& r = it.value();
            rows.append({pupil, it.key().first, it.key().second, r.asked(), r.right(),
                         qint64(r.rightBits), r.packedTimes(), r.median().value_or(0),
                         r.lastAsked});
        }
        if (!m_connection.write(Sql::SaveFact, rows))
            return false;
    }
    QList<Connection::Row> pairs;
    const QList<PairMemory> changed = learner.changedMemory();
    pairs.reserve(changed.size());
    for (const PairMemory& m : changed)
        pairs.append({pupil, m.low, m.high, m.stability, m.difficulty, m.lastSeen, int(m.orders)});
    QList<Connection::Row> weeks;
    for (auto it = learner.weeks().cbegin(); it != learner.weeks().cend(); ++it)
        weeks.append({pupil, it.key(), it.value().known, it.value().automatic});
    return m_connection.write(Sql::SaveMemory, pairs) &&
           m_connection.write(Sql::SaveProgress, weeks);
}

bool AnswerStore::learn(qint64 pupil, const QList<Answer>& answers) {
    FactLearner learner;
    // The states of the facts this quiz asked, as they stand: the pupil's
    // facts read in one statement.
    QSet<QPair<int, int>> facts;
    for (const Answer& a : answers)
        facts.insert({a.first, a.second});
    const auto stored = m_connection.read(Sql::ReadFact, {pupil});
    if (!stored)
        return false;
    for (const Connection::Row& row : *stored) {
        const QPair<int, int> fact{row.at(0).toInt(), row.at(1).toInt()};
        if (facts.contains(fact))
            learner.setRecent(fact, RecentAnswers::unpack(quint32(row.at(2).toLongLong()),
                                                          row.at(3).toByteArray(),
                                                          row.at(4).toLongLong()));
    }
    const auto memory = m_connection.read(Sql::ReadMemory, {pupil});
    const auto counts = m_connection.read(Sql::LatestProgress, {pupil});
    if (!memory || !counts)
        return false;
    for (const Connection::Row& row : *memory)
        learner.setMemory(memoryRow(row));
    if (!counts->isEmpty())
        learner.setCounts({counts->first().at(0).toInt(), counts->first().at(1).toInt()});
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const Answer& a : answers)
        learner.take(a, a.asked.isValid() ? toMs(a.asked) : now);
    return saveLearnt(pupil, learner, true);
}

bool AnswerStore::relearnAll() {
    return transact(m_connection, Transaction::Lock::Lab, Transaction::Change::Everything, [&] {
        if (!m_connection.write(Sql::ClearMemory, {{}}) ||
            !m_connection.write(Sql::ClearProgress, {{}}))
            return false;
        const auto pupils = m_connection.read(Sql::PupilIds);
        if (!pupils)
            return false;
        qint64 done = 0;
        for (const Connection::Row& p : *pupils) {
            StoreSchema::report(m_connection, done++, pupils->size());
            const qint64 pupil = p.first().toLongLong();
            const auto log = m_connection.read(Sql::PupilLog, {pupil});
            if (!log)
                return false;
            FactLearner learner;
            for (const Connection::Row& row : *log)
                learner.take({row.at(0).toInt(),
                              row.at(1).toInt(),
                              row.at(2).toInt() != 0,
                              row.at(3).toLongLong(),
                              {}},
                             row.at(4).toLongLong());
            // The facts' summary was kept all along; only the rest is new.
            if (!saveLearnt(pupil, learner, false))
                return false;
        }
        StoreSchema::report(m_connection, done, pupils->size());
        return true;
    });
}

std::optional<QList<PairMemory>> AnswerStore::memory(const QString& pupil) {
    const auto rows = m_connection.read(Sql::PupilMemory, {pupil});
    if (!rows)
        return std::nullopt;
    QList<PairMemory> out;
    out.reserve(rows->size());
    for (const Connection::Row& row : *rows)
        out.append(memoryRow(row));
    return out;
}

bool AnswerStore::saveQuiz(const QString& pupil, const QString& key, const PastQuiz& quiz) {
    const std::optional<qint64> id = pupilId(pupil);
    return id && m_connection.write(Sql::SaveQuiz,
                                    {{*id, toMs(quiz.finished), key, quiz.choice, quiz.attempted,
                                      quiz.right, quiz.seconds, quiz.levelAfter}});
}

namespace {

PastQuiz pastQuiz(const Connection::Row& row) {
    return {row.at(0).toString(), fromMs(row.at(1)), row.at(2).toString(), row.at(3).toInt(),
            row.at(4).toInt(),    row.at(5).toInt(), row.at(6).toString()};
}

} // namespace

std::optional<QList<PastQuiz>> AnswerStore::quizzes(const QStringList& pupils) {
    if (pupils.isEmpty())
        return QList<PastQuiz>();
    const auto rows = m_connection.read(Sql::PupilQuizzes, {store_sql::jsonArray(pupils)});
    if (!rows)
        return std::nullopt;
    QList<PastQuiz> out;
    out.reserve(rows->size());
    for (const Connection::Row& row : *rows)
        out.append(pastQuiz(row));
    return out;
}

std::optional<QList<QPair<QString, PastQuiz>>> AnswerStore::allQuizzes() {
    const auto rows = m_connection.read(Sql::AllQuizzes);
    if (!rows)
        return std::nullopt;
    QList<QPair<QString, PastQuiz>> out;
    out.reserve(rows->size());
    for (const Connection::Row& row : *rows)
        out.append({row.at(7).toString(), pastQuiz(row)});
    return out;
}

std::optional<QList<AnswerStore::WeekRow>> AnswerStore::progress(const QStringList& pupils) {
    if (pupils.isEmpty())
        return QList<WeekRow>();
    const auto rows = m_connection.read(Sql::PupilProgress, {store_sql::jsonArray(pupils)});
    if (!rows)
        return std::nullopt;
    QList<WeekRow> out;
    out.reserve(rows->size());
    for (const Connection::Row& row : *rows)
        out.append(
            {row.at(0).toString(), row.at(1).toLongLong(), row.at(2).toInt(), row.at(3).toInt()});
    return out;
}

bool AnswerStore::save(const QString& pupil, const QList<Answer>& answers) {
    if (answers.isEmpty())
        return true;
    return transact(m_connection, Transaction::Lock::Pupil, Transaction::Change::None, [&] {
        const std::optional<qint64> id = pupilId(pupil);
        if (!id)
            return false;
        // Another quiz of the pupil's (on another computer) may hold answers
        // of the same milliseconds: this one's places come after theirs.
        qint64 first = toMs(answers.first().asked);
        qint64 last = first;
        for (const Answer& a : answers) {
            first = std::min(first, toMs(a.asked));
            last = std::max(last, toMs(a.asked));
        }
        const auto free = m_connection.read(Sql::FreeAnswerPlace, {*id, first, last});
        if (!free || free->isEmpty())
            return false;
        int seq = free->first().value(0).toInt();
        QList<Connection::Row> rows;
        rows.reserve(answers.size());
        for (const Answer& a : answers)
            rows.append({*id, toMs(a.asked), seq++, a.first, a.second, a.right ? 1 : 0, a.ms});
        return m_connection.write(Sql::SaveAnswer, rows) && learn(*id, answers);
    });
}

std::optional<QList<FactAnswers>> AnswerStore::recent(const QStringList& pupils) {
    if (pupils.isEmpty())
        return QList<FactAnswers>();
    if (pupils.size() == 1)
        return factRows(m_connection.read(Sql::PupilFacts, {pupils.first()}));
    const QString listed = store_sql::jsonArray(pupils);
    // Usually every pupil with answers is in the class: then the summary is
    // read whole, with no pupil to look up on each row.
    const auto share = m_connection.read(Sql::ListedShare, {listed});
    if (!share)
        return std::nullopt;
    const bool everyone = !share->isEmpty() && share->first().at(0) == share->first().at(1);
    return factRows(everyone ? m_connection.read(Sql::WholeStoreSummary)
                             : m_connection.read(Sql::ClassSummary, {listed}));
}

std::optional<QList<FactAnswers>> AnswerStore::history(const QStringList& pupils) {
    if (pupils.isEmpty())
        return QList<FactAnswers>();
    return factRows(m_connection.read(Sql::PupilHistory, {store_sql::jsonArray(pupils)}));
}

std::optional<QList<QPair<QString, Answer>>> AnswerStore::all() {
    const auto rows = m_connection.read(Sql::AllAnswers);
    if (!rows)
        return std::nullopt;
    QList<QPair<QString, Answer>> out;
    out.reserve(rows->size());
    for (const Connection::Row& row : *rows)
        out.append({row.at(0).toString(),
                    Answer{row.at(1).toInt(), row.at(2).toInt(), row.at(3).toInt() != 0,
                           row.at(4).toLongLong(), fromMs(row.at(5))}});
    return out;
}

bool AnswerStore::moveOldAnswers() {
    return transact(m_connection, Transaction::Lock::Lab, Transaction::Change::Everything, [&] {
        const auto old = m_connection.read(Sql::HasOldAnswers);
        if (!old)
            return false;
        if (old->isEmpty() || old->first().first().toInt() == 0)
            return true;
        // An old table beside today's: a store from before, or answers an
        // older program wrote after the store moved. Either way they are
        // taken in once, and the pupils that program deleted go too.
        for (const Sql forget : {Sql::ForgetUnrecordedAnswers, Sql::ForgetUnrecordedFacts,
                                 Sql::ForgetUnrecordedMemory, Sql::ForgetUnrecordedProgress,
                                 Sql::ForgetUnrecordedQuizzes, Sql::ForgetUnrecordedPupils}) {
            if (!m_connection.write(forget, {{}}))
                return false;
        }
        if (!m_connection.write(Sql::MoveOldPupils, {{}}) ||
            !m_connection.write(Sql::MoveOldAnswers, {{}}))
            return false;
        // The facts' summary gains the old table's answers, pupil after
        // pupil, in the order they were given.
        const auto rows = m_connection.read(Sql::OldAnswers);
        if (!rows)
            return false;
        qint64 pupil = -1;
        QList<Answer> answers;
        qint64 done = 0;
        const auto flush = [&] { return answers.isEmpty() || learn(pupil, answers); };
        for (const Connection::Row& row : *rows) {
            if (row.at(0).toLongLong() != pupil) {
                StoreSchema::report(m_connection, done, rows->size());
                if (!flush())
                    return false;
                answers.clear();
                pupil = row.at(0).toLongLong();
            }
            answers.append({row.at(1).toInt(), row.at(2).toInt(), row.at(3).toInt() != 0,
                            row.at(4).toLongLong(), fromMs(row.at(5))});
            ++done;
        }
        if (!flush())
            return false;
        StoreSchema::report(m_connection, done, rows->size());
        return m_connection
            .exec(store_sql::sql(Sql::DropOldAnswers, m_connection.dialect()),
                  Connection::tr("Cannot write %1").arg(m_connection.name()))
            .has_value();
    });
}
