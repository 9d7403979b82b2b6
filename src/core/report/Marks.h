#pragma once

#include "core/store/AnswerStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>

// The marks of a class as a spreadsheet opens them: one row for every
// recorded quiz, and each pupil's totals. A cell is text (QString), a whole
// number (int), a figure with two decimals (double), a date and time
// (QDateTime, local) or empty (an invalid QVariant: no figure, as for a
// quiz with no answer).
struct MarksSheet {
    QString quizzesTitle;
    QStringList quizColumns;
    QList<QVariantList> quizRows;
    QString totalsTitle;
    QStringList totalColumns;
    QList<QVariantList> totalRows;
};

class Marks {
    Q_DECLARE_TR_FUNCTIONS(Marks)

public:
    // The pupils in the order given (the list's), each with their quizzes
    // oldest first; a pupil with none has a totals row of noughts.
    static MarksSheet sheet(const QStringList& pupils, const QList<PastQuiz>& quizzes);

    // What a quiz asked, in words: "the 7's", "random up to 12", "level 3",
    // "practice"; empty for a quiz recorded before the choice was kept.
    static QString choiceText(const QString& code);

    // The separator of the language's spreadsheets: ';' where the decimal
    // sign is a comma, else ','.
    static QChar csvSeparator(const QLocale& locale);
    // The sheet as CSV in UTF-8 with a byte-order mark: the quizzes, an
    // empty line, the totals; figures with the language's decimal sign,
    // dates as "2026-12-14 10:05". A cell a spreadsheet would take for a
    // formula ("=", "+", "-", "@" first) is kept as text.
    static QByteArray csv(const MarksSheet& sheet, const QLocale& locale);
    // The sheet as an .xlsx workbook of two sheets, written whole; false,
    // with `why` set, when it cannot be.
    static bool writeXlsx(const MarksSheet& sheet, const QString& path, QString* why);
};
