#pragma once

#include "core/quiz/ProblemRange.h"

#include <QString>

#include <cstdint>

namespace problem {

// The largest whole number not above span * r + low.
std::int16_t drawFactor(std::int16_t span, std::int16_t low, double r);

// The problem as written on paper: right-aligned, the ones digits one under
// the other: "   7 \r\nX 3 ".
QString questionText(std::int16_t first, std::int16_t second, const QString& sign);

// How many characters the answer box must take so that the largest product
// of the range can be typed; never fewer than 3.
int answerLength(const ProblemRange& range);

} // namespace problem
