#include "core/store/SettingsStore.h"

#include "core/store/SqliteFile.h"
#include "core/store/StoreSchema.h"

SettingsStore::SettingsStore(const QString& databasePath)
    : SettingsStore(StoreConfig::sqlite(databasePath)) {}

SettingsStore::SettingsStore(const StoreConfig& config)
    : m_connection(Connection::make(config)), m_values(*m_connection),
      m_teacher(*m_connection, m_values), m_answers(*m_connection),
      m_records(*m_connection, m_answers), m_rosterRows(*m_connection) {
    Connection& c = *m_connection;
    // Another copy bringing the store up to date is waited for; the wait is
    // told as a move whose end is not known yet.
    c.open([&c, this](QString& error) { return StoreSchema::prepare(c, error, &m_tidied); },
           config.moveWaitMs, [&c] { StoreSchema::report(c, 0, 0); });
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::defaultPath() {
    return SqliteFile::defaultPath();
}
