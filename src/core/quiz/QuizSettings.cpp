#include "core/quiz/QuizSettings.h"

#include "core/common/NumberReading.h"

#include <algorithm>
#include <cmath>

KeyValues QuizSettings::toData() const {
    KeyValues out;
    out.append({DataKey::Percentage, percentage});
    out.append({DataKey::Advance, boolText(choice.kind == QuizChoice::Kind::Advance)});
    for (int n = 1; n <= 12; ++n)
        out.append({DataKey::opt(n), boolText(choice == QuizChoice::ofTable(n))});
    out.append({DataKey::OptRandom, boolText(choice.kind == QuizChoice::Kind::Random)});
    out.append({DataKey::MissedFacts, boolText(choice.kind == QuizChoice::Kind::Missed)});
    out.append({DataKey::RandomNumber, randomBound});
    out.append({DataKey::NumberProblem, problemCount});
    out.append({DataKey::Timed, timeLimit});
    out.append({DataKey::WeekTables, week.toText()});
    out.append({DataKey::WeekFacts, week.factsText()});
    return out;
}

QuizSettings QuizSettings::fromData(const QHash<QString, QString>& data,
                                    const QuizSettings& current) {
    QuizSettings out = current;
    out.percentage = data.value(DataKey::Percentage);
    const auto isTrue = [&](const QString& key) {
        return data.value(key) == QLatin1String("True");
    };
    // In the order of the keys: a later "True" clears an earlier one.
    if (isTrue(DataKey::Advance))
        out.choice = QuizChoice::advance();
    for (int n = 1; n <= 12; ++n) {
        if (isTrue(DataKey::opt(n)))
            out.choice = QuizChoice::ofTable(n);
    }
    if (isTrue(DataKey::OptRandom))
        out.choice = QuizChoice::random();
    if (isTrue(DataKey::MissedFacts))
        out.choice = QuizChoice::missed();
    out.randomBound = data.value(DataKey::RandomNumber);
    out.problemCount = data.value(DataKey::NumberProblem);
    out.timeLimit = data.value(DataKey::Timed);
    out.week = WeekFacts::fromText(data.value(DataKey::WeekTables), data.value(DataKey::WeekFacts));
    return out;
}

QuizSettings QuizSettings::teacherFromData(const QHash<QString, QString>& data,
                                           const QuizSettings& current) {
    if (data.value(DataKey::Percentage).isEmpty())
        return current;
    return fromData(data, current);
}

namespace limit_step {
namespace {

int clampedWhole(const QString& text) {
    const double rounded = std::nearbyint(reading::leadingNumber(text));
    return static_cast<int>(std::clamp(rounded, -32768.0, 32767.0));
}

} // namespace

QString up(const QString& text) {
    return QString::number(std::min(clampedWhole(text) + 1, 32767));
}

QString down(const QString& text) {
    const int value = clampedWhole(text);
    return value > 1 ? QString::number(value - 1) : text;
}

} // namespace limit_step

QString QuizSettings::historyCode() const {
    if (mixesWeek())
        return QStringLiteral("M:") + week.toText() +
               (week.facts.isEmpty() ? QString() : QLatin1Char(';') + week.factsText());
    switch (choice.kind) {
    case QuizChoice::Kind::Table:
        return QStringLiteral("T:%1").arg(choice.table);
    case QuizChoice::Kind::Random: {
        // The bound as the quiz read it; a quiz starts only with one from
        // 1 to 30.
        bool whole = false;
        const int bound = randomBound.trimmed().toInt(&whole);
        return whole && bound > 0 && bound < 100000 ? QStringLiteral("R:%1").arg(bound)
                                                    : QStringLiteral("R:12");
    }
    case QuizChoice::Kind::Advance:
        return QStringLiteral("L");
    case QuizChoice::Kind::Missed:
        return QStringLiteral("P");
    }
    return {};
}
