#pragma once

// One computer of a lab as the program has it, for the lab programs under
// bench/lab/: its store's roster session and mode, the quiz start, and a
// quiz answered as a pupil would.
#include "core/quiz/FinishedQuiz.h"
#include "core/quiz/ProblemRange.h"
#include "core/quiz/RandomSource.h"
#include "core/roster/RosterSession.h"
#include "core/roster/RosterTable.h"
#include "core/start/QuizStart.h"
#include "core/store/SettingsStore.h"
#include "core/teacher/ProgramMode.h"

#include <QDateTime>
#include <QUuid>

#include <cstdio>

namespace lab_server {

struct LabComputer {
    explicit LabComputer(SettingsStore& s) : store(s), roster(s), session(roster, s), mode(s) {
        store.setChangeHandler([](const QString&) {});
        session.load();
        mode.restore();
    }

    // A quiz of `answers` problems started for the pupil; says why when it
    // was refused.
    quiz_start::Outcome start(const QString& pupil, int answers) {
        quiz_start::Context context{store, session, mode, range, random};
        QuizSettings pupils;
        pupils.problemCount = QString::number(answers);
        quiz_start::Outcome started = quiz_start::run(context, pupil, pupils);
        if (started.refusal != quiz_start::Refusal::None || !started.source)
            std::printf("FAILED start %d %s\n", int(started.refusal), qPrintable(started.detail));
        return started;
    }

    // The quiz answered: three of four right, each a little slower.
    static FinishedQuiz answered(const quiz_start::Outcome& started, int answers) {
        FinishedQuiz quiz;
        quiz.key = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QDateTime first = QDateTime::currentDateTimeUtc();
        for (int i = 0; i < answers; ++i) {
            const auto f = started.source->next();
            quiz.answers.append(
                {f.first, f.second, i % 4 != 0, 1500 + 100 * i, first.addSecs(2 * i)});
        }
        quiz.outcome = {answers * 3 / 4, answers, 2 * answers};
        return quiz;
    }

    SettingsStore& store;
    RosterTable roster;
    RosterSession session;
    ProgramMode mode;
    ProblemRange range;
    FixedSeedRandom random;
};

} // namespace lab_server
