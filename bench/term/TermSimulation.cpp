#include "bench/term/TermSimulation.h"

#include "bench/term/PlainDeck.h"

#include "core/facts/FactChart.h"
#include "core/facts/MissedFacts.h"
#include "core/facts/Practice.h"
#include "core/learning/FactLearner.h"
#include "core/quiz/Drill.h"
#include "core/quiz/ProblemRange.h"
#include "core/quiz/ProblemSource.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace term {

namespace {

constexpr int Size = 12;
constexpr double Day = 86400.0;

// ACT-R's declarative memory with the spacing effect (Pavlik and Anderson
// 2005, 2008): activation m = ln(sum of age^-d over the traces), each
// trace's decay d = c e^m(at its making) + a, recall when m clears a
// threshold (logistic with noise s), retrieval time F e^-m. Time between
// sessions counts h times (psychological time, Pavlik and Anderson 2008).
constexpr double DecayScale = 0.217; // c
constexpr double Noise = 0.255;      // s
constexpr double Between = 0.025;    // h

struct Trace {
    double at = 0; // psychological seconds
    double decay = 0;
};

class Pupil {
public:
    Pupil(std::mt19937_64& random, int index, const Setup& setup)
        : m_random(random), m_index(index), m_setup(setup) {
        std::normal_distribution<double> decay(0.177, 0.025);
        std::normal_distribution<double> threshold(-0.704, 0.15);
        std::lognormal_distribution<double> latency(std::log(setup.latency), 0.25);
        m_a = std::clamp(decay(random), 0.12, 0.25);
        m_tau = threshold(random);
        m_f = latency(random);
    }

    // The clock: seconds of real time and of psychological time.
    void workFor(double seconds) {
        m_real += seconds;
        m_psych += seconds;
    }
    void waitFor(double seconds) {
        m_real += seconds;
        m_psych += seconds * Between * m_setup.forgetting;
    }
    double realSeconds() const { return m_real; }

    double activation(int low, int high) const {
        const auto& traces = m_traces[low - 1][high - 1];
        if (traces.empty())
            return -std::numeric_limits<double>::infinity();
        double sum = 0;
        for (const Trace& t : traces)
            sum += std::pow(std::max(m_psych - t.at, 1.0), -t.decay);
        return std::log(sum);
    }
    // A larger product is harder to hold: its threshold is raised.
    double threshold(int low, int high) const {
        return m_tau + m_setup.sizeDifficulty * double(low + high - 2) / double(2 * Size - 2);
    }
    double recall(double m, int low, int high) const {
        return 1.0 / (1.0 + std::exp((threshold(low, high) - m) / Noise));
    }
    double retrievalSeconds(double m) const { return m_f * std::exp(-m) + m_setup.motor; }

    void study(int low, int high) {
        const double m = activation(low, high);
        const double e = std::isfinite(m) ? std::exp(m) : 0.0;
        m_traces[low - 1][high - 1].push_back(
            {m_psych, DecayScale * m_setup.studyWeight * e + m_a});
    }

    // Facts met before the term: the ones, twos, fives and tens, and the
    // small squares, a few times each over the months before.
    void priorKnowledge() {
        std::uniform_int_distribution<int> times(2, 7);
        std::uniform_real_distribution<double> daysBefore(20, 150);
        for (int low = 1; low <= Size; ++low) {
            for (int high = low; high <= Size; ++high) {
                const bool easy = low == 1 || low == 2 || low == 10 || high == 10 ||
                                  (low == 5 && high <= 10) || (low == high && low <= 5);
                if (!easy)
                    continue;
                const int n = times(m_random);
                for (int i = 0; i < n; ++i) {
                    const double back = daysBefore(m_random) * Day * Between;
                    const double m = activation(low, high);
                    const double e = std::isfinite(m) ? std::exp(m) : 0.0;
                    m_traces[low - 1][high - 1].push_back(
                        {m_psych - back, DecayScale * m_setup.studyWeight * e + m_a});
                }
                auto& t = m_traces[low - 1][high - 1];
                std::sort(t.begin(), t.end(),
                          [](const Trace& x, const Trace& y) { return x.at < y.at; });
            }
        }
    }

