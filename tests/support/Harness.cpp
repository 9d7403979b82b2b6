#include "Harness.h"
#include "gui/ui/Languages.h"
#include "gui/ui/ReadAloud.h"

#include <QDialog>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

Harness::Harness() : Harness(std::nullopt) {}

Harness::Harness(const std::optional<StoreConfig>& lab) : m_lab(lab) {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(m_dir.isValid(), "temporary folder");
    if (m_lab) {
        m_store = std::make_unique<SettingsStore>(*m_lab);
        m_roster = std::make_unique<RosterTable>(*m_store);
    } else {
        m_store = std::make_unique<SettingsStore>(storePath());
        m_roster = std::make_unique<RosterFile>(rosterPath());
    }
    services.setMessageHandler([this](const MessageRequest& request) {
        messages.append(request);
        if (onMessage)
            onMessage(request);
    });
    services.setModalHandler([this](QDialog* dialog) {
        modalsShown << dialog->objectName();
        if (onModal)
            onModal(dialog);
    });
    // No speech engine in the window tests: what would be read is heard
    // here, and no speech server of the user's is started.
    services.readAloud().setListener([this](const QString& text) { spoken << text; });
}

Harness::~Harness() {
    m_window.reset();
}

AppContext Harness::context() {
    return AppContext{services, *m_store, *m_roster, module};
}

void Harness::writeRoster(const QByteArray& bytes) const {
    QFile file(rosterPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray Harness::readRoster() const {
    QFile file(rosterPath());
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

frmLogin& Harness::start() {
    // English, as the program speaks it (its plurals), unless the test
    // chose a language.
    if (languages::current().isEmpty())
        languages::install(QLocale(QLocale::English));
    m_window = std::make_unique<frmLogin>(context());
    return *m_window;
}

void Harness::close() {
    if (m_window)
        m_window->close();
    m_window.reset();
}

frmLogin& Harness::restart() {
    close();
    m_store.reset();
    if (m_lab) {
        m_store = std::make_unique<SettingsStore>(*m_lab);
        m_roster = std::make_unique<RosterTable>(*m_store);
    } else {
        m_store = std::make_unique<SettingsStore>(storePath());
    }
    return start();
}
