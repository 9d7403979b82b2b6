#include "core/store/StoreCopy.h"

#include "core/store/SettingsStore.h"
#include "core/store/Transaction.h"

#include <QSet>

using store_sql::Sql;

namespace {

struct PupilValue {
    QString pupil, key, value;
};

std::optional<QList<PupilValue>> allPupilValues(Connection& c) {
    const auto rows = c.read(Sql::AllPupilValues);
    if (!rows)
        return std::nullopt;
    QList<PupilValue> out;
    out.reserve(rows->size());
    for (const Connection::Row& row : *rows)
        out.append({row.at(0).toString(), row.at(1).toString(), row.at(2).toString()});
    return out;
}

// Whether the store holds any pupil's value or roster name.
std::optional<bool> holdsPupils(Connection& c) {
    const auto rows = c.read(Sql::HoldsPupils);
    if (!rows)
        return std::nullopt;
    return !rows->isEmpty() && rows->first().first().toLongLong() > 0;
}

} // namespace

QString CopyReport::text(const QString& server) const {
    const auto counted = [](int n, const char* one, const char* many) {
        return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
    };
    return QStringLiteral("Copied to %1: %2, %3 (%4), %5, %6, %7.")
        .arg(server, counted(rosterNames, "roster name", "roster names"),
             counted(pupils, "pupil's record", "pupils' records"),
             counted(pupilValues, "value", "values"), counted(answers, "answer", "answers"),
             counted(quizzes, "past quiz", "past quizzes"),
             counted(programValues, "program-wide value", "program-wide values"));
}

std::optional<CopyReport> copyStore(SettingsStore& from, const QStringList& roster,
                                    SettingsStore& to, QString& error) {
    const auto data = from.dataSection();
    const auto values = allPupilValues(from.connection());
    const auto answers = from.answers().all();
    const auto quizzes = from.answers().allQuizzes();
    if (!data || !values || !answers || !quizzes) {
        error = from.lastError();
        return std::nullopt;
    }
    CopyReport report;
    bool refused = false;
    Connection& c = to.connection();
    const bool ok = transact(c, Transaction::Lock::Lab, Transaction::Change::Everything, [&] {
        const std::optional<bool> holds = holdsPupils(c);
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
        for (const PupilValue& v : *values) {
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
            if (!to.answers().save(it.key(), it.value()))
                return false;
        }
        report.answers = int(answers->size());
        for (const auto& [key, quiz] : *quizzes) {
            if (!to.answers().saveQuiz(quiz.pupil, key, quiz))
                return false;
        }
        report.quizzes = int(quizzes->size());

        // Through the roster's own change, which raises its version: every
        // computer of the lab that is running sees the names at once.
        const auto listed =
            to.rosterRows().change(roster, {}) ? to.rosterRows().names() : std::nullopt;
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
