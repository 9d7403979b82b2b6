#include "core/quiz/WeekTables.h"

#include <algorithm>

namespace {

// The other factor of a table goes up to 10, or to the table itself above.
int reach(int table) {
    return std::max(table, 10);
}

} // namespace

QString WeekTables::toText() const {
    QStringList parts;
    for (int t : tables)
        parts << QString::number(t);
    return parts.join(QLatin1Char(','));
}

WeekTables WeekTables::fromText(const QString& text) {
    WeekTables out;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool whole = false;
        const int t = part.trimmed().toInt(&whole);
        if (whole && t >= 1 && t <= 12 && !out.tables.contains(t))
            out.tables << t;
    }
    std::sort(out.tables.begin(), out.tables.end());
    return out;
}

QList<Factors> WeekTables::facts() const {
    QList<Factors> out;
    for (int t : tables) {
        for (int other = 1; other <= reach(t); ++other)
            out.append({std::int16_t(other), std::int16_t(t)});
    }
    return out;
}

bool WeekTables::holds(int a, int b) const {
    for (int t : tables) {
        if ((a == t && b >= 1 && b <= reach(t)) || (b == t && a >= 1 && a <= reach(t)))
            return true;
    }
    return false;
}

Factors WeekSource::next() {
    if (m_facts.isEmpty())
        return {};
    const auto i =
        std::min(qsizetype(m_random.next() * double(m_facts.size())), m_facts.size() - 1);
    return m_facts[i];
}

QString WeekWords::tables(const WeekTables& week) {
    QStringList names;
    for (int t : week.tables)
        names << tr("%1's").arg(t);
    if (names.size() <= 1)
        return tr("the %1").arg(names.value(0));
    const QString last = names.takeLast();
    return tr("the %1 and %2").arg(names.join(tr(", ")), last);
}

QString WeekWords::mixed(const WeekTables& week) {
    return tr("%1 mixed").arg(tables(week));
}
