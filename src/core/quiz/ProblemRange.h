#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Where the two factors of a problem come from: each is the largest whole
// number not above span * r + low, for a uniform r in [0, 1).
struct ProblemRange {
    std::int16_t intSpan1 = 0;
    std::int16_t intLow1 = 0;
    std::int16_t intSpan2 = 0;
    std::int16_t intLow2 = 0;

    friend bool operator==(const ProblemRange& a, const ProblemRange& b) {
        return a.intSpan1 == b.intSpan1 && a.intLow1 == b.intLow1 && a.intSpan2 == b.intSpan2 &&
               a.intLow2 == b.intLow2;
    }
};

// The choice of a quiz settings panel: one table, random factors, the
// advance rule (the pupil's level picks the table), or the pupil's missed
// facts (their own deck, not a range).
struct QuizChoice {
    enum class Kind { Table, Random, Advance, Missed };
    Kind kind = Kind::Random;
    int table = 0; // 1 to 12 for Kind::Table

    static QuizChoice ofTable(int n) { return {Kind::Table, n}; }
    static QuizChoice random() { return {Kind::Random, 0}; }
    static QuizChoice advance() { return {Kind::Advance, 0}; }
    static QuizChoice missed() { return {Kind::Missed, 0}; }
    friend bool operator==(const QuizChoice& a, const QuizChoice& b) {
        return a.kind == b.kind && a.table == b.table;
    }
};

namespace problem_range {

// Table N from 1 to 10 is asked with the other factor 1 to 10; table 11 with
// 1 to 11 and table 12 with 1 to 12. The table is always the second factor.
ProblemRange forTable(int table);

// Both factors from 1 to the bound, read as a whole number from the box;
// nullopt when the text does not fit a 16-bit number.
std::optional<ProblemRange> forRandom(const QString& boundText);

// The table of a stored level: 1 to 12 their own, above 12 the twelves;
// nullopt for any other value (0, a fraction, not a number), which leaves the
// range as it was.
std::optional<ProblemRange> forLevel(const QString& storedLevel);

// The range for a choice; the level is read only for the advance rule.
// Missed facts have no range: nullopt.
std::optional<ProblemRange> forChoice(const QuizChoice& choice, const QString& boundText,
                                      const QString& storedLevel);

} // namespace problem_range
