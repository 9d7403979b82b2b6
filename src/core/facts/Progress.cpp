#include "core/facts/Progress.h"

#include "core/facts/FactChart.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

QList<ProgressPoint> progressSeries(const QList<AnswerStore::WeekRow>& rows, const QDate& until) {
    if (rows.isEmpty())
        return {};
    qint64 first = rows.first().week;
    QHash<QString, QList<const AnswerStore::WeekRow*>> byPupil;
    for (const AnswerStore::WeekRow& r : rows) {
        first = std::min(first, r.week);
        byPupil[r.pupil].append(&r);
    }
    for (auto& weeks : byPupil)
        std::sort(weeks.begin(), weeks.end(),
                  [](const auto* a, const auto* b) { return a->week < b->week; });
    const QDate untilMonday = until.addDays(1 - until.dayOfWeek());
    qint64 last = untilMonday.isValid() ? untilMonday.toJulianDay() : first;
    for (const AnswerStore::WeekRow& r : rows)
        last = std::max(last, r.week);
    const double pupils = double(byPupil.size());
    QList<ProgressPoint> out;
    out.reserve(int((last - first) / 7 + 1));
    // Where each pupil stands: the index of their latest week so far.
    QHash<QString, qsizetype> at;
    for (qint64 week = first; week <= last; week += 7) {
        double known = 0;
        double automatic = 0;
        for (auto it = byPupil.cbegin(); it != byPupil.cend(); ++it) {
            qsizetype& i = at[it.key()];
            const auto& weeks = it.value();
            while (i < weeks.size() && weeks[i]->week <= week)
                ++i;
            if (i > 0) {
                known += weeks[i - 1]->known;
                automatic += weeks[i - 1]->automatic;
            }
        }
        out.append({QDate::fromJulianDay(week), known / pupils, automatic / pupils});
    }
    return out;
}

QString progressFigure(double value, const QLocale& locale) {
    const double rounded = std::round(value * 10.0) / 10.0;
    if (rounded == std::floor(rounded))
        return QString::number(qint64(rounded));
    return locale.toString(rounded, 'f', 1);
}

PrintDocument progressDocument(const QString& title, const QList<ProgressPoint>& points) {
    using I = PrintItem;
    constexpr int total = FactChart::Size * FactChart::Size;
    constexpr int barColumns = 36;
    constexpr int knownAt = 14;
    constexpr int automaticAt = knownAt + barColumns + 10;
    PrintDocument doc;
    doc.lines << PrintLine{I::fontSize(9), I::boldOn(), I::textItem(title), I::boldOff()}
              << PrintLine();
    doc.lines << PrintLine{I::boldOn(),
                           I::textItem(QCoreApplication::translate("Progress", "Week of")),
                           I::tab(knownAt),
                           I::textItem(QCoreApplication::translate("Progress", "Known facts")),
                           I::tab(automaticAt),
                           I::textItem(QCoreApplication::translate("Progress", "Automatic facts")),
                           I::boldOff()};
    const auto bar = [&](double value) {
        return std::clamp(int(std::lround(value * barColumns / total)), 0, barColumns);
    };
    for (const ProgressPoint& p : points) {
        PrintLine line{I::textItem(QLocale().toString(p.week, QLocale::ShortFormat)),
                       I::tab(knownAt), I::textItem(progressFigure(p.known))};
        if (bar(p.known) > 0)
            line << I::tab(knownAt + 6) << I::fill(fillColour(FactColour::Green), bar(p.known));
        line << I::tab(automaticAt) << I::textItem(progressFigure(p.automatic));
        if (bar(p.automatic) > 0)
            line << I::tab(automaticAt + 6)
                 << I::fill(fillColour(FactColour::Automatic), bar(p.automatic));
        doc.lines << line;
    }
    doc.lines << PrintLine()
              << wrappedText(QCoreApplication::translate(
                                 "Progress", "Out of the %1 facts of the grid; a class shows "
                                             "the mean of its pupils who have answered.")
                                 .arg(total),
                             automaticAt + 6 + barColumns);
    return doc;
}
