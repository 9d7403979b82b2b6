#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// A pupil's latest answers to one fact, as the fact chart counts them: what
// the pupil knows now, not what they knew a year ago.
struct RecentAnswers {
    static constexpr int Kept = 10;
    // Times are kept to a hundredth of a second, up to about 11 minutes.
    static constexpr qint64 Unit = 10;

    quint32 rightBits = 0; // bit i: the i-th latest answer was right
    QList<qint64> ms;      // the latest first, at most Kept
    qint64 lastAsked = 0;  // milliseconds since 1970, UTC

    // One more answer, given after those already here.
    void add(bool right, qint64 ms, qint64 asked);
    int asked() const { return int(ms.size()); }
    int right() const;
    std::optional<qint64> median() const;

    // The times as the store keeps them: two bytes each, in units.
    QByteArray packedTimes() const;
    static RecentAnswers unpack(quint32 rightBits, const QByteArray& times, qint64 lastAsked);
};
