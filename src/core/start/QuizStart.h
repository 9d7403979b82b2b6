#pragma once

#include "core/quiz/ProblemRange.h"
#include "core/quiz/ProblemSource.h"
#include "core/quiz/QuizSettings.h"
#include "core/roster/RosterSession.h"

#include <QList>
#include <QString>

#include <memory>

class ProgramMode;
class RandomSource;
class SettingsStore;

// The quiz start: its checks in their order, the roster and records brought
// up to date, and either the refusal or the settings and problems of the
// quiz. The window only shows what it returns.
namespace quiz_start {

// What the start works on.
struct Context {
    SettingsStore& store;
    RosterSession& roster;
    ProgramMode& mode;
    ProblemRange& range;
    RandomSource& random;
};

enum class Refusal {
    None,
    ModeUnreadable,    // the stored mode and teacher's settings cannot be read
    MissingData,       // neither a problem count nor a time limit
    InvalidNumber,     // the random bound is not from 1 to 30
    NoName,            // the name is empty or only spaces
    LevelUnreadable,   // the pupil's level cannot be read
    AnswersUnreadable, // the pupil's answers cannot be read (practice)
};

struct Outcome {
    Refusal refusal = Refusal::None;
    QString detail; // the store's reason, for the refusals that have one
    // Failures on the way that do not stop the start, to be reported.
    QList<RosterSession::Problem> problems;
    QString pupil;         // the name as typed, as the name rule keeps it
    QuizSettings settings; // in force
    std::unique_ptr<ProblemSource> source;
};

// Whether the random bound box's text passes the bound check.
bool boundAccepted(const QString& text);

// Runs the start for the name typed. `pupils` are the settings of the
// pupils' own panel: its limit boxes and random bound are checked in either
// mode, and its settings are the quiz's in normal mode; in teacher mode the
// quiz runs with the teacher's, as the mode holds them once read again.
// The drill that follows starts from a fresh tally.
Outcome run(Context& c, const QString& name, const QuizSettings& pupils);

} // namespace quiz_start
