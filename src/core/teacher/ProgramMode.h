#pragma once

#include "core/quiz/QuizSettings.h"

#include <QObject>

class SettingsStore;

// The program's mode, normal or teacher, as stored in the program-wide value
// "TeacherMode", and the teacher's settings, which quizzes run with in
// teacher mode. A switch is written when it is made, on one computer and on
// a lab's server alike, so that neither a crash nor another computer's
// close undoes it. A store that cannot be read forces teacher mode: the
// forced mode is never written, and the stored one is read again before the
// next quiz.
class ProgramMode : public QObject {
    Q_OBJECT
public:
    explicit ProgramMode(SettingsStore& store, QObject* parent = nullptr);

    bool teacher() const { return m_teacher; }
    // Teacher mode forced by a store that could not be read, not chosen.
    bool forced() const { return m_forced; }
    // The teacher's settings: as last read from the store or saved by the
    // teacher; the first ones before the teacher has saved any.
    const QuizSettings& teacherSettings() const { return m_settings; }
    // The settings a quiz runs with: the teacher's in teacher mode, else
    // the pupils' own.
    const QuizSettings& inForce(const QuizSettings& pupils) const {
        return m_teacher ? m_settings : pupils;
    }

    // At start-up: follows the stored mode; when the store cannot be read,
    // forces teacher mode and returns false.
    bool restore();
    // Reads the stored mode and settings again and follows them. A stored
    // "True" enters teacher mode; `byOthers` (another computer of the lab
    // may have switched) a stored "False" leaves it too. False when the
    // store cannot be read.
    bool follow(bool byOthers);
    // Before a quiz: the mode in force is the stored one when the mode was
    // forced, and on a lab always, since another computer may have switched
    // while this one did not hear. False when it cannot be read.
    bool readBeforeQuiz();
    // The teacher's switch, written at once; false when the write failed,
    // and then it is written at close.
    bool switchTo(bool teacher);
    // At close: writes the mode when a switch could not be written, or when
    // the store holds none yet; never a forced mode. False when it failed.
    bool saveOnClose();
    // The teacher's settings, in force at once and written for every
    // computer; false when the write failed, and then they hold until the
    // program closes.
    bool saveTeacherSettings(const QuizSettings& settings);

signals:
    // The mode changed: the menus and panels follow.
    void changed(bool teacher);
    // The teacher's settings were read from the store; `byOthers` when
    // another computer of the lab may have changed them.
    void settingsRead(const QuizSettings& settings, bool byOthers);

private:
    void set(bool teacher);
    bool write();

    SettingsStore& m_store;
    bool m_teacher = false;
    bool m_forced = false;
    bool m_pending = false; // a switch that the store has not taken yet
    bool m_stored = false;  // the store holds a mode
    QuizSettings m_settings = QuizSettings::teacherInitial();
};
