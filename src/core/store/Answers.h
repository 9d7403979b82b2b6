#pragma once

#include "core/store/FactMemory.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class SettingsStore;

// One answer a pupil gave: the two factors, whether it was right, how long
// it took and when it was given.
struct Answer {
    int first = 0;
    int second = 0;
    bool right = false;
    qint64 ms = 0;
    QDateTime asked; // UTC
};

// What the answers to one fact add up to.
struct FactAnswers {
    QString pupil; // empty when summed over several pupils
    int first = 0;
    int second = 0;
    int asked = 0;
    int right = 0;
    QList<qint64> ms; // the times whose median the chart shows
    QDateTime lastAsked;
};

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

    QByteArray packedTimes() const;
    static RecentAnswers unpack(quint32 rightBits, const QByteArray& times, qint64 lastAsked);
};

// Every answer each pupil gave, kept in the store beside the records, and
// each pupil's latest answers per fact, which the fact chart reads.
class AnswerStore {
public:
    explicit AnswerStore(SettingsStore& store) : m_store(store) {}

    // Keeps a quiz's answers and brings the pupil's facts up to date, in one
    // transaction (the caller's, when there is one).
    bool save(const QString& pupil, const QList<Answer>& answers);
    // Gives the pupil a number if they have none yet (their first answers),
    // so that a quiz's transaction needs only the pupil's own lock.
    bool ensurePupil(const QString& pupil);

    // The latest answers of the given pupils, per fact, summed over them;
    // the times are each pupil's median of their latest answers.
    std::optional<QList<FactAnswers>> recent(const QStringList& pupils) const;
    // Every answer the given pupils ever gave, one row per pupil and fact.
    std::optional<QList<FactAnswers>> history(const QStringList& pupils) const;

    // The pupil's memory of each pair of facts they answered.
    std::optional<QList<PairMemory>> memory(const QString& pupil) const;

    // Each of the given pupils' counts of known and automatic facts at the
    // end of each week they answered in, by name and week.
    struct WeekRow {
        QString pupil;
        qint64 week = 0; // the Monday that starts it, as a Julian day
        int known = 0;
        int automatic = 0;
    };
    std::optional<QList<WeekRow>> progress(const QStringList& pupils) const;

    // Every answer of every pupil, for copying the store.
    std::optional<QList<QPair<QString, Answer>>> all() const;

    // Takes the answers of an old table ("answers": a store from before, or
    // an older program's answers written after the move) into today's
    // tables and the facts' summary, once; joins the caller's transaction.
    bool moveOldAnswers();
    // Makes every pupil's memory of the facts and their weekly counts again
    // from the whole answer log (a store from before they were kept);
    // joins the caller's transaction.
    bool relearnAll();

private:
    std::optional<qint64> pupilId(const QString& pupil);
    // Brings the pupil's facts, memory and weekly counts up to date with
    // answers given after those already taken in.
    bool learn(qint64 pupil, const QList<Answer>& answers);

    SettingsStore& m_store;
};
