#pragma once

#include <QString>

#include <cstdint>

namespace level_rule {

// Whether a quiz moves the pupil up one level: something was answered, the
// advance rule is in force, and the share of right answers reaches the
// percentage box taken as a whole number. A box that is not a number
// advances nobody.
bool advances(std::int16_t completed, std::int16_t right, bool advanceSelected,
              const QString& percentageText);

} // namespace level_rule
