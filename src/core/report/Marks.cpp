#include "core/report/Marks.h"

#include "core/common/CsvField.h"
#include "core/common/Formats.h"

#include <QHash>

#include <cmath>

namespace {

QVariant percentOf(int right, int attempted) {
    if (attempted <= 0)
        return {};
    return figures::percentageFigure(right, attempted);
}

QVariant perAnswer(int seconds, int attempted) {
    if (attempted <= 0)
        return {};
    // Two decimals, as the results show it.
    return std::round(double(seconds) / attempted * 100.0) / 100.0;
}

} // namespace

QString Marks::choiceText(const QString& code) {
    const QString value = code.mid(2);
    if (code.startsWith(QLatin1String("T:")))
        return tr("the %1's").arg(value);
    if (code.startsWith(QLatin1String("R:")))
        return tr("random up to %1").arg(value);
    if (code.startsWith(QLatin1String("L:")))
        return tr("level %1").arg(value);
    if (code.startsWith(QLatin1String("M:")))
        return WeekWords::mixed(WeekFacts::fromText(value.section(QLatin1Char(';'), 0, 0),
                                                    value.section(QLatin1Char(';'), 1, 1)));
    if (code == QLatin1String("P"))
        return tr("practice");
    return {};
}

MarksSheet Marks::sheet(const QStringList& pupils, const QList<PastQuiz>& quizzes) {
    MarksSheet out;
    out.quizzesTitle = tr("Quizzes");
    out.quizColumns = {
        tr("Pupil"),      tr("Date and time"),      tr("Asked"),      tr("Attempted"), tr("Right"),
        tr("Percentage"), tr("Seconds per answer"), tr("Level after")};
    out.totalsTitle = tr("Totals");
    out.totalColumns = {tr("Pupil"),     tr("Quizzes"),    tr("Attempted"),
                        tr("Right"),     tr("Percentage"), tr("Seconds per answer"),
                        tr("Last quiz"), tr("Level")};
    QHash<QString, QList<const PastQuiz*>> byPupil;
    for (const PastQuiz& q : quizzes)
        byPupil[q.pupil].append(&q);
    for (const QString& pupil : pupils) {
        QList<const PastQuiz*> own = byPupil.value(pupil);
        std::stable_sort(own.begin(), own.end(), [](const PastQuiz* a, const PastQuiz* b) {
            return a->finished < b->finished;
        });
        int attempted = 0, right = 0, seconds = 0;
        for (const PastQuiz* q : own) {
            out.quizRows.append({q->pupil, q->finished.toLocalTime(), choiceText(q->choice),
                                 q->attempted, q->right, percentOf(q->right, q->attempted),
                                 perAnswer(q->seconds, q->attempted), q->levelAfter});
            attempted += q->attempted;
            right += q->right;
            seconds += q->seconds;
        }
        out.totalRows.append(
            {pupil, int(own.size()), attempted, right, percentOf(right, attempted),
             perAnswer(seconds, attempted),
             own.isEmpty() ? QVariant() : QVariant(own.last()->finished.toLocalTime()),
             own.isEmpty() ? QVariant() : QVariant(own.last()->levelAfter)});
    }
    return out;
}

QChar Marks::csvSeparator(const QLocale& locale) {
    return locale.decimalPoint() == QStringLiteral(",") ? QLatin1Char(';') : QLatin1Char(',');
}

QByteArray Marks::csv(const MarksSheet& sheet, const QLocale& locale) {
    const QChar sep = csvSeparator(locale);
    const auto cell = [&](const QVariant& v) {
        QString text;
        switch (v.typeId()) {
        case QMetaType::Double:
            text = locale.toString(v.toDouble(), 'f', 2);
            text.remove(locale.groupSeparator());
            break;
        case QMetaType::Int:
            text = QString::number(v.toInt());
            break;
        case QMetaType::QDateTime:
            text = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
            break;
        default:
            // Never a formula: a name such as "=1+1" stays a name.
            text = csv_field::asText(v.toString());
        }
        return csv_field::quoted(text, QString(sep) + QStringLiteral("\"\r\n"));
    };
    QString out;
    const auto line = [&](const QVariantList& cells) {
        QStringList texts;
        for (const QVariant& v : cells)
            texts << cell(v);
        out += texts.join(sep) + QStringLiteral("\r\n");
    };
    const auto columns = [](const QStringList& names) {
        QVariantList cells;
        for (const QString& n : names)
            cells << n;
        return cells;
    };
    line(columns(sheet.quizColumns));
    for (const QVariantList& row : sheet.quizRows)
        line(row);
    out += QStringLiteral("\r\n");
    line(columns(sheet.totalColumns));
    for (const QVariantList& row : sheet.totalRows)
        line(row);
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}
