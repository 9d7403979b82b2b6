#include "core/results/LevelRule.h"

#include "core/common/Formats.h"
#include "core/common/NumberReading.h"

#include <cmath>

namespace level_rule {

bool advances(std::int16_t completed, std::int16_t right, bool advanceSelected,
              const QString& percentageText) {
    if (completed <= 0 || !advanceSelected)
        return false;
    const std::optional<double> needed = reading::strictNumber(percentageText);
    if (!needed)
        return false;
    const std::optional<std::int16_t> whole = reading::toInt16(*needed);
    if (!whole)
        return false;
    return figures::percentageFigure(right, completed) >= *whole;
}

} // namespace level_rule
