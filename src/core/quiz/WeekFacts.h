#pragma once

#include "core/quiz/ProblemSource.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// The facts the class works on this week, mixed in every quiz: whole tables
// ("the 3's, 4's and 8's") and single facts (6 x 7, 7 x 8), set by the
// teacher, in force in teacher mode. None set, the quiz asks what its
// choice asks.
struct WeekFacts {
    QList<int> tables;    // 1 to 12, each once, smallest first
    QList<Factors> facts; // each once, in the grid's order (row, then column)

    bool isSet() const { return !tables.isEmpty() || !facts.isEmpty(); }
    // As stored: the tables "3,4,8" and the facts "6x7,7x8"; empty when
    // none is set.
    QString toText() const;
    QString factsText() const;
    // What is stored, read leniently: a table outside 1 to 12, a factor
    // outside 1 to 12, repeats and anything that is no number are left out.
    static WeekFacts fromText(const QString& tables, const QString& facts = {});

    // Every fact asked: each table's, the table second (1 to 10 times the
    // table, up to 11 for the 11's and 12 for the 12's), then the single
    // facts not among them.
    QList<Factors> asked() const;
    // Whether a pair of facts (7 x 8 and 8 x 7 alike) is one of them.
    bool holds(int a, int b) const;

    friend bool operator==(const WeekFacts& a, const WeekFacts& b) {
        return a.tables == b.tables && a.facts == b.facts;
    }
};

// A quiz of the week's facts: each problem one of them, every fact alike.
class WeekSource : public ProblemSource {
public:
    WeekSource(const WeekFacts& week, RandomSource& random)
        : m_facts(week.asked()), m_random(random) {}
    Factors next() override;

private:
    QList<Factors> m_facts;
    RandomSource& m_random;
};

// The week's facts in words.
class WeekWords {
    Q_DECLARE_TR_FUNCTIONS(WeekWords)

public:
    // "the 3's, 4's and 8's", "6 × 7 and 7 × 8", "the 3's and 6 × 7"; many
    // single facts are counted: "the 3's and 12 more facts".
    static QString tables(const WeekFacts& week);
    // The same, mixed: "the 3's, 4's and 8's mixed".
    static QString mixed(const WeekFacts& week);
};
