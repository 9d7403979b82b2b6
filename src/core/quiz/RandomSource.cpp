#include "core/quiz/RandomSource.h"

double FixedSeedRandom::next() {
    // The top 53 bits as a fraction: exactly uniform over [0, 1), and the
    // same on every platform.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}
