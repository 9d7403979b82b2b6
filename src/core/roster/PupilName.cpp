#include "core/roster/PupilName.h"

#include <algorithm>

namespace pupil_name {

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
