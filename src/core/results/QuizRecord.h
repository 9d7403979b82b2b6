#pragma once

#include "core/quiz/FinishedQuiz.h"
#include "core/quiz/QuizSettings.h"
#include "core/store/SettingsStore.h"

#include <QString>

#include <optional>

// A pupil's record as stored, with the figures the results window and the
// class report show. A figure whose divisor is 0 has no value.
struct RecordFigures {
    QString level;
    QString totalCorrect;
    QString totalAttempted;
    QString totalTime;
    QString lastCorrect;
    QString lastAttempted;
    QString lastTime;

    static RecordFigures fromSection(const SettingsStore::Section& section);
    // A stored text as a number; text that is not a number counts as 0.
    static double number(const QString& stored);

    // The percentage figure of "TotalCorrect" out of "TotalAttempted".
    std::optional<int> overallPercent() const;
    // "TotalTime" divided by "TotalAttempted".
    std::optional<double> overallSecondsPerAnswer() const;
    // The percentage figure of "LastCorrect" out of "LastAttempted".
    std::optional<int> lastPercent() const;
    // "LastTime" divided by "LastAttempted".
    std::optional<double> lastSecondsPerAnswer() const;
};

// A pupil's record; nullopt when the store cannot be read, every text empty
// when the pupil has none.
std::optional<RecordFigures> readRecord(SettingsStore& store, const QString& pupil);

struct RecordedQuiz {
    RecordFigures before; // the record as the quiz found it
    // The record as the quiz left it: `before` with the values the quiz
    // wrote over it, worked out in memory under the pupil's lock, not read
    // back.
    RecordFigures after;
    // The store had this quiz already (sent before, from this computer's
    // journal): nothing was written again, and `before` is the record now.
    bool already = false;
};

// Writes a quiz into the pupil's record in one write transaction: "Level"
// one up when the pupil advances, then "LastCorrect", "LastAttempted",
// "LastTime", then the three totals with this quiz added. Two copies of the
// program recording for the same pupil add up. nullopt, with nothing
// written, when the store cannot be read or written.
// The quiz's answers are kept in the same transaction: a quiz's answers and
// its totals are kept or lost together. A quiz with a key is taken once.
// The pupil's history gains the quiz, with `choice` (what was asked).
std::optional<RecordedQuiz> recordQuiz(SettingsStore& store, const QString& pupil,
                                       const QuizOutcome& quiz, bool advancing,
                                       const QList<Answer>& answers = {}, const QString& key = {},
                                       const QString& choice = {});

// A finished quiz judged by the level rule and written into the pupil's
// record, as the results window shows it.
struct QuizResult {
    bool advanceRule = false;             // the settings chose the level rule
    bool advancing = false;               // and the quiz moves the pupil up
    std::optional<RecordedQuiz> recorded; // nullopt when it could not be written
};

QuizResult recordFinishedQuiz(SettingsStore& store, const QString& pupil, const FinishedQuiz& quiz,
                              const QuizSettings& active);