    // One problem: recalled, counted out, or missed; the time it takes.
    struct Reply {
        bool right = false;
        double seconds = 0;
    };
    Reply answer(int first, int second) {
        const int low = std::min(first, second);
        const int high = std::max(first, second);
        std::uniform_real_distribution<double> u(0, 1);
        const double m = activation(low, high);
        Reply r;
        if (std::isfinite(m) && u(m_random) < recall(m, low, high)) {
            std::lognormal_distribution<double> jitter(0, m_setup.jitter);
            r = {true, retrievalSeconds(m) * jitter(m_random)};
        } else if (u(m_random) < std::clamp(0.95 - 0.05 * low, 0.3, 0.9)) {
            // Counted out: right, slowly, the slower the larger the factor.
            std::uniform_real_distribution<double> extra(0, 2);
            r = {true, m_setup.motor + 1.5 + 0.5 * low + extra(m_random)};
        } else {
            std::uniform_real_distribution<double> wrong(3, 7);
            r = {false, wrong(m_random)};
        }
        study(low, high); // the answer, or the correction the drill shows
        return r;
    }

    int index() const { return m_index; }

private:
    std::mt19937_64& m_random;
    int m_index;
    const Setup& m_setup;
    double m_a = 0.177;
    double m_tau = -0.704;
    double m_f = 1.8;
    double m_real = 0;
    double m_psych = 0;
    std::array<std::array<std::vector<Trace>, Size>, Size> m_traces{};
};

// The program's random source over the simulation's generator.
class Random : public RandomSource {
public:
    explicit Random(std::mt19937_64& engine) : m_engine(engine) {}
    double next() override { return std::uniform_real_distribution<double>(0, 1)(m_engine); }

private:
    std::mt19937_64& m_engine;
};

// What the program keeps of a pupil: the same learner the store runs.
FactChart chartOf(const FactLearner& learner) {
    QList<FactAnswers> summary;
    for (auto it = learner.recent().cbegin(); it != learner.recent().cend(); ++it) {
        const RecentAnswers& r = it.value();
        FactAnswers f;
        f.first = it.key().first;
        f.second = it.key().second;
        f.asked = r.asked();
        f.right = r.right();
        if (const auto median = r.median())
            f.ms = {*median};
        summary.append(f);
    }
    return FactChart::fromSummary(summary);
}

struct Scores {
    double recalled = 0;
    double automatic = 0;
};

Scores test(const Pupil& p) {
    Scores s;
    for (int a = 1; a <= Size; ++a) {
        for (int b = 1; b <= Size; ++b) {
            const double m = p.activation(std::min(a, b), std::max(a, b));
            if (!std::isfinite(m))
                continue;
            const double r = p.recall(m, std::min(a, b), std::max(a, b));
            s.recalled += r;
            if (r >= 0.9 && p.retrievalSeconds(m) <= 3.0)
                s.automatic += 1;
        }
    }
    return s;
}

} // namespace

QString methodName(Method method) {
    switch (method) {
    case Method::Practice:
        return QStringLiteral("Practice (reviews, missed and new facts)");
    case Method::MissedDeck:
        return QStringLiteral("Missed facts alone");
    case Method::TableOfWeek:
        return QStringLiteral("Table quizzes in order, a table a week");
    case Method::TableRotation:
        return QStringLiteral("Table quizzes in order, a table a quiz");
    case Method::ClassWeeks:
        return QStringLiteral("A table a week in a class's order, then review");
    case Method::RandomQuiz:
        return QStringLiteral("Random quizzes up to 12");
    }
    return {};
}

