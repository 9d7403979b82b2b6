#pragma once

#include "core/quiz/DrillTally.h"
#include "core/quiz/ProblemRange.h"
#include "core/quiz/RandomSource.h"

#include <QString>

#include <memory>

// State that outlives the windows which use it.
struct Module1 {
    ProblemRange range;
    DrillTally tally;
    std::unique_ptr<RandomSource> random = std::make_unique<FixedSeedRandom>();
    // The password prompt's answer; it outlives the prompt.
    bool LoginSucceeded = false;
};
