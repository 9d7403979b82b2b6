#pragma once

#include "core/quiz/ProblemRange.h"
#include "core/quiz/WeekFacts.h"
#include "core/store/StoreKeys.h"

#include <QHash>
#include <QString>

// One set of quiz settings as the controls hold them: the choice, and the
// four boxes as typed text.
struct QuizSettings {
    QuizChoice choice = QuizChoice::random();
    QString randomBound = QStringLiteral("12");
    QString problemCount = QStringLiteral("10");
    QString timeLimit;
    QString percentage = QStringLiteral("90");
    // The teacher's tables of the week: while set, every quiz but practice
    // asks them mixed, and practice keeps to them.
    WeekFacts week;

    // Whether a quiz with these settings asks the week's tables mixed.
    bool mixesWeek() const { return week.isSet() && choice.kind != QuizChoice::Kind::Missed; }

    bool advanceSelected() const { return choice.kind == QuizChoice::Kind::Advance; }
    // The teacher's settings before the teacher has saved any: the level
    // rule, the other values as the pupils' start.
    static QuizSettings teacherInitial() {
        QuizSettings s;
        s.choice = QuizChoice::advance();
        return s;
    }
    // The teacher's settings as stored over `current`; as they are when the
    // store holds none yet ("Percentage" empty).
    static QuizSettings teacherFromData(const QHash<QString, QString>& data,
                                        const QuizSettings& current);

    // What a quiz with these settings asks, as a pupil's history keeps it:
    // "T:7" the 7's, "R:12" random factors up to 12, "L" the pupil's level,
    // "P" practice, "M:3,4,8" the week's tables mixed ("M:3;6x7,7x8" with
    // single facts).
    QString historyCode() const;

    // A quiz needs a problem count or a time limit (a space counts).
    bool hasLimit() const { return !problemCount.isEmpty() || !timeLimit.isEmpty(); }

    // The teacher's values of the program-wide section, in the order they
    // are always written: "Percentage", "Advance", "Opt1" to "Opt12",
    // "OptRandom", "MissedFacts", "RandomNumber", "NumberProblem", "Timed",
    // then "WeekFacts".
    KeyValues toData() const;

    // The values stored by toData(), put over `current` as the restore does:
    // each "True" selects its option, clearing the others; when no choice key
    // reads "True", the current choice stays. A value that is neither "True"
    // nor "False" counts as "False".
    static QuizSettings fromData(const QHash<QString, QString>& data, const QuizSettings& current);

    friend bool operator==(const QuizSettings& a, const QuizSettings& b) {
        return a.choice == b.choice && a.randomBound == b.randomBound &&
               a.problemCount == b.problemCount && a.timeLimit == b.timeLimit &&
               a.percentage == b.percentage && a.week == b.week;
    }
};

// The step buttons beside a limit box: ">" gives the whole-number reading
// plus 1 (1 from an empty box), "<" the reading minus 1 while it is above 1,
// else the text as it was. Held to the 16-bit range, so that a step never
// wraps to a negative number.
namespace limit_step {
QString up(const QString& text);
QString down(const QString& text);
} // namespace limit_step