Outcome run(Method method, const Setup& setup) {
    Outcome out;
    out.method = method;
    // The same class for every method: the pupils' own seeds come first.
    std::mt19937_64 classRandom(setup.seed);
    const qint64 termStart =
        QDateTime(QDate(2026, 9, 7), QTime(10, 0), Qt::UTC).toMSecsSinceEpoch(); // a Monday
    const std::array<int, 3> sessionDays{0, 2, 4};
    for (int i = 0; i < setup.pupils; ++i) {
        std::mt19937_64 random(classRandom());
        Pupil pupil(random, i, setup);
        pupil.priorKnowledge();
        Random programRandom(random);
        FactLearner learner;
        int table = 1;
        double answered = 0;
        double worked = 0;
        double day = 0; // days since the term's start
        for (int week = 0; week < setup.weeks; ++week) {
            for (int s = 0; s < setup.sessionsPerWeek; ++s) {
                const double sessionDay = week * 7 + sessionDays[s % sessionDays.size()];
                pupil.waitFor((sessionDay - day) * Day);
                day = sessionDay;
                double used = 0;
                bool dealing = true;
                while (dealing && used < setup.sessionSeconds) {
                    const qint64 now = termStart + qint64((day * Day + used) * 1000.0);
                    std::unique_ptr<ProblemSource> source;
                    ProblemRange range;
                    const auto tableQuiz = [&] {
                        int t = week % Size + 1;
                        if (method == Method::TableRotation) {
                            t = table;
                            table = table % Size + 1;
                        }
                        QuizChoice choice = QuizChoice::ofTable(t);
                        if (method == Method::ClassWeeks) {
                            // The 2's to the 12's, a week each; the weeks
                            // after them review everything.
                            choice = week < Size - 1 ? QuizChoice::ofTable(week + 2)
                                                     : QuizChoice::random();
                        } else if (method == Method::RandomQuiz) {
                            choice = QuizChoice::random();
                        }
                        range = *problem_range::forChoice(choice, QStringLiteral("12"), {});
                        return std::make_unique<RangeSource>(range, programRandom);
                    };
                    if (method == Method::Practice) {
                        QList<PairMemory> memory = learner.memory().values();
                        source = std::make_unique<PracticeDeck>(
                            planPractice(memory, chartOf(learner), now), programRandom);
                    } else if (method == Method::MissedDeck) {
                        const QList<Factors> missed = missedFacts(chartOf(learner));
                        if (missed.isEmpty())
                            source = tableQuiz();
                        else
                            source = std::make_unique<PlainDeck>(missed, programRandom);
                    } else {
                        source = tableQuiz();
                    }
                    bool corrected = false; // the last answer's correction is on show
                    for (int n = 0; n < setup.problemsPerQuiz && used < setup.sessionSeconds; ++n) {
                        const Factors f = source->next();
                        if (f.first < 1 || f.second < 1) {
                            dealing = false; // a source with nothing to deal
                            break;
                        }
                        const Pupil::Reply reply = pupil.answer(f.first, f.second);
                        // The pupil reads a correction before answering the
                        // next problem, on that problem's clock; the verdict
                        // shows for a second.
                        const double reading = corrected ? setup.correction : 0.0;
                        const double seconds = reading + reply.seconds + 1.0;
                        const qint64 at = termStart + qint64((day * Day + used) * 1000.0);
                        // What the program keeps of the time, as the drill
                        // does: typing is the answer's motor part.
                        const qint64 kept =
                            answer_time::thinking(qint64((reading + reply.seconds) * 1000),
                                                  qint64(setup.motor * 1000), corrected);
                        corrected = !reply.right;
                        learner.take({f.first, f.second, reply.right, kept, {}}, at);
                        source->judged(f, reply.right);
                        pupil.workFor(seconds);
                        used += seconds;
                        answered += 1;
                    }
                }
                worked += used;
                day += used / Day;
            }
        }
        // The end of the term: the Monday after its last week.
        const double end = setup.weeks * 7.0;
        pupil.waitFor((end - day) * Day);
        const Scores atEnd = test(pupil);
        pupil.waitFor(setup.weeksAfter * 7.0 * Day);
        const Scores after = test(pupil);
        out.recalledAtEnd += atEnd.recalled;
        out.automaticAtEnd += atEnd.automatic;
        out.recalledAfter += after.recalled;
        out.perPupilAfter.append(after.recalled);
        out.knownByChart += chartOf(learner).known();
        out.minutes += worked / 60.0;
        out.answers += answered;
    }
    const double n = std::max(1, setup.pupils);
    out.recalledAtEnd /= n;
    out.recalledAfter /= n;
    out.automaticAtEnd /= n;
    out.knownByChart /= n;
    out.minutes /= n;
    out.answers /= n;
    return out;
}

} // namespace term
