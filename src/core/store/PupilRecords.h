#pragma once

#include "core/learning/Answer.h"
#include "core/store/StoreKeys.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class AnswerStore;
class Connection;

// The pupils' sections (table pupil_values): each pupil's record, named
// exactly by the pupil's name, and the quizzes recorded into it.
class PupilRecords {
public:
    using Section = QHash<QString, QString>;

    PupilRecords(Connection& connection, AnswerStore& answers)
        : m_connection(connection), m_answers(answers) {}

    // nullopt when the store could not be read; the empty string when the
    // key is missing.
    std::optional<QString> lookup(const QString& pupil, const QString& key);
    // Every key of a pupil's section; empty when the section is missing.
    std::optional<Section> section(const QString& pupil);
    // The values, in their order, in one transaction under the pupil's lock.
    bool save(const QString& pupil, const KeyValues& values);
    // The same values for each of the pupils, in one transaction and one
    // statement.
    bool saveForEach(const QStringList& pupils, const KeyValues& values);

    // Of the given pupils, in their order and each once, those whose section
    // has no value, or an empty one, under `key`; one query.
    std::optional<QStringList> withoutValue(const QStringList& pupils, const QString& key);
    // Every pupil whose section has a value under `key`.
    std::optional<QStringList> withValue(const QString& key);

    // Writes `values` for each of the pupils whose value under `key` is
    // missing or empty, in one statement: a value that is there is never
    // written over, not even one another computer's quiz committed
    // meanwhile. The rows written; nullopt when it failed.
    std::optional<int> seed(const QStringList& pupils, const QString& key, const KeyValues& values);

    // Deletes the pupil's section and everything kept of their answers,
    // under the lab's lock and the pupil's, so that it waits for a quiz
    // being recorded for them.
    bool remove(const QString& pupil);

    // A quiz written into the pupil's record under the pupil's lock:
    // `writes` is handed the section as it stands and gives the values to
    // write; the answers are kept in the same transaction. A quiz with a
    // key is taken once: sent again, nothing is written (`already`).
    // The quiz gets its line in the pupil's history, with `choice`, what
    // was asked ("L" for the level rule: the level the quiz found is added).
    struct Recorded {
        Section before;
        Section after; // `before` with the values written over it
        bool already = false;
    };
    using Writes = std::function<KeyValues(const Section& before)>;
    std::optional<Recorded> record(const QString& pupil, const QString& key,
                                   const QList<Answer>& answers, const Writes& writes,
                                   const QString& choice = {});

    // The same on a lab, where the server works out what the quiz changes:
    // it is handed the quiz's figures and answers, and `advancing`, the
    // level rule's verdict.
    struct QuizFigures {
        int right = 0;
        int completed = 0;
        int seconds = 0;
        bool advancing = false;
    };
    std::optional<Recorded> recordOnServer(const QString& pupil, const QString& key,
                                           const QuizFigures& quiz, const QList<Answer>& answers,
                                           const QString& choice = {});

    // When a quiz ended, as its history keeps it: its last answer, or now
    // for a quiz with none.
    static QDateTime finishedAt(const QList<Answer>& answers);
    // The choice as the history keeps it: the level rule's "L" gains the
    // level the quiz found ("L:3").
    static QString choiceAsked(const QString& choice, const QString& levelBefore);

private:
    Connection& m_connection;
    AnswerStore& m_answers;
};
