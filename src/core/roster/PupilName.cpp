#include "core/roster/PupilName.h"

#include <algorithm>

namespace pupil_name {

bool allowed(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
        return false;
    return u != 0x2028 && u != 0x2029;
}

QString clean(const QString& text) {
    // Nearly every name is clean already: then it is handed back as it is.
    if (std::all_of(text.cbegin(), text.cend(), allowed))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (allowed(c))
            out.append(c);
    }
    return out;
}

} // namespace pupil_name
