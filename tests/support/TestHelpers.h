#pragma once

#include "core/quiz/ProblemRange.h"
#include "core/quiz/ProblemSource.h"
#include "core/quiz/QuizSettings.h"

#include <QByteArray>
#include <QFile>
#include <QMetaType>
#include <QString>

#include <cstdint>

// Small helpers several tests share, written once.

Q_DECLARE_METATYPE(QuizChoice)
Q_DECLARE_METATYPE(ProblemRange)

// A problem range from its four numbers.
inline ProblemRange rangeOf(int span1, int low1, int span2, int low2) {
    return ProblemRange{std::int16_t(span1), std::int16_t(low1), std::int16_t(span2),
                        std::int16_t(low2)};
}

// A problem as "7x8", the first factor first.
inline QString factorsText(const Factors& f) {
    return QStringLiteral("%1x%2").arg(f.first).arg(f.second);
}

// How many pages a PDF file holds; -1 when it is no PDF.
inline int pdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    if (!pdf.startsWith("%PDF"))
        return -1;
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page>"));
}
