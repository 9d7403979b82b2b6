#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The per-user store of text values. Program-wide values (the section the
// rest of the program calls "Data") and the pupils' sections live in separate
// tables, so no pupil name can ever reach or delete a program-wide value.
// Every save is durable when the call returns; a list of saves goes in one
// transaction.
class SettingsStore {
public:
    using Values = QList<QPair<QString, QString>>;

    explicit SettingsStore(const QString& databasePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The store file in the user's data folder for the application "Zorvane".
    static QString defaultPath();

    QString path() const { return m_path; }
    bool isOpen() const { return m_open; }
    // What went wrong in the last failed call, for the user.
    QString lastError() const { return m_lastError; }

    // Program-wide values. A missing key reads as the empty string.
    QString readData(const QString& key) const;
    std::optional<QString> lookupData(const QString& key) const;
    bool saveData(const QString& key, const QString& value);
    bool saveData(const Values& values);

    // A pupil's section, named exactly by the pupil's name.
    QString read(const QString& pupil, const QString& key) const;
    // nullopt when the store could not be read; the empty string when the
    // key is missing.
    std::optional<QString> lookup(const QString& pupil, const QString& key) const;
    bool save(const QString& pupil, const QString& key, const QString& value);
    bool save(const QString& pupil, const Values& values);
    bool deleteSection(const QString& pupil);

private:
    bool openDatabase();
    std::optional<QString> lookupIn(const char* sql, const QStringList& binds) const;
    bool writeAll(const char* sql, const QString* pupil, const Values& values);
    bool exec(const char* sql, const QStringList& binds);
    void fail(const QString& what, const QString& detail) const;

    QString m_path;
    QString m_connection;
    bool m_open = false;
    mutable QString m_lastError;
};
