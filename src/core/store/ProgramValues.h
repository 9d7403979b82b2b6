#pragma once

#include <QString>

// Keys of the program-wide section.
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
// Whether questions and verdicts are read aloud: "True" or "False".
inline const QString ReadAloud = QStringLiteral("ReadAloud");
inline QString opt(int table) {
    return QStringLiteral("Opt%1").arg(table);
}
} // namespace DataKey

inline QString boolText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}
