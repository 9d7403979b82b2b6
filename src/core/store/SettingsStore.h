#pragma once

#include "core/store/AnswerStore.h"
#include "core/store/Connection.h"
#include "core/store/ProgramValues.h"
#include "core/store/PupilRecords.h"
#include "core/store/RosterRows.h"
#include "core/store/StoreConfig.h"
#include "core/store/StoreKeys.h"
#include "core/store/TeacherValues.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The per-user store of the program: one connection (a SQLite file of one
// computer, or a lab's PostgreSQL server) and the repositories over it,
// each with one job. Program-wide values (the section the rest of the
// program calls "Data") and the pupils' sections live in separate tables,
// so no pupil name can ever reach or delete a program-wide value. Every
// save is durable when the call returns.
class SettingsStore {
public:
    using Values = KeyValues;
    using Section = QHash<QString, QString>;

    // The SQLite store in that file.
    explicit SettingsStore(const QString& databasePath);
    // The store the configuration names: a SQLite file or a PostgreSQL
    // database shared by many computers. Opened, and its tables made or
    // checked, at once.
    explicit SettingsStore(const StoreConfig& config);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The store file in the user's data folder for the application "Zorvane".
    static QString defaultPath();

    Connection& connection() { return *m_connection; }
    // The file, or the server as a message names it.
    QString path() const { return m_connection->name(); }
    const StoreConfig& config() const { return m_connection->config(); }
    bool isShared() const { return m_connection->isShared(); }
    // It could be opened (a lab's may be away for the moment).
    bool isOpen() const { return m_connection->wasOpened(); }
    // What went wrong in the last failed call, for the user.
    QString lastError() const { return m_connection->lastError(); }
    // The names of pupils that an older store kept in a form the name rule
    // tidies (an unseen mark, a separate accent), each now kept tidied with
    // its record: for the teacher to hear of once.
    const QStringList& tidiedNames() const { return m_tidied; }

    ProgramValues& values() { return m_values; }
    TeacherValues& teacher() { return m_teacher; }
    PupilRecords& records() { return m_records; }
    AnswerStore& answers() { return m_answers; }
    RosterRows& rosterRows() { return m_rosterRows; }

    // The store's own operations on a value. A missing key reads as the
    // empty string; nullopt when the store cannot be read.
    QString readData(const QString& key) { return lookupData(key).value_or(QString()); }
    std::optional<QString> lookupData(const QString& key) { return m_values.lookup(key); }
    std::optional<Section> dataSection() { return m_values.all(); }
    bool saveData(const QString& key, const QString& value) {
        return m_values.save({{key, value}});
    }
    bool saveData(const Values& values) { return m_values.save(values); }
    // A pupil's section, named exactly by the pupil's name.
    QString read(const QString& pupil, const QString& key) {
        return lookup(pupil, key).value_or(QString());
    }
    std::optional<QString> lookup(const QString& pupil, const QString& key) {
        return m_records.lookup(pupil, key);
    }
    std::optional<Section> section(const QString& pupil) { return m_records.section(pupil); }
    bool save(const QString& pupil, const QString& key, const QString& value) {
        return m_records.save(pupil, {{key, value}});
    }
    bool save(const QString& pupil, const Values& values) { return m_records.save(pupil, values); }
    // Deletes the pupil's section and every answer the pupil gave.
    bool deleteSection(const QString& pupil) { return m_records.remove(pupil); }

    // A lab's: called when another computer has written to the shared store
    // (a roster change, the mode, the settings; a quiz wakes nobody),
    // within about a second, and once after every reconnect, as changes
    // may have been missed meanwhile; from the event loop. The handler
    // hears what changed: "roster", "values", or empty for everything.
    void setChangeHandler(std::function<void(const QString& what)> handler) {
        m_connection->setChangeHandler(std::move(handler));
    }
    // A lab's heartbeat, every few seconds: a connection found lost is
    // taken up again.
    void checkConnection() { m_connection->heartbeat(); }
    // The longest a call may wait for a lab's server that stops answering;
    // then its connection is closed, and the call fails and is reported.
    void setWaitLimit(int ms) { m_connection->setWaitLimit(ms); }
    quint64 serverCalls() const { return m_connection->serverCalls(); }

private:
    std::unique_ptr<Connection> m_connection;
    ProgramValues m_values;
    TeacherValues m_teacher;
    AnswerStore m_answers;
    PupilRecords m_records;
    RosterRows m_rosterRows;
    QStringList m_tidied;
};
