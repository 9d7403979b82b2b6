#pragma once

#include "core/quiz/ProblemSource.h"

#include <QList>
#include <QPair>

#include <algorithm>

// Problems dealt from a deck of facts whose own order the deck decides. A
// fact answered wrong comes back three problems later, once for each miss,
// while the deck's order goes on: the rule every deck of the program deals
// by.
class Deck : public ProblemSource {
public:
    static constexpr int ReturnsAfter = 3;

    Factors next() final;
    void judged(const Factors& problem, bool right) final;

protected:
    explicit Deck(RandomSource& random) : m_random(random) {}
    // The next fact in the deck's own order; none (0 x 0) when it is empty.
    virtual Factors deal() = 0;

    // Fisher and Yates: every order alike.
    template <typename T> void shuffle(QList<T>& items) {
        for (qsizetype i = items.size() - 1; i > 0; --i) {
            const auto j = std::min(qsizetype(m_random.next() * double(i + 1)), i);
            std::swap(items[i], items[j]);
        }
    }
    RandomSource& random() { return m_random; }

private:
    RandomSource& m_random;
    // Facts to ask again, each with the number of the problem it comes back as.
    QList<QPair<qint64, Factors>> m_returns;
    qint64 m_dealt = 0; // problems dealt so far
};
