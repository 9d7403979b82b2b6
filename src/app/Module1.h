#pragma once

#include "quiz/DrillTally.h"
#include "quiz/ProblemRange.h"

// State that outlives the windows which use it.
struct Module1 {
    ProblemRange range;
    DrillTally tally;
};
