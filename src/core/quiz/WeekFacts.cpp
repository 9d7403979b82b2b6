#include "core/quiz/WeekFacts.h"

#include <algorithm>

namespace {

// The other factor of a table goes up to 10, or to the table itself above.
int reach(int table) {
    return std::max(table, 10);
}

// A list in words: "a, b and c".
QString listed(QStringList names) {
    if (names.size() <= 1)
        return names.value(0);
    const QString last = names.takeLast();
    return WeekWords::tr("%1 and %2").arg(names.join(WeekWords::tr(", ")), last);
}

constexpr int FactsNamed = 6; // more single facts than this are counted

} // namespace

QString WeekFacts::toText() const {
    QStringList parts;
    for (int t : tables)
        parts << QString::number(t);
    return parts.join(QLatin1Char(','));
}

QString WeekFacts::factsText() const {
    QStringList parts;
    for (const Factors& f : facts)
        parts << QStringLiteral("%1x%2").arg(f.first).arg(f.second);
    return parts.join(QLatin1Char(','));
}

WeekFacts WeekFacts::fromText(const QString& tablesText, const QString& factsText) {
    WeekFacts out;
    for (const QString& part : tablesText.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool whole = false;
        const int t = part.trimmed().toInt(&whole);
        if (whole && t >= 1 && t <= 12 && !out.tables.contains(t))
            out.tables << t;
    }
    std::sort(out.tables.begin(), out.tables.end());
    for (const QString& part : factsText.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList two = part.trimmed().split(QLatin1Char('x'));
        bool ok1 = false, ok2 = false;
        const int a = two.value(0).toInt(&ok1);
        const int b = two.value(1).toInt(&ok2);
        const Factors fact{std::int16_t(a), std::int16_t(b)};
        if (two.size() != 2 || !ok1 || !ok2 || a < 1 || a > 12 || b < 1 || b > 12 ||
            out.facts.contains(fact))
            continue;
        out.facts.append(fact);
    }
    std::sort(out.facts.begin(), out.facts.end(), [](const Factors& x, const Factors& y) {
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    });
    return out;
}

QList<Factors> WeekFacts::asked() const {
    QList<Factors> out;
    for (int t : tables) {
        for (int other = 1; other <= reach(t); ++other)
            out.append({std::int16_t(other), std::int16_t(t)});
    }
    for (const Factors& f : facts) {
        if (!out.contains(f))
            out.append(f);
    }
    return out;
}

bool WeekFacts::holds(int a, int b) const {
    for (int t : tables) {
        if ((a == t && b >= 1 && b <= reach(t)) || (b == t && a >= 1 && a <= reach(t)))
            return true;
    }
    const Factors ab{std::int16_t(a), std::int16_t(b)};
    const Factors ba{std::int16_t(b), std::int16_t(a)};
    return facts.contains(ab) || facts.contains(ba);
}

Factors WeekSource::next() {
    if (m_facts.isEmpty())
        return {};
    const auto i =
        std::min(qsizetype(m_random.next() * double(m_facts.size())), m_facts.size() - 1);
    return m_facts[i];
}

QString WeekWords::tables(const WeekFacts& week) {
    QStringList names;
    for (int t : week.tables)
        names << tr("%1's").arg(t);
    const QString tablesPart = names.isEmpty() ? QString() : tr("the %1").arg(listed(names));
    QString factsPart;
    if (week.facts.size() > FactsNamed) {
        factsPart = week.tables.isEmpty() ? tr("%n fact(s)", nullptr, int(week.facts.size()))
                                          : tr("%n more fact(s)", nullptr, int(week.facts.size()));
    } else {
        QStringList facts;
        for (const Factors& f : week.facts)
            facts << tr("%1 × %2").arg(f.first).arg(f.second);
        factsPart = listed(facts);
    }
    if (tablesPart.isEmpty())
        return factsPart;
    if (factsPart.isEmpty())
        return tablesPart;
    // A list of tables is closed with a comma before the facts.
    return week.tables.size() > 1 ? tr("%1, and %2").arg(tablesPart, factsPart)
                                  : tr("%1 and %2").arg(tablesPart, factsPart);
}

QString WeekWords::mixed(const WeekFacts& week) {
    return tr("%1 mixed").arg(tables(week));
}
