#include "core/start/QuizStart.h"

#include "core/common/NumberReading.h"
#include "core/common/PupilName.h"
#include "core/common/Spaces.h"
#include "core/facts/Practice.h"
#include "core/store/SettingsStore.h"
#include "core/teacher/ProgramMode.h"

#include <QDateTime>

namespace quiz_start {

bool boundAccepted(const QString& text) {
    const std::optional<double> bound = reading::strictNumber(text);
    return bound && *bound >= 1 && *bound <= 30;
}

namespace {

Outcome refused(Refusal refusal, QString detail = {}) {
    Outcome out;
    out.refusal = refusal;
    out.detail = std::move(detail);
    return out;
}

Outcome& stop(Outcome& out, Refusal refusal, QString detail = {}) {
    out.refusal = refusal;
    out.detail = std::move(detail);
    out.source.reset();
    return out;
}

void note(Outcome& out, RosterSession::Problem problem) {
    if (problem)
        out.problems.append(std::move(problem));
}

} // namespace

Outcome run(Context& c, const QString& typed, const QuizSettings& pupils) {
    // No quiz runs on settings that could not be read.
    if (!c.mode.readBeforeQuiz())
        return refused(Refusal::ModeUnreadable, c.store.lastError());
    if (!pupils.hasLimit())
        return refused(Refusal::MissingData);
    if (!boundAccepted(pupils.randomBound))
        return refused(Refusal::InvalidNumber);

    Outcome out;
    // The pupil as the list and the store know them, however the name was
    // typed or pasted.
    const QString name = pupil_name::clean(typed);
    out.pupil = name;
    const bool listed = c.roster.isListed(name);
    note(out, c.roster.seedListed());
    if (!listed && !name.isEmpty())
        note(out, c.roster.listAndSeed(name));
    if (trimSpaces(name).isEmpty())
        return std::move(stop(out, Refusal::NoName));
    note(out, c.roster.save());

    out.settings = c.mode.inForce(pupils);
    const QuizChoice choice = out.settings.choice;
    if (choice.kind == QuizChoice::Kind::Missed) {
        // The pupil's own session instead of a range: reviews, missed
        // facts and a few new ones, from what the pupil holds now.
        AnswerStore& answers = c.store.answers();
        const auto facts = answers.recent({name});
        const auto memory = facts ? answers.memory(name) : std::nullopt;
        if (!facts || !memory)
            return std::move(stop(out, Refusal::AnswersUnreadable, c.store.lastError()));
        // Never empty: there is always a new pair, a review or a known one.
        // While the week's tables are set, practice keeps to them.
        const WeekFacts& week = out.settings.week;
        PracticePlan plan = planPractice(
            *memory, FactChart::fromSummary(*facts), QDateTime::currentMSecsSinceEpoch(),
            week.isSet() ? PairFilter([week](int a, int b) { return week.holds(a, b); })
                         : PairFilter());
        out.source = std::make_unique<PracticeDeck>(std::move(plan), c.random);
        return out;
    }
    if (out.settings.mixesWeek()) {
        out.source = std::make_unique<WeekSource>(out.settings.week, c.random);
        return out;
    }
    QString level;
    if (choice.kind == QuizChoice::Kind::Advance) {
        const std::optional<QString> stored = c.store.lookup(name, RecordKey::Level);
        if (!stored)
            return std::move(stop(out, Refusal::LevelUnreadable, c.store.lastError()));
        level = *stored;
    }
    if (const auto range = problem_range::forChoice(choice, out.settings.randomBound, level))
        c.range = *range;
    out.source = std::make_unique<RangeSource>(c.range, c.random);
    return out;
}

} // namespace quiz_start
