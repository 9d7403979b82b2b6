#include "core/store/StoreCopy.h"

#include "core/store/SettingsStore.h"

#include <QSet>

std::optional<CopyReport> copyStore(const SettingsStore& from, const QStringList& roster,
                                    SettingsStore& to, QString& error) {
    const auto data = from.dataSection();
    const auto values = from.allPupilValues();
    const auto answers = from.allAnswers();
    if (!data || !values || !answers) {
        error = from.lastError();
        return std::nullopt;
    }
    CopyReport report;
    bool refused = false;
    const bool ok = to.writeTransaction([&] {
        const std::optional<bool> holds = to.holdsPupils();
        if (!holds)
            return false;
        if (*holds) {
            refused = true;
            return false;
        }
        SettingsStore::Values program;
        for (auto it = data->cbegin(); it != data->cend(); ++it)
            program.append({it.key(), it.value()});
        if (!program.isEmpty() && !to.saveData(program))
            return false;
        report.programValues = int(program.size());

        QSet<QString> pupils;
        for (const SettingsStore::PupilValue& v : *values) {
            if (!to.save(v.pupil, v.key, v.value))
                return false;
            pupils.insert(v.pupil);
        }
        report.pupilValues = int(values->size());
        report.pupils = int(pupils.size());

        QHash<QString, QList<Answer>> byPupil;
        for (const auto& [pupil, answer] : *answers)
            byPupil[pupil].append(answer);
        for (auto it = byPupil.cbegin(); it != byPupil.cend(); ++it) {
            if (!to.saveAnswers(it.key(), it.value()))
                return false;
        }
        report.answers = int(answers->size());

        const std::optional<QStringList> listed = to.changeRoster(roster, {});
        if (!listed)
            return false;
        report.rosterNames = int(listed->size());
        return true;
    });
    if (!ok) {
        error = refused ? QStringLiteral("The server %1 already holds pupils, so nothing was "
                                         "copied there.")
                              .arg(to.path())
                        : to.lastError();
        return std::nullopt;
    }
    return report;
}
