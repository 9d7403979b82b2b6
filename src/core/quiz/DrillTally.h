#pragma once

#include "core/store/Answers.h"

#include <QList>
#include <QString>

#include <cstdint>

// The running tally of one quiz. It outlives the drill window: the results
// window reads it, and the next quiz start resets it.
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

    // What a quiz start clears; the current problem stays until the next draw.
    void reset() {
        intSeconds = 0;
        intCompleted = 0;
        intPercentage.clear();
        intWrong = 0;
        intRight = 0;
        answers.clear();
    }
};
