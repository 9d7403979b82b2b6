#include "core/learning/PairMemory.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// FSRS-4.5's default weights.
constexpr std::array<double, 17> w{0.4872, 1.4003, 3.7145, 13.8206, 5.1618, 1.2298,
                                   0.8975, 0.031,  1.6474, 0.1367,  1.0461, 2.1072,
                                   0.0793, 0.3246, 1.587,  0.2272,  2.8755};
constexpr double Decay = -0.5;
constexpr double Factor = 19.0 / 81.0;
constexpr double DayMs = 86400000.0;
constexpr double MinStability = 0.01; // about a quarter of an hour

double initialDifficulty(int grade) {
    return w[4] - (grade - 3) * w[5];
}

double clampDifficulty(double d) {
    return std::clamp(d, 1.0, 10.0);
}

} // namespace

PairMemory PairMemory::of(int first, int second) {
    PairMemory m;
    m.low = std::min(first, second);
    m.high = std::max(first, second);
    return m;
}

PairMemory::Grade PairMemory::grade(bool right, qint64 ms) {
    if (!right)
        return Grade::Again;
    if (ms > 5000)
        return Grade::Hard;
    if (ms > 3000)
        return Grade::Good;
    return Grade::Easy;
}

double PairMemory::recall(qint64 now) const {
    if (!seen())
        return 0.0;
    const double days = std::max(0.0, double(now - lastSeen) / DayMs);
    return std::pow(1.0 + Factor * days / stability, Decay);
}

bool PairMemory::mixed() const {
    const bool bothSeen =
        (orders & (SeenLowFirst | SeenHighFirst)) == (SeenLowFirst | SeenHighFirst);
    return bothSeen && low != high && bool(orders & RightLowFirst) != bool(orders & RightHighFirst);
}

std::optional<bool> PairMemory::lowFirstWanted() const {
    if (!mixed())
        return std::nullopt;
    return !(orders & RightLowFirst);
}

void PairMemory::answer(int first, int second, bool right, qint64 ms, qint64 at) {
    const bool lowFirst = first <= second;
    orders |= lowFirst ? SeenLowFirst : SeenHighFirst;
    const quint8 rightBit = lowFirst ? RightLowFirst : RightHighFirst;
    orders = right ? quint8(orders | rightBit) : quint8(orders & ~rightBit);

    const int g = int(grade(right, ms));
    if (!seen()) {
        stability = w[g - 1];
        difficulty = clampDifficulty(initialDifficulty(g));
        lastSeen = at;
        return;
    }
    const double r = recall(at);
    if (g == int(Grade::Again)) {
        const double lapse = w[11] * std::pow(difficulty, -w[12]) *
                             (std::pow(stability + 1.0, w[13]) - 1.0) * std::exp(w[14] * (1.0 - r));
        stability = std::max(MinStability, std::min(lapse, stability));
    } else {
        // Recalling a fact one still holds well adds little: the growth
        // follows how far it had been forgotten (spacing), so answering it
        // again in the same quiz leaves it where it was.
        const double hard = g == int(Grade::Hard) ? w[15] : 1.0;
        const double easy = g == int(Grade::Easy) ? w[16] : 1.0;
        const double growth = std::exp(w[8]) * (11.0 - difficulty) * std::pow(stability, -w[9]) *
                              (std::exp(w[10] * (1.0 - r)) - 1.0) * hard * easy;
        stability *= 1.0 + growth;
    }
    // Difficulty moves with the grade and back toward that of a first good
    // answer.
    const double next = difficulty - w[6] * (g - 3);
    difficulty = clampDifficulty(w[7] * initialDifficulty(4) + (1.0 - w[7]) * next);
    lastSeen = std::max(lastSeen, at);
}
