#pragma once

#include <QString>

namespace figures {

// a out of b as a whole percent: a / b * 100 rounded down, in double
// precision with the division first (29 of 50 gives 57).
int percentageFigure(double a, double b);

// Two decimals, halves away from zero, at least one digit before the point:
// 0.4 gives "0.40".
QString fixed0(double value);

// Two decimals, halves away from zero, no digit before the point when the
// whole part is 0: 0.5 gives ".50".
QString fixedNoZero(double value);

} // namespace figures
