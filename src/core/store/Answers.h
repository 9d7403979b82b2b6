#pragma once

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
    QList<qint64> ms; // every answer's time
    QDateTime lastAsked;
};

// Every answer each pupil gave, kept in the store beside the records.
class AnswerStore {
public:
    explicit AnswerStore(SettingsStore& store) : m_store(store) {}

    // Keeps a quiz's answers; joins the caller's write transaction.
    bool save(const QString& pupil, const QList<Answer>& answers);

    // The answers of the given pupils, per fact: summed over them all, or
    // one row per pupil and fact.
    enum class Grouping { Class, PerPupil };
    std::optional<QList<FactAnswers>> summary(const QStringList& pupils, Grouping grouping) const;

    // Every answer of every pupil, for copying the store.
    std::optional<QList<QPair<QString, Answer>>> all() const;

private:
    SettingsStore& m_store;
};
