#include "core/roster/ListOrder.h"

#include "core/common/PupilName.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace list_order {

namespace {

// The language's order of letters (Émilie with the E's, Ñ after N in
// Spanish), letter case aside: the collation of the program's locale,
// made again when the locale changes. `plain` says whether the language
// orders the letters a to z and the digits as ASCII does, one by one (no
// "ch" after "h" as in Czech, no "aa" as "å" as in Danish).
struct Collation {
    bool made = false;
    QLocale locale;
    QCollator collator;
    bool plain = true;
};

const Collation& collation() {
    thread_local Collation made;
    const QLocale locale;
    if (!made.made || made.locale != locale) {
        made.collator = QCollator(locale);
        made.collator.setCaseSensitivity(Qt::CaseInsensitive);
        static const QList<QLocale::Language> plain{QLocale::C, QLocale::English, QLocale::German,
                                                    QLocale::French, QLocale::Spanish};
        made.plain = plain.contains(locale.language());
        made.locale = locale;
        made.made = true;
    }
    return made;
}

bool collatedBefore(const QString& a, const QString& b) {
    return collation().collator.compare(a, b) < 0;
}

bool letterOrDigit(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

bool before(const QString& a, const QString& b) {
    if (!collation().plain)
        return collatedBefore(a, b);
    // Letter case aside, in the language's order. Names are nearly always
    // plain letters and digits: where two part at such a pair, the pair
    // decides here, as the language's order would; anywhere else (a letter
    // beyond ASCII, a sign) the collation compares them whole.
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
        if (c == d)
            continue;
        if (!letterOrDigit(c) || !letterOrDigit(d))
            return collatedBefore(a, b);
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
        if (d >= 'A' && d <= 'Z')
            d += 'a' - 'A';
        if (c != d)
            return c < d;
    }
    // One begins the other: the shorter first, unless what the longer has
    // more is something the language orders by itself.
    const QString& longer = a.size() > b.size() ? a : b;
    for (qsizetype k = n; k < longer.size(); ++k) {
        if (!letterOrDigit(longer.at(k).unicode()) && longer.at(k) != QLatin1Char(' '))
            return collatedBefore(a, b);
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
