#include "core/results/QuizRecord.h"

#include "core/common/Formats.h"
#include "core/common/NumberReading.h"
#include "core/results/LevelRule.h"
#include "core/store/StudentRecord.h"

#include <cmath>

namespace {

std::optional<int> percent(const QString& part, const QString& whole) {
    const double b = RecordFigures::number(whole);
    if (b == 0)
        return std::nullopt;
    // A share no quiz can give (a figure edited by hand) has no figure.
    const double share = RecordFigures::number(part) / b * 100.0;
    if (!(std::fabs(share) <= 1.0e9))
        return std::nullopt;
    return figures::percentageFigure(RecordFigures::number(part), b);
}

std::optional<double> ratio(const QString& part, const QString& whole) {
    const double b = RecordFigures::number(whole);
    if (b == 0)
        return std::nullopt;
    return RecordFigures::number(part) / b;
}

} // namespace

RecordFigures RecordFigures::fromSection(const SettingsStore::Section& section) {
    RecordFigures r;
    r.level = section.value(RecordKey::Level);
    r.totalCorrect = section.value(RecordKey::TotalCorrect);
    r.totalAttempted = section.value(RecordKey::TotalAttempted);
    r.totalTime = section.value(RecordKey::TotalTime);
    r.lastCorrect = section.value(RecordKey::LastCorrect);
    r.lastAttempted = section.value(RecordKey::LastAttempted);
    r.lastTime = section.value(RecordKey::LastTime);
    return r;
}

double RecordFigures::number(const QString& stored) {
    // Every use converts it with a range check of its own (a level too
    // large is the largest level); what is not a finite number is 0.
    const double value = reading::strictNumber(stored).value_or(0.0);
    return std::isfinite(value) ? value : 0.0;
}

std::optional<int> RecordFigures::overallPercent() const {
    return percent(totalCorrect, totalAttempted);
}

std::optional<double> RecordFigures::overallSecondsPerAnswer() const {
    return ratio(totalTime, totalAttempted);
}

std::optional<int> RecordFigures::lastPercent() const {
    return percent(lastCorrect, lastAttempted);
}

std::optional<double> RecordFigures::lastSecondsPerAnswer() const {
    return ratio(lastTime, lastAttempted);
}

std::optional<RecordFigures> readRecord(SettingsStore& store, const QString& pupil) {
    const std::optional<SettingsStore::Section> section = store.section(pupil);
    if (!section)
        return std::nullopt;
    return RecordFigures::fromSection(*section);
}

std::optional<RecordedQuiz> recordQuiz(SettingsStore& store, const QString& pupil,
                                       const QuizOutcome& quiz, bool advancing,
                                       const QList<Answer>& answers, const QString& key,
                                       const QString& choice) {
    // What the quiz adds to the record as it stands under the pupil's lock.
    const auto writes = [&](const SettingsStore::Section& section) {
        const RecordFigures before = RecordFigures::fromSection(section);
        KeyValues out;
        // A pupil whose record went during the quiz (deleted elsewhere)
        // starts again from level 1, as a fresh record does.
        const bool noLevel = before.level.isEmpty();
        const long long level = noLevel ? 1 : storedNumber(before.level);
        if (advancing || noLevel)
            out.append({RecordKey::Level, QString::number(level + (advancing ? 1 : 0))});
        out.append({RecordKey::LastCorrect, QString::number(quiz.right)});
        out.append({RecordKey::LastAttempted, QString::number(quiz.completed)});
        out.append({RecordKey::LastTime, QString::number(quiz.seconds)});
        const auto total = [](const QString& stored, int add) {
            return QString::number(storedNumber(stored) + add);
        };
        out.append({RecordKey::TotalCorrect, total(before.totalCorrect, quiz.right)});
        out.append({RecordKey::TotalAttempted, total(before.totalAttempted, quiz.completed)});
        out.append({RecordKey::TotalTime, total(before.totalTime, quiz.seconds)});
        return out;
    };
    // A lab's server works the record out itself, by the same rules.
    const std::optional<PupilRecords::Recorded> recorded =
        store.isShared()
            ? store.records().recordOnServer(pupil, key,
                                             {quiz.right, quiz.completed, quiz.seconds, advancing},
                                             answers, choice)
            : store.records().record(pupil, key, answers, writes, choice);
    if (!recorded)
        return std::nullopt;
    RecordedQuiz out;
    out.before = RecordFigures::fromSection(recorded->before);
    out.after = RecordFigures::fromSection(recorded->after);
    out.already = recorded->already;
    return out;
}

QuizResult recordFinishedQuiz(SettingsStore& store, const QString& pupil, const FinishedQuiz& quiz,
                              const QuizSettings& active) {
    QuizResult result;
    const QuizOutcome& o = quiz.outcome;
    // A quiz of the week's tables is no quiz of the pupil's level: it
    // moves nobody up.
    result.advanceRule = active.advanceSelected() && !active.mixesWeek();
    result.advancing = level_rule::advances(std::int16_t(o.completed), std::int16_t(o.right),
                                            result.advanceRule, active.percentage);
    result.recorded =
        recordQuiz(store, pupil, o, result.advancing, quiz.answers, quiz.key, active.historyCode());
    return result;
}
