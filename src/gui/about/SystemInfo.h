#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// How the system information program of this computer is started.
struct ProgramLaunch {
    QString program; // a full path
    QStringList arguments;
};

// Finds the operating system's system information program.
class SystemInfoLookup {
public:
    virtual ~SystemInfoLookup() = default;
    // nullopt when there is none to be found.
    virtual std::optional<ProgramLaunch> find() const = 0;
};

// On Linux: the first of the desktops' system information programs found on
// PATH. Each candidate is a program name and its arguments.
class PathSystemInfoLookup : public SystemInfoLookup {
public:
    struct Candidate {
        QString name;
        QStringList arguments;
    };
    static QList<Candidate> knownPrograms();

    explicit PathSystemInfoLookup(QList<Candidate> candidates = knownPrograms())
        : m_candidates(std::move(candidates)) {}
    std::optional<ProgramLaunch> find() const override;

private:
    QList<Candidate> m_candidates;
};

// The lookup of the platform the program runs on.
std::unique_ptr<SystemInfoLookup> platformSystemInfoLookup();
