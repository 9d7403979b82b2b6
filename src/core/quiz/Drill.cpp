#include "core/quiz/Drill.h"

#include <algorithm>

#include <QUuid>

#include "core/common/Formats.h"
#include "core/common/NumberReading.h"
#include "core/common/Spaces.h"
#include "core/quiz/Problem.h"

#include <limits>

namespace {

// No count goes past 16 bits.
constexpr std::int16_t largestCount = std::numeric_limits<std::int16_t>::max();

} // namespace

Factors RangeSource::next() {
    Factors f;
    f.first = problem::drawFactor(m_range.intSpan1, m_range.intLow1, m_random.next());
    f.second = problem::drawFactor(m_range.intSpan2, m_range.intLow2, m_random.next());
    return f;
}

Drill::Drill(ProblemSource& source, QString problemCount, QString timeLimit)
    : m_source(source), m_problemCount(std::move(problemCount)), m_timeLimit(std::move(timeLimit)),
      m_key(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    draw();
}

void Drill::draw() {
    const Factors f = m_source.next();
    m_tally.intNumber1 = f.first;
    m_tally.intNumber2 = f.second;
    m_tally.strQuestion = problem::questionText(f.first, f.second, Sign);
}

qint64 answer_time::thinking(qint64 ms, qint64 typingMs, bool afterCorrection) {
    ms = std::max<qint64>(ms, 0);
    if (!afterCorrection)
        return ms;
    const qint64 typing = typingMs >= 0 ? std::min(typingMs, ms) : 0;
    return std::max(ms - CorrectionReadingMs, typing);
}

Drill::Judgement Drill::answer(const QString& typed, qint64 ms, const QDateTime& at,
                               qint64 typingMs) {
    Judgement j;
    const QString text = trimSpaces(typed);
    if (m_over || text.isEmpty())
        return j;
    DrillTally& t = m_tally;
    j.problem = {t.intNumber1, t.intNumber2};
    j.product = double(t.intNumber1) * double(t.intNumber2);
    const std::optional<double> given = reading::strictNumber(text);
    const bool right = given && *given == j.product;
    j.verdict = right ? Verdict::Right : Verdict::Wrong;
    ++(right ? t.intRight : t.intWrong);
    ++t.intCompleted;
    t.answers.append({j.problem.first, j.problem.second, right,
                      answer_time::thinking(ms, typingMs, m_afterCorrection), at});
    m_afterCorrection = !right;
    t.intPercentage =
        QString::number(figures::percentageFigure(t.intRight, t.intCompleted)) + QLatin1Char('%');
    m_source.judged(j.problem, right);
    draw();

    if (!m_problemCount.isEmpty() && reading::leadingNumber(m_problemCount) == t.intCompleted)
        m_over = true;
    else if (t.intCompleted == largestCount)
        m_over = true;
    return j;
}

void Drill::tick() {
    if (m_over)
        return;
    ++m_tally.intSeconds;
    if (!m_timeLimit.isEmpty() && m_tally.intSeconds >= reading::leadingNumber(m_timeLimit))
        m_over = true;
    else if (m_tally.intSeconds == largestCount)
        m_over = true;
}

FinishedQuiz Drill::finished() const {
    return {{m_tally.intRight, m_tally.intCompleted, m_tally.intSeconds}, m_tally.answers, m_key};
}
