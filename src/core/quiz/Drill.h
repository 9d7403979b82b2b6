#pragma once

#include "core/quiz/DrillTally.h"
#include "core/quiz/FinishedQuiz.h"
#include "core/quiz/ProblemSource.h"

#include <QDateTime>
#include <QString>

// The time an answer took, as the learner grades it: from when the pupil
// could answer.
namespace answer_time {
// After a wrong answer its correction ("Sorry 7 X 3 = 21") stays beside the
// next problem, and the pupil reads it before answering that one: the time
// that takes is not the next answer's. Two seconds is a choice (a young
// reader's time for five short words), not a published figure.
constexpr qint64 CorrectionReadingMs = 2000;
// `ms` since the problem was shown; `typingMs` from the first key to Enter
// (-1 when not known). After a correction the reading time is taken off,
// but an answer never counts as quicker than its own typing.
qint64 thinking(qint64 ms, qint64 typingMs, bool afterCorrection);
} // namespace answer_time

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

    // Judges a typed answer given `ms` after its problem was drawn (its
    // first key `typingMs` before Enter, -1 when not known), then draws the
    // next problem. Blank text is no answer, and so is any answer once the
    // quiz is over. The answer keeps the time from when the pupil could
    // answer (`answer_time::thinking`).
    Judgement answer(const QString& typed, qint64 ms, const QDateTime& at, qint64 typingMs = -1);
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
    bool m_afterCorrection = false; // the last answer was wrong: its correction is on show
    QString m_key;                  // the quiz's own, made as it starts
};
