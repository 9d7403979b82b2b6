#pragma once

#include "core/quiz/ProblemRange.h"
#include "core/quiz/RandomSource.h"

#include <cstdint>

// The two factors of one problem, the first written above the second.
struct Factors {
    std::int16_t first = 0;
    std::int16_t second = 0;

    friend bool operator==(const Factors& a, const Factors& b) {
        return a.first == b.first && a.second == b.second;
    }
};

// Where a drill takes its problems from. A source hears how each of its
// problems was answered, so that it may bring one back.
class ProblemSource {
public:
    virtual ~ProblemSource() = default;
    virtual Factors next() = 0;
    virtual void judged(const Factors& problem, bool right) {
        (void)problem;
        (void)right;
    }
};

// Both factors drawn from a range, the first before the second.
class RangeSource : public ProblemSource {
public:
    RangeSource(const ProblemRange& range, RandomSource& random)
        : m_range(range), m_random(random) {}
    Factors next() override;

private:
    ProblemRange m_range;
    RandomSource& m_random;
};
