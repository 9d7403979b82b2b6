#include "core/facts/MissedFacts.h"

#include <algorithm>

QList<Factors> missedFacts(const FactChart& chart) {
    QList<Factors> out;
    for (int a = 1; a <= FactChart::Size; ++a) {
        for (int b = 1; b <= FactChart::Size; ++b) {
            const FactColour colour = factColour(chart.cell(a, b));
            if (colour == FactColour::Red || colour == FactColour::Amber)
                out.append({std::int16_t(a), std::int16_t(b)});
        }
    }
    return out;
}

MissedDeck::MissedDeck(QList<Factors> facts, RandomSource& random)
    : m_facts(std::move(facts)), m_random(random) {}

void MissedDeck::shuffle() {
    m_round = m_facts;
    // Fisher and Yates: every order alike.
    for (qsizetype i = m_round.size() - 1; i > 0; --i) {
        const auto j = std::min(qsizetype(m_random.next() * double(i + 1)), i);
        std::swap(m_round[i], m_round[j]);
    }
}

Factors MissedDeck::next() {
    const qint64 number = ++m_dealt;
    for (qsizetype i = 0; i < m_returns.size(); ++i) {
        if (m_returns[i].first == number)
            return m_returns.takeAt(i).second;
    }
    if (m_facts.isEmpty())
        return {};
    if (m_round.isEmpty())
        shuffle();
    return m_round.takeLast();
}

void MissedDeck::judged(const Factors& problem, bool right) {
    if (!right)
        m_returns.append({m_dealt + ReturnsAfter, problem});
}
