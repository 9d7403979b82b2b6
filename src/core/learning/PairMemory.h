#pragma once

#include <QtGlobal>

#include <optional>

// How well a pupil holds one pair of facts. 7 x 8 and 8 x 7 are one memory:
// a pair is known by its smaller and larger factor, and remembers which of
// its two orders were asked and how each went the last time.
//
// The model is the one of FSRS-4.5 (Ye, Su and Cao, KDD 2022; the open
// spaced-repetition project's version 4.5 and its default weights): a
// stability S in days, the time after which the chance of recall has fallen
// to 90 %, a difficulty D from 1 to 10, and the chance of recall after t
// days R = (1 + 19/81 t/S)^-0.5. Each answer is graded by its verdict and
// its time, so that a slow right answer counts less than a quick one.
struct PairMemory {
    enum class Grade { Again = 1, Hard, Good, Easy };
    // A pair is due for review once its chance of recall falls below this.
    static constexpr double DueBelow = 0.9;
    // Order bits.
    static constexpr quint8 SeenLowFirst = 1;
    static constexpr quint8 SeenHighFirst = 2;
    static constexpr quint8 RightLowFirst = 4;
    static constexpr quint8 RightHighFirst = 8;

    int low = 0;
    int high = 0;
    double stability = 0; // days; 0 until the first answer
    double difficulty = 0;
    qint64 lastSeen = 0; // milliseconds since 1970, UTC
    quint8 orders = 0;

    static PairMemory of(int first, int second);
    static Grade grade(bool right, qint64 ms);

    bool seen() const { return stability > 0; }
    // The chance of recall at `now`: 0 for a pair never seen.
    double recall(qint64 now) const;
    bool due(qint64 now) const { return seen() && recall(now) < DueBelow; }
    // Both orders asked, one right the last time and the other wrong.
    bool mixed() const;
    // The order to ask next when the pupil got one order wrong last: the
    // first factor first, or nullopt when no order is to be preferred.
    std::optional<bool> lowFirstWanted() const;

    // One more answer to the pair, in the order it was asked.
    void answer(int first, int second, bool right, qint64 ms, qint64 at);
};
