#pragma once

#include "core/quiz/ProblemRange.h"
#include "core/quiz/RandomSource.h"

#include <QString>

#include <memory>

// The program's module-wide state, which outlives the windows that use it:
// the problem range, the random numbers the problems are drawn with, and
// the password prompt's answer. What a core object keeps (the roster, the
// mode, a drill's tally) is not here.
struct Module1 {
    ProblemRange range;
    std::unique_ptr<RandomSource> random = std::make_unique<FixedSeedRandom>();
    // The password prompt's answer; it outlives the prompt.
    bool LoginSucceeded = false;
};
