#include "core/facts/Deck.h"

Factors Deck::next() {
    const qint64 number = ++m_dealt;
    for (qsizetype i = 0; i < m_returns.size(); ++i) {
        if (m_returns[i].first == number)
            return m_returns.takeAt(i).second;
    }
    return deal();
}

void Deck::judged(const Factors& problem, bool right) {
    if (!right)
        m_returns.append({m_dealt + ReturnsAfter, problem});
}
