#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One answer a pupil gave: the two factors, whether it was right, how long
// it took and when it was given.
struct Answer {
    int first = 0;
    int second = 0;
    bool right = false;
    qint64 ms = 0;
    QDateTime asked; // UTC
};

// What the answers to one fact add up to.
struct FactAnswers {
    QString pupil; // empty when summed over several pupils
    int first = 0;
    int second = 0;
    int asked = 0;
    int right = 0;
    QList<qint64> ms; // the times whose median the chart shows
    QDateTime lastAsked;
};
