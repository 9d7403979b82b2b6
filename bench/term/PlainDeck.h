#pragma once

#include "core/facts/Deck.h"

#include <QList>

// The plain deck a class would use without the program's practice: the
// pupil's missed facts shuffled, each once a round, dealt again when a
// round ends before the quiz does; a miss comes back as in every deck. The
// simulated term's point of comparison.
class PlainDeck : public Deck {
public:
    PlainDeck(QList<Factors> facts, RandomSource& random)
        : Deck(random), m_facts(std::move(facts)) {}

protected:
    Factors deal() override {
        if (m_facts.isEmpty())
            return {};
        if (m_round.isEmpty()) {
            m_round = m_facts;
            shuffle(m_round);
        }
        return m_round.takeLast();
    }

private:
    QList<Factors> m_facts;
    QList<Factors> m_round; // what is left of this round, the next last
};
