#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Values as the store keeps them: text under a key, in the order they are
// written.
using KeyValues = QList<QPair<QString, QString>>;

// Keys of the program-wide section "Data".
namespace DataKey {
inline const QString PW = QStringLiteral("PW");
inline const QString TeacherMode = QStringLiteral("TeacherMode");
inline const QString Percentage = QStringLiteral("Percentage");
inline const QString Advance = QStringLiteral("Advance");
inline const QString OptRandom = QStringLiteral("OptRandom");
// Written after "OptRandom"; a store from before has none, read as "False".
inline const QString MissedFacts = QStringLiteral("MissedFacts");
inline const QString RandomNumber = QStringLiteral("RandomNumber");
inline const QString NumberProblem = QStringLiteral("NumberProblem");
inline const QString Timed = QStringLiteral("Timed");
// The tables the class works on this week, mixed: "3,4,8"; written after
// "Timed", empty or missing when none is set (an older store has none).
inline const QString WeekTables = QStringLiteral("WeekTables");
// Single facts the class works on this week, beside its tables: "6x7,7x8";
// written after "WeekTables".
inline const QString WeekFacts = QStringLiteral("WeekFacts");
// Whether questions and verdicts are read aloud: "True" or "False".
inline const QString ReadAloud = QStringLiteral("ReadAloud");
// A lab's: the version of its tables, and of its roster.
inline const QString SchemaVersion = QStringLiteral("SchemaVersion");
inline const QString RosterVersion = QStringLiteral("RosterVersion");
inline QString opt(int table) {
    return QStringLiteral("Opt%1").arg(table);
}
} // namespace DataKey

// The seven keys of a pupil's section.
namespace RecordKey {
inline const QString Level = QStringLiteral("Level");
inline const QString TotalCorrect = QStringLiteral("TotalCorrect");
inline const QString TotalAttempted = QStringLiteral("TotalAttempted");
inline const QString TotalTime = QStringLiteral("TotalTime");
inline const QString LastCorrect = QStringLiteral("LastCorrect");
inline const QString LastAttempted = QStringLiteral("LastAttempted");
inline const QString LastTime = QStringLiteral("LastTime");
} // namespace RecordKey

inline QString boolText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}
