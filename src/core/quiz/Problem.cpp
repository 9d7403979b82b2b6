#include "core/quiz/Problem.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace problem {

std::int16_t drawFactor(std::int16_t span, std::int16_t low, double r) {
    const double value = std::floor(span * r + low);
    return static_cast<std::int16_t>(std::clamp(value, -32768.0, 32767.0));
}

QString questionText(std::int16_t first, std::int16_t second, const QString& sign) {
    return QStringLiteral("   %1 \r\n%2 %3 ").arg(first).arg(sign).arg(second);
}

int answerLength(const ProblemRange& range) {
    // The extremes of each factor: r = 0 and r just below 1.
    const double almostOne = 1.0 - 0x1.0p-53;
    const auto ends = [&](std::int16_t span, std::int16_t low) {
        return std::array<double, 2>{double(low), std::floor(span * almostOne + low)};
    };
    int length = 3;
    for (double a : ends(range.intSpan1, range.intLow1)) {
        for (double b : ends(range.intSpan2, range.intLow2))
            length = std::max(length, static_cast<int>(QString::number(a * b, 'f', 0).size()));
    }
    return length;
}

} // namespace problem
