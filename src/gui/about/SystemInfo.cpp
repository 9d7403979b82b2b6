#include "gui/about/SystemInfo.h"

#include <QStandardPaths>

QList<PathSystemInfoLookup::Candidate> PathSystemInfoLookup::knownPrograms() {
    return {
        {QStringLiteral("kinfocenter"), {}},          // KDE Plasma
        {QStringLiteral("hardinfo2"), {}},            // any desktop
        {QStringLiteral("hardinfo"), {}},             // its older name
        {QStringLiteral("gnome-system-monitor"), {}}, // GNOME
        {QStringLiteral("mate-system-monitor"), {}},  // MATE
        {QStringLiteral("lshw-gtk"), {}},             // the hardware lister's window
    };
}

std::optional<ProgramLaunch> PathSystemInfoLookup::find() const {
    for (const Candidate& c : m_candidates) {
        const QString path = QStandardPaths::findExecutable(c.name);
        if (!path.isEmpty())
            return ProgramLaunch{path, c.arguments};
    }
    return std::nullopt;
}

#ifndef Q_OS_WIN
std::unique_ptr<SystemInfoLookup> platformSystemInfoLookup() {
    return std::make_unique<PathSystemInfoLookup>();
}
#endif
