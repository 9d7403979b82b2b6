#include "core/roster/ListOrder.h"

#include "core/roster/PupilName.h"

#include <algorithm>

namespace list_order {

bool before(const QString& a, const QString& b) {
    // Letter case aside, as QString::compare orders them. Names are nearly
    // always plain ASCII: those letters are compared here, and from the
    // first other character on Qt compares the rest.
    const qsizetype n = std::min(a.size(), b.size());
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = x[i].unicode();
        char16_t d = y[i].unicode();
        if (c >= 0x80 || d >= 0x80)
            return QStringView(a).mid(i).compare(QStringView(b).mid(i), Qt::CaseInsensitive) < 0;
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
        if (d >= 'A' && d <= 'Z')
            d += 'a' - 'A';
        if (c != d)
            return c < d;
    }
    return a.size() < b.size();
}

void sort(QStringList& names) {
    // A roster written by the program is in list order already.
    if (!std::is_sorted(names.begin(), names.end(), before))
        std::stable_sort(names.begin(), names.end(), before);
}

qsizetype position(const QStringList& names, const QString& name) {
    return std::upper_bound(names.cbegin(), names.cend(), name, before) - names.cbegin();
}

bool contains(const QStringList& names, const QString& name) {
    // Names equal but for letter case sort together, just before its place.
    for (qsizetype at = position(names, name) - 1; at >= 0 && !before(names.at(at), name); --at) {
        if (names.at(at) == name)
            return true;
    }
    return false;
}

bool applyChange(QStringList& names, const QStringList& add, const QStringList& remove) {
    bool changed = false;
    for (const QString& name : remove)
        changed = names.removeAll(name) > 0 || changed;
    for (const QString& added : add) {
        const QString name = pupil_name::clean(added);
        if (name.isEmpty() || contains(names, name))
            continue;
        names.insert(position(names, name), name);
        changed = true;
    }
    return changed;
}

} // namespace list_order
