#include "core/store/Answers.h"

#include "core/common/Median.h"
#include "core/store/SettingsStore.h"

#include <QMap>

#include <algorithm>

#include <QtAlgorithms>

using store_sql::Sql;

namespace {

QDateTime fromMs(const QVariant& stored) {
    return QDateTime::fromMSecsSinceEpoch(stored.toLongLong(), Qt::UTC);
}

qint64 toMs(const QDateTime& time) {
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

std::optional<QList<FactAnswers>> factRows(const std::optional<QList<SettingsStore::Row>>& rows) {
    if (!rows)
        return std::nullopt;
    QList<FactAnswers> out;
    out.reserve(rows->size());
    for (const SettingsStore::Row& row : *rows) {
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

void RecentAnswers::add(bool right, qint64 time, qint64 asked) {
    const qint64 kept = std::clamp<qint64>((time + Unit / 2) / Unit, 0, 0xFFFF) * Unit;
    ms.prepend(kept);
    rightBits = (rightBits << 1) | (right ? 1u : 0u);
    if (ms.size() > Kept)
        ms.resize(Kept);
    rightBits &= (1u << Kept) - 1;
    lastAsked = std::max(lastAsked, asked);
}

int RecentAnswers::right() const {
    return int(qPopulationCount(rightBits & ((1u << ms.size()) - 1)));
}

std::optional<qint64> RecentAnswers::median() const {
    return medianOf(ms);
}

QByteArray RecentAnswers::packedTimes() const {
    QByteArray out;
    out.reserve(ms.size() * 2);
    for (const qint64 t : ms) {
        const quint16 units = quint16(t / Unit);
        out.append(char(units & 0xFF));
        out.append(char(units >> 8));
    }
    return out;
}

RecentAnswers RecentAnswers::unpack(quint32 rightBits, const QByteArray& times, qint64 lastAsked) {
    RecentAnswers r;
    r.rightBits = rightBits;
    r.lastAsked = lastAsked;
    for (qsizetype i = 0; i + 1 < times.size() && r.ms.size() < Kept; i += 2)
        r.ms.append(qint64(quint8(times[i]) | (quint8(times[i + 1]) << 8)) * Unit);
    return r;
}

std::optional<qint64> AnswerStore::pupilId(const QString& pupil) {
    if (!m_store.writeRows(Sql::AddPupilId, {{pupil}}))
        return std::nullopt;
    const auto rows = m_store.readRows(Sql::PupilId, {pupil});
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return rows->first().first().toLongLong();
}

bool AnswerStore::updateFacts(qint64 pupil, const QList<Answer>& answers) {
    // Each fact the quiz asked, with its answers in the order given.
    QMap<QPair<int, int>, QList<const Answer*>> facts;
    for (const Answer& a : answers)
        facts[{a.first, a.second}].append(&a);
    QList<SettingsStore::Row> rows;
    rows.reserve(facts.size());
    for (auto it = facts.cbegin(); it != facts.cend(); ++it) {
        const auto stored =
            m_store.readRows(Sql::ReadFact, {pupil, it.key().first, it.key().second});
        if (!stored)
            return false;
        RecentAnswers recent;
        if (!stored->isEmpty()) {
            const SettingsStore::Row& row = stored->first();
            recent = RecentAnswers::unpack(quint32(row.at(0).toLongLong()), row.at(1).toByteArray(),
                                           row.at(2).toLongLong());
        }
        for (const Answer* a : it.value())
            recent.add(a->right, a->ms, toMs(a->asked));
        rows.append({pupil, it.key().first, it.key().second, recent.asked(), recent.right(),
                     qint64(recent.rightBits), recent.packedTimes(), recent.median().value_or(0),
                     recent.lastAsked});
    }
    return m_store.writeRows(Sql::SaveFact, rows);
}

bool AnswerStore::save(const QString& pupil, const QList<Answer>& answers) {
    if (answers.isEmpty())
        return true;
    return m_store.writeTransaction([&] {
        const std::optional<qint64> id = pupilId(pupil);
        if (!id)
            return false;
        QList<SettingsStore::Row> rows;
        rows.reserve(answers.size());
        int seq = 0;
        for (const Answer& a : answers)
            rows.append({*id, toMs(a.asked), seq++, a.first, a.second, a.right ? 1 : 0, a.ms});
        return m_store.writeRows(Sql::SaveAnswer, rows) && updateFacts(*id, answers);
    });
}

std::optional<QList<FactAnswers>> AnswerStore::recent(const QStringList& pupils) const {
    if (pupils.isEmpty())
        return QList<FactAnswers>();
    if (pupils.size() == 1)
        return factRows(m_store.readRows(Sql::PupilFacts, {pupils.first()}));
    const QString listed = store_sql::jsonArray(pupils);
    // Usually every pupil with answers is in the class: then the summary is
    // read whole, with no pupil to look up on each row.
    const auto share = m_store.readRows(Sql::ListedShare, {listed});
    if (!share)
        return std::nullopt;
    const bool everyone = !share->isEmpty() && share->first().at(0) == share->first().at(1);
    return factRows(everyone ? m_store.readRows(Sql::WholeStoreSummary)
                             : m_store.readRows(Sql::ClassSummary, {listed}));
}

std::optional<QList<FactAnswers>> AnswerStore::history(const QStringList& pupils) const {
    if (pupils.isEmpty())
        return QList<FactAnswers>();
    return factRows(m_store.readRows(Sql::PupilHistory, {store_sql::jsonArray(pupils)}));
}

std::optional<QList<QPair<QString, Answer>>> AnswerStore::all() const {
    const auto rows = m_store.readRows(Sql::AllAnswers);
    if (!rows)
        return std::nullopt;
    QList<QPair<QString, Answer>> out;
    out.reserve(rows->size());
    for (const SettingsStore::Row& row : *rows)
        out.append({row.at(0).toString(),
                    Answer{row.at(1).toInt(), row.at(2).toInt(), row.at(3).toInt() != 0,
                           row.at(4).toLongLong(), fromMs(row.at(5))}});
    return out;
}

bool AnswerStore::moveOldAnswers() {
    return m_store.writeTransaction([&] {
        const auto old = m_store.readRows(Sql::HasOldAnswers);
        if (!old)
            return false;
        if (old->isEmpty() || old->first().first().toInt() == 0)
            return true;
        // An old table beside today's: a store from before, or answers an
        // older program wrote after the store moved. Either way they are
        // taken in once, and the pupils that program deleted go too.
        for (const Sql forget : {Sql::ForgetUnrecordedAnswers, Sql::ForgetUnrecordedFacts,
                                 Sql::ForgetUnrecordedPupils}) {
            if (!m_store.writeRows(forget, {{}}))
                return false;
        }
        if (!m_store.writeRows(Sql::MoveOldPupils, {{}}) ||
            !m_store.writeRows(Sql::MoveOldAnswers, {{}}))
            return false;
        // The facts' summary gains the old table's answers, pupil after
        // pupil, in the order they were given.
        const auto rows = m_store.readRows(Sql::OldAnswers);
        if (!rows)
            return false;
        qint64 pupil = -1;
        QList<Answer> answers;
        const auto flush = [&] { return answers.isEmpty() || updateFacts(pupil, answers); };
        for (const SettingsStore::Row& row : *rows) {
            if (row.at(0).toLongLong() != pupil) {
                if (!flush())
                    return false;
                answers.clear();
                pupil = row.at(0).toLongLong();
            }
            answers.append({row.at(1).toInt(), row.at(2).toInt(), row.at(3).toInt() != 0,
                            row.at(4).toLongLong(), fromMs(row.at(5))});
        }
        return flush() && m_store.run(Sql::DropOldAnswers);
    });
}
