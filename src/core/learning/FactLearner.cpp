#include "core/learning/FactLearner.h"

#include "core/learning/FactRules.h"

#include <QDateTime>

namespace {

WeekCounts standing(const RecentAnswers& r) {
    const std::optional<qint64> median = r.median();
    return {fact_rule::known(r.asked(), r.right(), median) ? 1 : 0,
            fact_rule::automatic(r.asked(), r.right(), median) ? 1 : 0};
}

} // namespace

qint64 FactLearner::weekOf(qint64 ms) {
    const QDate day = QDateTime::fromMSecsSinceEpoch(ms).date();
    return day.addDays(1 - day.dayOfWeek()).toJulianDay();
}

qint64 FactLearner::weekAt(qint64 ms) {
    if (ms >= m_weekFrom && ms < m_weekTo)
        return m_week;
    m_week = weekOf(ms);
    const QDate monday = QDate::fromJulianDay(m_week);
    m_weekFrom = monday.startOfDay().toMSecsSinceEpoch();
    m_weekTo = monday.addDays(7).startOfDay().toMSecsSinceEpoch();
    return m_week;
}

void FactLearner::take(const Answer& answer, qint64 at) {
    const Fact fact{answer.first, answer.second};
    RecentAnswers& recent = m_recent[fact];
    const bool onGrid = fact_grid::contains(answer.first, answer.second);
    const WeekCounts before = onGrid ? standing(recent) : WeekCounts{};
    recent.add(answer.right, answer.ms, at);
    if (onGrid) {
        const WeekCounts after = standing(recent);
        m_counts.known += after.known - before.known;
        m_counts.automatic += after.automatic - before.automatic;
    }
    const PairMemory blank = PairMemory::of(answer.first, answer.second);
    const Fact pair{blank.low, blank.high};
    auto it = m_memory.find(pair);
    if (it == m_memory.end())
        it = m_memory.insert(pair, blank);
    it->answer(answer.first, answer.second, answer.right, answer.ms, at);
    m_answeredPairs.insert(pair);
    m_weeks[weekAt(at)] = m_counts;
}

QList<PairMemory> FactLearner::changedMemory() const {
    QList<PairMemory> out;
    out.reserve(m_answeredPairs.size());
    for (auto it = m_memory.cbegin(); it != m_memory.cend(); ++it) {
        if (m_answeredPairs.contains(it.key()))
            out.append(it.value());
    }
    return out;
}
