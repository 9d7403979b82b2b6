#pragma once

#include "core/store/SettingsStore.h"

#include <QObject>

#include <optional>

// The program's mode, normal or teacher, as stored in the program-wide value
// "TeacherMode", and the teacher's settings read with it. A switch is written
// when it is made, on one computer and on a lab's server alike, so that
// neither a crash nor another computer's close undoes it. A store that
// cannot be read forces teacher mode: the forced mode is never written, and
// the stored one is read again before the next quiz.
class ProgramMode : public QObject {
    Q_OBJECT
public:
    explicit ProgramMode(SettingsStore& store, QObject* parent = nullptr);

    bool teacher() const { return m_teacher; }
    // Teacher mode forced by a store that could not be read, not chosen.
    bool forced() const { return m_forced; }
    // A switch that the store has not taken yet.
    bool pending() const { return m_pending; }
    // The program-wide values last read with a stored mode: the teacher's
    // settings for the settings window.
    const std::optional<SettingsStore::Section>& teacherSettings() const { return m_settings; }

    // At start-up: follows the stored mode; when the store cannot be read,
    // forces teacher mode and returns false.
    bool restore();
    // Reads the stored mode and settings again and follows them. A stored
    // "True" enters teacher mode; with `bothWays` (another computer of the
    // lab switched) a stored "False" leaves it. False when unreadable.
    bool follow(bool bothWays);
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

signals:
    // The mode changed: the menus and panels follow.
    void changed(bool teacher);
    // The teacher's settings were read; `fromElsewhere` when another
    // computer of the lab changed them.
    void settingsRead(const SettingsStore::Section& values, bool fromElsewhere);

private:
    void set(bool teacher);
    bool write();

    SettingsStore& m_store;
    bool m_teacher = false;
    bool m_forced = false;
    bool m_pending = false;
    bool m_stored = false; // the store holds a mode
    std::optional<SettingsStore::Section> m_settings;
};
