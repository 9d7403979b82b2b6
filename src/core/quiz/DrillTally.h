#pragma once

#include "core/learning/Answer.h"

#include <QList>
#include <QString>

#include <cstdint>

// The running tally of one quiz, kept by its Drill: the drill window shows
// it, and the results window is handed what it came to.
struct DrillTally {
    std::int16_t intSeconds = 0;
    QString strQuestion;
    std::int16_t intNumber1 = 0;
    std::int16_t intNumber2 = 0;
    std::int16_t intRight = 0;
    std::int16_t intWrong = 0;
    std::int16_t intCompleted = 0;
    QString intPercentage;
    // Every answer of this quiz, for the fact chart.
    QList<Answer> answers;
};
