#pragma once

#include "core/quiz/FinishedQuiz.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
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
    QString choice; // what was asked, as the history keeps it
};

// The quizzes this computer keeps while the store cannot take them (a lab
// whose server is away): one file each in a folder of the user's data,
// written whole and to the disk before the results show, and sent, each
// once, when the store answers again. A quiz whose file cannot be written
// (a full disk) is kept in memory while the program runs, sent with the
// others, and written again at every try.
class QuizJournal {
    Q_DECLARE_TR_FUNCTIONS(QuizJournal)

public:
    explicit QuizJournal(QString folder = defaultFolder());
    // "unsent" in the user's data folder for Zorvane.
    static QString defaultFolder();
    QString folder() const { return m_folder; }

    // Keeps the quiz; false, with lastError() naming the file and the
    // system's reason, when it cannot be written: then it is kept in
    // memory only.
    bool keep(const KeptQuiz& quiz);
    // The quizzes kept for the store, oldest first.
    QList<KeptQuiz> waiting(const QString& store) const;
    int count(const QString& store) const { return int(waiting(store).size()); }
    // Of those, the ones kept in memory only.
    int inMemory(const QString& store) const;

    // Records the quizzes kept for this store, oldest first, each once, and
    // forgets each the store took. One the store refuses (the server
    // answers, but not to this quiz) stays, with its reason, and the next
    // is tried; the first that finds the store away ends the round.
    // Returns how many were taken. A file that is no kept quiz (cut short,
    // damaged) is moved aside first, under its name with ".damaged".
    int send(SettingsStore& store);

    // The store's reason for each quiz it refused in the last round, by
    // pupil.
    QList<QPair<QString, QString>> refused() const { return m_refused; }
    // The files moved aside since the last call, each told once.
    QStringList takeMovedAside();

    QString lastError() const { return m_lastError; }

private:
    QString fileOf(const QString& key) const;
    // Moves aside every file of the folder that is no kept quiz.
    void moveAsideDamaged();
    // The quiz of that key no longer kept in memory (on disk, or sent).
    void forgetInMemory(const QString& key);
    // Writes the quizzes kept in memory to their files, where it can now.
    void writeKeptInMemory();

    QString m_folder;
    QString m_lastError;
    QList<KeptQuiz> m_memory;
    QList<QPair<QString, QString>> m_refused;
    QStringList m_movedAside;
};
