#pragma once

#include "core/quiz/ProblemSource.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// The tables the class works on this week, mixed in every quiz ("the 3's,
// 4's and 8's"): set by the teacher, in force in teacher mode. None set,
// the quiz asks what its choice asks.
struct WeekTables {
    QList<int> tables; // 1 to 12, each once, smallest first

    bool isSet() const { return !tables.isEmpty(); }
    // As stored: "3,4,8"; empty when none is set.
    QString toText() const;
    // What is stored, read leniently: numbers outside 1 to 12, repeats and
    // anything that is no number are left out.
    static WeekTables fromText(const QString& text);

    // Every fact a table asks, the table second: 1 to 10 times the table,
    // up to 11 for the 11's and 12 for the 12's.
    QList<Factors> facts() const;
    // Whether a pair of facts (7 x 8 and 8 x 7 alike) is one of them.
    bool holds(int a, int b) const;

    friend bool operator==(const WeekTables& a, const WeekTables& b) {
        return a.tables == b.tables;
    }
};

// A quiz of the week's tables: each problem one of their facts, every fact
// alike.
class WeekSource : public ProblemSource {
public:
    WeekSource(const WeekTables& week, RandomSource& random)
        : m_facts(week.facts()), m_random(random) {}
    Factors next() override;

private:
    QList<Factors> m_facts;
    RandomSource& m_random;
};

// The week's tables in words.
class WeekWords {
    Q_DECLARE_TR_FUNCTIONS(WeekWords)

public:
    // "the 3's, 4's and 8's"
    static QString tables(const WeekTables& week);
    // "the 3's, 4's and 8's mixed"
    static QString mixed(const WeekTables& week);
};
