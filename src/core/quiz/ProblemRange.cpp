#include "core/quiz/ProblemRange.h"

#include "core/common/NumberReading.h"

#include <cmath>

namespace problem_range {

ProblemRange forTable(int table) {
    const auto span = static_cast<std::int16_t>(table <= 10 ? 10 : table);
    return ProblemRange{span, 1, 1, static_cast<std::int16_t>(table)};
}

std::optional<ProblemRange> forRandom(const QString& boundText) {
    const std::optional<std::int16_t> bound = reading::wholeNumber(boundText);
    if (!bound)
        return std::nullopt;
    return ProblemRange{*bound, 1, *bound, 1};
}

std::optional<ProblemRange> forLevel(const QString& storedLevel) {
    const std::optional<double> level = reading::strictNumber(storedLevel);
    if (!level || *level < 1 || std::floor(*level) != *level)
        return std::nullopt;
    return forTable(*level > 12 ? 12 : static_cast<int>(*level));
}

std::optional<ProblemRange> forChoice(const QuizChoice& choice, const QString& boundText,
                                      const QString& storedLevel) {
    switch (choice.kind) {
    case QuizChoice::Kind::Table:
        return forTable(choice.table);
    case QuizChoice::Kind::Random:
        return forRandom(boundText);
    case QuizChoice::Kind::Advance:
        return forLevel(storedLevel);
    case QuizChoice::Kind::Missed:
        break;
    }
    return std::nullopt;
}

} // namespace problem_range
