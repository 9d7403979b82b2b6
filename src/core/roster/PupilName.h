#pragma once

#include <QChar>
#include <QString>

// What a pupil's name may hold: one line of the roster file, with no
// control character (C0, DEL or C1, line breaks among them) and no line or
// paragraph separator. The name box, the roster's writer and its reader
// all go by this one rule, so that a name the program takes is always one
// it can read back.
namespace pupil_name {

inline bool allowed(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
        return false;
    return u != 0x2028 && u != 0x2029;
}

// The text with every character a name may not hold dropped.
QString clean(const QString& text);

} // namespace pupil_name
