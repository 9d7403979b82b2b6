#pragma once

#include "core/facts/FactChart.h"
#include "core/quiz/ProblemSource.h"

#include <QList>

// A pupil's missed facts: the cells of the pupil's fact chart that were asked
// and are not green, row by row, each as the chart shows it (the first
// factor the row). The chart's own colour rule decides.
QList<Factors> missedFacts(const FactChart& chart);
