#pragma once

#include "core/quiz/RandomSource.h"

#include <QList>

// A random source that hands out the numbers given, over and over, so that
// a test knows what a shuffle or a draw does.
class Cycle : public RandomSource {
public:
    explicit Cycle(QList<double> values) : m_values(std::move(values)) {}
    double next() override { return m_values[m_at++ % m_values.size()]; }

private:
    QList<double> m_values;
    qsizetype m_at = 0;
};
