#include "core/facts/MissedFacts.h"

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
