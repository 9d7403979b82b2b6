#pragma once

#include "core/learning/Answer.h"
#include "core/learning/PairMemory.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class Connection;
class FactLearner;

// One quiz as a pupil's history keeps it.
struct PastQuiz {
    QString pupil;
    QDateTime finished; // UTC: the quiz's last answer, or when it was recorded
    QString choice;     // what was asked, as `QuizSettings::historyCode` gives it
    int attempted = 0;
    int right = 0;
    int seconds = 0;
    QString levelAfter; // the level the quiz left the pupil on
};

// Every answer each pupil gave (table answer_log, by the pupil's number in
// table pupils), and, brought up to date in the same transaction, what the
// learner makes of them: each pupil's latest answers per fact
// (fact_summary, which the fact chart reads), their memory of each pair of
// facts (fact_memory) and their counts of known and automatic facts week by
// week (fact_progress).
class AnswerStore {
public:
    explicit AnswerStore(Connection& connection) : m_connection(connection) {}

    // Keeps a quiz's answers and brings the pupil's facts up to date, in one
    // transaction under the pupil's lock (the caller's, when there is one).
    bool save(const QString& pupil, const QList<Answer>& answers);
    // Gives the pupil a number if they have none yet (their first answers),
    // so that a quiz's transaction needs only the pupil's own lock.
    bool ensurePupil(const QString& pupil);

    // The latest answers of the given pupils, per fact, summed over them;
    // the times are each pupil's median of their latest answers.
    std::optional<QList<FactAnswers>> recent(const QStringList& pupils);
    // Every answer the given pupils ever gave, one row per pupil and fact.
    std::optional<QList<FactAnswers>> history(const QStringList& pupils);

    // The pupil's memory of each pair of facts they answered.
    std::optional<QList<PairMemory>> memory(const QString& pupil);

    // Each of the given pupils' counts of known and automatic facts at the
    // end of each week they answered in, by name and week.
    struct WeekRow {
        QString pupil;
        qint64 week = 0; // the Monday that starts it, as a Julian day
        int known = 0;
        int automatic = 0;
    };
    std::optional<QList<WeekRow>> progress(const QStringList& pupils);

    // A recorded quiz in the pupil's history, once by its key; joins the
    // caller's transaction, which holds the pupil's lock.
    bool saveQuiz(const QString& pupil, const QString& key, const PastQuiz& quiz);
    // The given pupils' quizzes, by name, oldest first.
    std::optional<QList<PastQuiz>> quizzes(const QStringList& pupils);
    // Every pupil's quizzes with their keys, for copying the store.
    std::optional<QList<QPair<QString, PastQuiz>>> allQuizzes();

    // Every answer of every pupil, for copying the store.
    std::optional<QList<QPair<QString, Answer>>> all();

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
    // What the learner changed, as rows of the three tables; the facts'
    // summary only when `facts`.
    bool saveLearnt(qint64 pupil, const FactLearner& learner, bool facts);

    Connection& m_connection;
};
