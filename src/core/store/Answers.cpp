#include "core/store/Answers.h"

#include "core/store/SettingsStore.h"

using store_sql::Sql;

namespace {

QDateTime readTime(const QVariant& stored) {
    return QDateTime::fromString(stored.toString(), Qt::ISODateWithMs);
}

} // namespace

bool AnswerStore::save(const QString& pupil, const QList<Answer>& answers) {
    QList<QVariantList> rows;
    rows.reserve(answers.size());
    for (const Answer& a : answers)
        rows.append({pupil, a.first, a.second, a.right ? 1 : 0, a.ms,
                     a.asked.toUTC().toString(Qt::ISODateWithMs)});
    return m_store.writeRows(Sql::SaveAnswer, rows);
}

std::optional<QList<FactAnswers>> AnswerStore::summary(const QStringList& pupils,
                                                       Grouping grouping) const {
    if (pupils.isEmpty())
        return QList<FactAnswers>();
    // The times come back as one list per fact; the median is taken by the
    // chart.
    const auto rows =
        m_store.readRows(grouping == Grouping::Class ? Sql::ClassSummary : Sql::PupilSummary,
                         {store_sql::jsonArray(pupils)});
    if (!rows)
        return std::nullopt;
    QList<FactAnswers> out;
    out.reserve(rows->size());
    for (const QVariantList& row : *rows) {
        FactAnswers f;
        f.pupil = row.at(0).toString();
        f.first = row.at(1).toInt();
        f.second = row.at(2).toInt();
        f.asked = row.at(3).toInt();
        f.right = row.at(4).toInt();
        f.lastAsked = readTime(row.at(5));
        const QString times = row.at(6).toString();
        for (QStringView t : QStringView(times).split(QLatin1Char(',')))
            f.ms.append(t.toLongLong());
        out.append(std::move(f));
    }
    return out;
}

std::optional<QList<QPair<QString, Answer>>> AnswerStore::all() const {
    const auto rows = m_store.readRows(Sql::AllAnswers);
    if (!rows)
        return std::nullopt;
    QList<QPair<QString, Answer>> out;
    out.reserve(rows->size());
    for (const QVariantList& row : *rows)
        out.append({row.at(0).toString(),
                    Answer{row.at(1).toInt(), row.at(2).toInt(), row.at(3).toInt() != 0,
                           row.at(4).toLongLong(), readTime(row.at(5))}});
    return out;
}
