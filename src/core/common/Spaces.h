#pragma once

#include <QString>

// Removes leading and trailing space characters only; tabs and other white
// space are kept, as the program's users type names and passwords.
inline QString trimSpaces(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}
