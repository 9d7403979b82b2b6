#pragma once

#include "core/facts/FactChart.h"
#include "core/quiz/ProblemSource.h"

#include <QList>

// A pupil's missed facts: the cells of the pupil's fact chart that were asked
// and are not green, row by row, each as the chart shows it (the first
// factor the row). The chart's own colour rule decides.
QList<Factors> missedFacts(const FactChart& chart);

// Problems dealt from a deck of facts: shuffled, each fact once a round, and
// dealt again when a round ends before the quiz does. A fact answered wrong
// comes back three problems later, once for each miss, while the round goes
// on.
class MissedDeck : public ProblemSource {
public:
    static constexpr int ReturnsAfter = 3;

    MissedDeck(QList<Factors> facts, RandomSource& random);
    Factors next() override;
    void judged(const Factors& problem, bool right) override;

private:
    void shuffle();

    QList<Factors> m_facts;
    RandomSource& m_random;
    QList<Factors> m_round; // what is left of this round, the next last
    // Facts to ask again, each with the number of the problem it comes back as.
    QList<QPair<qint64, Factors>> m_returns;
    qint64 m_dealt = 0; // problems dealt so far
};
