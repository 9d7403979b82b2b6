#pragma once

#include "core/quiz/FinishedQuiz.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class SettingsStore;

// A quiz that could not be recorded, as this computer keeps it until the
// store takes it.
struct KeptQuiz {
    QString key;   // the quiz's own: the store takes it once
    QString store; // where it was to go (the store's path)
    QString pupil;
    QuizOutcome outcome;
    bool advancing = false; // judged by the level rule as the quiz ended
    QList<Answer> answers;
};

// The quizzes this computer keeps while the store cannot take them (a lab
// whose server is away): one file each in a folder of the user's data,
// written whole and to the disk before the results show, and sent, each
// once, when the store answers again.
class QuizJournal {
    Q_DECLARE_TR_FUNCTIONS(QuizJournal)

public:
    explicit QuizJournal(QString folder = defaultFolder());
    // "unsent" in the user's data folder for Zorvane.
    static QString defaultFolder();
    QString folder() const { return m_folder; }

    // Keeps the quiz; false, with lastError() naming the file and the
    // system's reason, when it cannot be written.
    bool keep(const KeptQuiz& quiz);
    // The quizzes kept for the store, oldest first.
    QList<KeptQuiz> waiting(const QString& store) const;
    int count(const QString& store) const { return int(waiting(store).size()); }

    // Records the quizzes kept for this store, oldest first, each once, and
    // forgets each the store took; stops at the first the store cannot
    // take (still away). Returns how many were taken.
    int send(SettingsStore& store);

    QString lastError() const { return m_lastError; }

private:
    QString fileOf(const QString& key) const;

    QString m_folder;
    QString m_lastError;
};
