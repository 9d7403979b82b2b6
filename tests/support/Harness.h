#pragma once

#include "app/frmLogin.h"
#include "core/roster/RosterFile.h"
#include "core/roster/RosterTable.h"
#include "core/store/SettingsStore.h"
#include "gui/ui/AppContext.h"
#include "gui/ui/Module1.h"
#include "gui/ui/WindowServices.h"

#include <QDialog>
#include <QList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

// Gives the numbers it was handed, then 0.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(QList<double> values) : m_values(std::move(values)) {}
    double next() override { return m_values.isEmpty() ? 0.0 : m_values.takeFirst(); }

private:
    QList<double> m_values;
};

// r for which a factor of the given span comes out as low + offset.
inline double pick(int offset, int span) {
    return (offset + 0.5) / span;
}

// A temporary store and roster, window services whose message boxes are
// recorded instead of shown, and a main window made on demand. Restarting
// makes a new store object and a new main window on the same files, as a
// second run of the program would.
class Harness {
public:
    Harness();
    // On a lab's shared store, with its roster table, when one is given.
    explicit Harness(const std::optional<StoreConfig>& lab);
    ~Harness();

    QString dir() const { return m_dir.path(); }
    QString rosterPath() const { return m_dir.filePath(RosterFile::FileName); }
    QString storePath() const { return m_dir.filePath(QStringLiteral("zorvane.sqlite")); }

    void writeRoster(const QByteArray& bytes) const;
    QByteArray readRoster() const;

    frmLogin& start();
    // Closes the main window as the user would, which runs the shut-down.
    void close();
    frmLogin& restart();
    // Closes the store file, so that a test can change it before a restart.
    void releaseStore() { m_store.reset(); }

    frmLogin& window() { return *m_window; }
    Roster& roster() { return *m_roster; }
    SettingsStore& store() { return *m_store; }
    AppContext context();

    WindowServices services;
    Module1 module;
    QList<MessageRequest> messages;
    QStringList spoken; // what Read Aloud would have said
    // The object names of the modal windows shown, in order; none of them
    // runs a modal loop here.
    QStringList modalsShown;
    // Called for every modal window after it is recorded; it may drive it.
    std::function<void(QDialog*)> onModal;
    // Called for every message after it is recorded.
    std::function<void(const MessageRequest&)> onMessage;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_store;
    std::optional<StoreConfig> m_lab;
    std::unique_ptr<Roster> m_roster;
    std::unique_ptr<frmLogin> m_window;
};
