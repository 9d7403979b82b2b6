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
    c.open([&c](QString& error) { return StoreSchema::prepare(c, error); });
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::defaultPath() {
    return SqliteFile::defaultPath();
}
