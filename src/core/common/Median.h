#pragma once

#include <QList>

#include <algorithm>
#include <optional>

// The middle time; the mean of the two middle ones for an even count.
inline std::optional<qint64> medianOf(QList<qint64> ms) {
    if (ms.isEmpty())
        return std::nullopt;
    const qsizetype mid = ms.size() / 2;
    std::nth_element(ms.begin(), ms.begin() + mid, ms.end());
    if (ms.size() % 2 == 1)
        return ms[mid];
    const qint64 upper = ms[mid];
    const qint64 lower = *std::max_element(ms.begin(), ms.begin() + mid);
    return (lower + upper) / 2;
}
