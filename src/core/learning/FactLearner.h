#pragma once

#include "core/learning/Answer.h"
#include "core/learning/PairMemory.h"
#include "core/learning/RecentAnswers.h"

#include <QMap>
#include <QPair>
#include <QSet>

// How many of the grid's facts a pupil knew and had automatic at the end
// of a week.
struct WeekCounts {
    int known = 0;
    int automatic = 0;
    bool operator==(const WeekCounts& o) const {
        return known == o.known && automatic == o.automatic;
    }
};

// What a pupil's answers add up to: the latest answers per fact (what the
// fact chart reads), the memory of each pair (what practice deals from),
// and the counts of known and automatic facts week by week. One quiz is
// taken in from the states its facts had before; a whole answer log is
// taken in from nothing. Either way the same rules apply.
class FactLearner {
public:
    using Fact = QPair<int, int>;

    // States as they stand before the answers to take in.
    void setRecent(const Fact& fact, const RecentAnswers& recent) { m_recent[fact] = recent; }
    void setMemory(const PairMemory& memory) { m_memory[{memory.low, memory.high}] = memory; }
    void setCounts(const WeekCounts& counts) { m_counts = counts; }

    // One more answer, given at `at` (milliseconds since 1970, UTC), after
    // those already taken in.
    void take(const Answer& answer, qint64 at);

    // The facts whose latest answers were set or answered, with their state
    // now: those of one quiz, or every fact of a whole log.
    const QMap<Fact, RecentAnswers>& recent() const { return m_recent; }
    // The pairs the answers taken in changed, with their state now; pairs
    // only set are not among them.
    QList<PairMemory> changedMemory() const;
    // Every pair held, set or answered.
    const QMap<Fact, PairMemory>& memory() const { return m_memory; }
    // The weeks the answers fell in, with the counts at their end so far. By
    // week: the Monday that starts it, as a Julian day.
    const QMap<qint64, WeekCounts>& weeks() const { return m_weeks; }
    const WeekCounts& counts() const { return m_counts; }

    // The week of a moment, on the computer's calendar.
    static qint64 weekOf(qint64 ms);

private:
    // The week last found, as the moments it runs over: a log read in order
    // stays in one week for many answers.
    qint64 weekAt(qint64 ms);

    qint64 m_weekFrom = 0;
    qint64 m_weekTo = 0;
    qint64 m_week = 0;
    QMap<Fact, RecentAnswers> m_recent;
    QMap<Fact, PairMemory> m_memory;
    QSet<Fact> m_answeredPairs;
    QMap<qint64, WeekCounts> m_weeks;
    WeekCounts m_counts;
};
