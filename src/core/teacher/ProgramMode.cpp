#include "core/teacher/ProgramMode.h"

#include "core/store/SettingsStore.h"

ProgramMode::ProgramMode(SettingsStore& store, QObject* parent) : QObject(parent), m_store(store) {}

void ProgramMode::set(bool teacher) {
    if (teacher == m_teacher)
        return;
    m_teacher = teacher;
    emit changed(teacher);
}

bool ProgramMode::restore() {
    if (follow(false))
        return true;
    // A store that cannot be read never unlocks the pupils' settings.
    set(true);
    m_forced = true;
    return false;
}

bool ProgramMode::follow(bool byOthers) {
    const std::optional<SettingsStore::Section> data = m_store.dataSection();
    if (!data)
        return false;
    const bool wasForced = m_forced;
    m_forced = false;
    const QString mode = data->value(DataKey::TeacherMode);
    m_stored = !mode.isEmpty();
    if (mode == QLatin1String("True"))
        set(true);
    else if (wasForced || (byOthers && !mode.isEmpty()))
        set(false);
    if (!mode.isEmpty()) {
        m_settings = QuizSettings::teacherFromData(*data, m_settings);
        emit settingsRead(m_settings, byOthers);
    }
    return true;
}

bool ProgramMode::readBeforeQuiz() {
    if (m_store.isShared())
        return follow(true);
    return !m_forced || follow(false);
}

bool ProgramMode::write() {
    m_pending = !m_store.teacher().saveMode(m_teacher);
    m_stored = m_stored || !m_pending;
    return !m_pending;
}

bool ProgramMode::switchTo(bool teacher) {
    m_forced = false;
    set(teacher);
    return write();
}

bool ProgramMode::saveOnClose() {
    if (m_forced)
        return true;
    if (!m_pending) {
        // Every switch has been written: the mode is written only into a
        // store that holds none yet, never over another copy's switch.
        const std::optional<QString> stored = m_store.lookupData(DataKey::TeacherMode);
        if (m_stored || (stored && !stored->isEmpty()))
            return true;
    }
    return write();
}

bool ProgramMode::saveTeacherSettings(const QuizSettings& settings) {
    m_settings = settings;
    // Every value or none.
    return m_store.teacher().saveSettings(settings.toData());
}
