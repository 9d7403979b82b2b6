#pragma once

#include <QString>
#include <QStringList>

// The owner's functions through which a lab's computers record a quiz. The
// server works out everything a quiz changes from the quiz itself: the
// pupil's figures, the answer log, the latest answers per fact, the memory
// of each pair and the weekly counts, by the same rules as the learner of
// one computer's store (core/learning). A computer hands over what the
// quiz was, never a figure to write.
namespace lab_functions {

// The statements that make them; `head` is what follows each function's
// signature up to its body (SECURITY DEFINER and the pinned search path).
QStringList quizRecording(const QString& head);

// The signatures the pupils' group may call.
QStringList quizRecordingCalls();
// Helpers of theirs that nobody calls but them.
QStringList quizRecordingHelpers();

} // namespace lab_functions
