#include "core/roster/ListOrder.h"

#include "core/common/PupilName.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace list_order {

bool before(const QString& a, const QString& b) {
    // Letter case aside, as QString::compare orders them. Names are nearly
    // always plain ASCII: those letters are compared here, and from the
    // first other character on Qt compares the rest.
    const qsizetype n = std::min(a.size(), b.size());
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    // The part both spell alike (a class's names often begin alike) is
    // passed over four characters at a time; a pair of surrogates is never
    // split.
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        std::uint64_t p = 0;
        std::uint64_t q = 0;
        std::memcpy(&p, x + i, sizeof p);
        std::memcpy(&q, y + i, sizeof q);
        if (p != q)
            break;
    }
    while (i < n && x[i] == y[i])
        ++i;
    if (i > 0 && i < n && x[i - 1].isHighSurrogate())
        --i;
    for (; i < n; ++i) {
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

bool sort(QStringList& names) {
    // A roster written by the program is in list order already.
    if (std::is_sorted(names.begin(), names.end(), before))
        return true;
    std::stable_sort(names.begin(), names.end(), before);
    return false;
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

bool applyChange(QStringList& names, const QStringList& add, const QStringList& remove,
                 QStringList* added) {
    bool changed = false;
    for (const QString& name : remove)
        changed = names.removeAll(name) > 0 || changed;
    for (const QString& given : add) {
        const QString name = pupil_name::clean(given);
        if (name.isEmpty() || contains(names, name))
            continue;
        names.insert(position(names, name), name);
        if (added)
            added->append(name);
        changed = true;
    }
    return changed;
}

} // namespace list_order
