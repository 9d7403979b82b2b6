#pragma once

#include "core/report/ReportLayout.h"
#include "core/store/AnswerStore.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

// One week of the progress chart: how many of the grid's facts were known
// and automatic at its end. For a class, the mean over its pupils who have
// answered at all; a pupil counts nothing before their first week.
struct ProgressPoint {
    QDate week; // its Monday
    double known = 0;
    double automatic = 0;
};

// Every week from the first any of the pupils answered in to `until`'s,
// each pupil carried at their latest counts through the weeks they did not
// answer in.
QList<ProgressPoint> progressSeries(const QList<AnswerStore::WeekRow>& rows, const QDate& until);

// The progress for printing: a title, then a line per week with the two
// counts and a bar for each, out of the grid's 144 facts.
PrintDocument progressDocument(const QString& title, const QList<ProgressPoint>& points);

// A count: "52" for a pupil, "51.4" for a class mean, with the decimal
// point of `locale` (the C locale's on paper).
QString progressFigure(double value, const QLocale& locale = QLocale::c());
