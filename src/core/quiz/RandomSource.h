#pragma once

#include <cstdint>
#include <random>

// Uniform numbers in [0, 1). The program's source always starts from the same
// state, never from the clock, so the same settings give the same problems
// after every start; tests may put in their own numbers.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

class FixedSeedRandom : public RandomSource {
public:
    double next() override;

private:
    std::mt19937_64 m_engine{0x5A0F1E2DULL};
};
