#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class SettingsStore;

// What was copied from one store to another.
struct CopyReport {
    int programValues = 0;
    int pupils = 0;
    int pupilValues = 0;
    int answers = 0;
    int quizzes = 0;
    int rosterNames = 0;

    // "Copied to SERVER: 1 roster name, 2 pupils' records (14 values), ..."
    QString text(const QString& server) const;
};

// Copies a computer's store and roster into a lab's empty shared store, in
// one transaction: the program-wide values, every pupil's values and
// answers, and the roster. Refuses, copying nothing, when the shared store
// already holds a pupil or a roster name. nullopt with `error` set when
// nothing was copied.
std::optional<CopyReport> copyStore(SettingsStore& from, const QStringList& roster,
                                    SettingsStore& to, QString& error);
