#include "core/common/Formats.h"

#include <QByteArray>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace figures {
namespace {

// The value in hundredths. It goes through 15 significant decimal digits
// first, so that 0.285 (stored a hair below) still rounds up, as a reader
// of the figure expects.
long long hundredths(double value) {
    const QByteArray decimal = QByteArray::number(value * 100.0, 'g', 15);
    return std::llround(decimal.toDouble());
}

QString format(double value, bool zeroBeforePoint) {
    if (!std::isfinite(value))
        return QString();
    const long long cents = hundredths(value);
    const long long whole = std::llabs(cents) / 100;
    const long long part = std::llabs(cents) % 100;
    QString out = cents < 0 ? QStringLiteral("-") : QString();
    if (whole != 0 || zeroBeforePoint)
        out += QString::number(whole);
    out += QLatin1Char('.');
    out += QStringLiteral("%1").arg(part, 2, 10, QLatin1Char('0'));
    return out;
}

} // namespace

int percentageFigure(double a, double b) {
    // Held to what an int holds: a figure edited by hand may be anything.
    const double figure = std::floor(a / b * 100.0);
    if (std::isnan(figure))
        return 0;
    return static_cast<int>(std::clamp(figure, double(INT_MIN), double(INT_MAX)));
}

QString fixed0(double value) {
    return format(value, true);
}

QString fixedNoZero(double value) {
    return format(value, false);
}

} // namespace figures
