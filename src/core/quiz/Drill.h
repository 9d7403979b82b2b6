#pragma once

#include "core/quiz/DrillTally.h"
#include "core/quiz/FinishedQuiz.h"
#include "core/quiz/ProblemSource.h"

#include <QDateTime>
#include <QString>

// One quiz's rules: it draws the problems from its source, judges each
// answer, keeps the tally and the seconds, and says when the quiz is over,
// by the problem count or by the time limit. The drill window shows it.
class Drill {
public:
    // The sign written between the factors.
    static inline const QString Sign = QStringLiteral("X");

    enum class Verdict { NoAnswer, Right, Wrong };
    struct Judgement {
        Verdict verdict = Verdict::NoAnswer;
        Factors problem; // the problem the answer was for
        double product = 0;
    };

    // `problemCount` and `timeLimit` as the boxes hold them: empty for no
    // limit, otherwise read by their leading number. The tally starts at
    // nothing, and the first problem is drawn at once.
    Drill(ProblemSource& source, QString problemCount, QString timeLimit);

    // Judges a typed answer given `ms` after its problem was drawn, then
    // draws the next problem. Blank text is no answer, and so is any answer
    // once the quiz is over.
    Judgement answer(const QString& typed, qint64 ms, const QDateTime& at);
    // One second of the clock; nothing once the quiz is over.
    void tick();
    // Ends the quiz where it stands.
    void stop() { m_over = true; }

    bool isOver() const { return m_over; }
    const DrillTally& tally() const { return m_tally; }
    FinishedQuiz finished() const;

private:
    void draw();

    DrillTally m_tally;
    ProblemSource& m_source;
    QString m_problemCount;
    QString m_timeLimit;
    bool m_over = false;
    QString m_key; // the quiz's own, made as it starts
};
