#pragma once

#include "core/learning/Answer.h"

#include <QList>
#include <QString>

// What one quiz adds to a record.
struct QuizOutcome {
    int right = 0;
    int completed = 0;
    int seconds = 0;
};

// A quiz as it ended: its counts and every answer given.
struct FinishedQuiz {
    QuizOutcome outcome;
    QList<Answer> answers;
    // The quiz's own key: the store takes a quiz with a key once, however
    // often it is sent.
    QString key;
};
