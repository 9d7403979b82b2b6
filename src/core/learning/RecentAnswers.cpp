#include "core/learning/RecentAnswers.h"

#include "core/common/Median.h"

#include <QtAlgorithms>

#include <algorithm>

void RecentAnswers::add(bool right, qint64 time, qint64 asked) {
    const qint64 kept = std::clamp<qint64>((time + Unit / 2) / Unit, 0, 0xFFFF) * Unit;
    ms.prepend(kept);
    rightBits = (rightBits << 1) | (right ? 1u : 0u);
    if (ms.size() > Kept)
        ms.resize(Kept);
    rightBits &= (1u << Kept) - 1;
    lastAsked = std::max(lastAsked, asked);
}

int RecentAnswers::right() const {
    return int(qPopulationCount(rightBits & ((1u << ms.size()) - 1)));
}

std::optional<qint64> RecentAnswers::median() const {
    return medianOf(ms);
}

QByteArray RecentAnswers::packedTimes() const {
    QByteArray out;
    out.reserve(ms.size() * 2);
    for (const qint64 t : ms) {
        const quint16 units = quint16(t / Unit);
        out.append(char(units & 0xFF));
        out.append(char(units >> 8));
    }
    return out;
}

RecentAnswers RecentAnswers::unpack(quint32 rightBits, const QByteArray& times, qint64 lastAsked) {
    RecentAnswers r;
    r.rightBits = rightBits;
    r.lastAsked = lastAsked;
    for (qsizetype i = 0; i + 1 < times.size() && r.ms.size() < Kept; i += 2)
        r.ms.append(qint64(quint8(times[i]) | (quint8(times[i + 1]) << 8)) * Unit);
    return r;
}
