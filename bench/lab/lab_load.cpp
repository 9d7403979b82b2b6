// A class of computers doing what a class does at once, on the test server
// of scripts/test-server: every computer is a process of its own with the
// program's core, its own connection and its LISTEN; all start a quiz
// within one second, answer for a while, and all record within one second.
// Prints p50, p99 and the maximum of the start and the record, the calls on
// the server per computer, and whether every answer counted exactly once;
// first for one computer alone, then for the class.
//
//   scripts/test-server start > /tmp/pg.sh && . /tmp/pg.sh
//   build/test/bench/lab_load [computers] [roster size] [seconds answering]
//                              [--restart]
//
// With --restart the server is stopped and started again while the class
// answers.
#include "LabComputer.h"
#include "LabServer.h"
#include "core/quiz/DrillTally.h"
#include "core/quiz/FinishedQuiz.h"
#include "core/quiz/ProblemRange.h"
#include "core/quiz/RandomSource.h"
#include "core/results/QuizRecord.h"
#include "core/roster/RosterSession.h"
#include "core/roster/RosterTable.h"
#include "core/start/QuizStart.h"
#include "core/store/SettingsStore.h"
#include "core/store/StoreKeys.h"
#include "core/store/StudentRecord.h"
#include "core/teacher/ProgramMode.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The run drops and makes this database anew, so each pupil's record holds only the one quiz of
// this run.
const QString databaseName = QStringLiteral("zorvane_lab_load");
// Each pupil has one quiz, so the check expects exactly 20 in the record and 20 in the answer log.
constexpr int answersPerQuiz = 20;

QString pupilName(int i) {
    // Zero-padded to five digits: 7 gives "Pupil 00007".
    return QStringLiteral("Pupil %1").arg(i, 5, 10, QLatin1Char('0'));
}

// One computer: start a quiz at `startAt`, record it at `recordAt`.
int computer(const QString& pupil, qint64 startAt, qint64 recordAt) {
    SettingsStore store(lab_server::config(databaseName));
    if (!store.isOpen()) {
        std::printf("FAILED open %s\n", qPrintable(store.lastError()));
        return 1;
    }
    lab_server::LabComputer lab(store);
    // Taken after the session and mode have loaded, so their calls are in none of the three
    // counts.
    const quint64 callsBefore = store.serverCalls();

    lab_server::waitUntil(startAt);
    QElapsedTimer clock;
    clock.start();
    const quiz_start::Outcome started = lab.start(pupil, answersPerQuiz);
    // Microseconds; the parent divides by 1000 for milliseconds.
    const qint64 startMs = clock.nsecsElapsed() / 1000;
    if (!started.source)
        return 1;
    const quint64 startCalls = store.serverCalls() - callsBefore;
    const FinishedQuiz quiz = lab_server::LabComputer::answered(started, answersPerQuiz);

    lab_server::waitUntil(recordAt);
    const quint64 recordBefore = store.serverCalls();
    clock.restart();
    const QuizResult result = recordFinishedQuiz(store, pupil, quiz, started.settings);
    const qint64 recordMs = clock.nsecsElapsed() / 1000;
    if (!result.recorded) {
        std::printf("FAILED record %s\n", qPrintable(store.lastError()));
        return 1;
    }
    const quint64 recordCalls = store.serverCalls() - recordBefore;
    // Hears the others record, as a computer does.
    lab_server::waitUntil(QDateTime::currentMSecsSinceEpoch() + 1000);
    // Five numbers after RESULT; the parent reads the line only when it has exactly six words.
    std::printf("RESULT %lld %lld %llu %llu %llu\n", static_cast<long long>(startMs),
                static_cast<long long>(recordMs), static_cast<unsigned long long>(startCalls),
                static_cast<unsigned long long>(recordCalls),
                static_cast<unsigned long long>(store.serverCalls() - callsBefore));
    std::fflush(stdout);
    return 0;
}

struct Figures {
    std::vector<double> start, record; // ms
    // Sums while the children are read, then divided into means per computer.
    double startCalls = 0, recordCalls = 0, allCalls = 0;
    // Computers that gave no RESULT line, whether or not they said why.
    int failed = 0;
    QStringList failures;
};

Figures runClass(const QString& self, int first, int count, qint64 answerMs, bool restart) {
    // 2 s plus 40 ms a computer gives every process time to start: 50 computers start no earlier
    // than now plus 4 s.
    const qint64 t0 = QDateTime::currentMSecsSinceEpoch() + 2000 + 40 * count;
    std::vector<std::unique_ptr<QProcess>> children;
    for (int i = 0; i < count; ++i) {
        // All within one second, as a class does on "start now".
        const qint64 spread = count > 1 ? 1000 * i / count : 0;
        auto p = std::make_unique<QProcess>();
        // What a computer says on stderr (the restart) is not the figures.
        p->setStandardErrorFile(QProcess::nullDevice());
        p->start(self,
                 {QStringLiteral("--computer"), pupilName(first + i), QString::number(t0 + spread),
                  QString::number(t0 + answerMs + (count - 1 - i) * 1000 / std::max(1, count))});
        children.push_back(std::move(p));
    }
    if (restart) {
        // After every start (the first second), halfway through the rest of the answering: 60 s
        // gives t0 plus 30.5 s.
        const qint64 middle = t0 + 1000 + (answerMs - 1000) / 2;
        while (QDateTime::currentMSecsSinceEpoch() < middle)
            QThread::msleep(20);
        lab_server::server("stop");
        lab_server::server("start");
    }
    Figures f;
    for (auto& p : children) {
        // A child still running after this is read as far as it got, and counts as failed if no
        // RESULT came.
        p->waitForFinished(answerMs + 120000);
        const QStringList lines = QString::fromLocal8Bit(p->readAllStandardOutput())
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        bool got = false;
        for (const QString& line : lines) {
            const QStringList w = line.split(QLatin1Char(' '));
            if (w.value(0) == QLatin1String("RESULT") && w.size() == 6) {
                f.start.push_back(w[1].toDouble() / 1000.0);
                f.record.push_back(w[2].toDouble() / 1000.0);
                f.startCalls += w[3].toDouble();
                f.recordCalls += w[4].toDouble();
                f.allCalls += w[5].toDouble();
                got = true;
            } else if (w.value(0) == QLatin1String("FAILED")) {
                f.failures << line;
            }
        }
        if (!got)
            ++f.failed;
    }
    // At least 1, so a class with no RESULT at all divides by one.
    const double n = std::max<size_t>(1, f.start.size());
    f.startCalls /= n;
    f.recordCalls /= n;
    f.allCalls /= n;
    return f;
}

// A percentile of 1.0 is the maximum.
void report(const char* what, const Figures& f) {
    std::printf("| %s | %zu | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %.0f | %.0f | %.0f |\n",
                what, f.start.size(), lab_server::percentile(f.start, 0.5),
                lab_server::percentile(f.start, 0.99), lab_server::percentile(f.start, 1.0),
                lab_server::percentile(f.record, 0.5), lab_server::percentile(f.record, 0.99),
                lab_server::percentile(f.record, 1.0), f.startCalls, f.recordCalls, f.allCalls);
    for (const QString& failure : f.failures)
        std::printf("    %s\n", qPrintable(failure));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The same program, started by runClass, is one computer.
    if (args.value(1) == QLatin1String("--computer"))
        return computer(args.value(2), args.value(3).toLongLong(), args.value(4).toLongLong());
    if (qEnvironmentVariable("PGHOST").isEmpty()) {
        std::fprintf(stderr, "Start the test server first: scripts/test-server start\n");
        // 77 tells a test runner the run was skipped, not failed.
        return 77;
    }
    QStringList plain = args;
    // --restart is taken out wherever it stands, so the numbers keep their places.
    const bool restart = plain.removeAll(QStringLiteral("--restart")) > 0;
    const int count = plain.value(1, QStringLiteral("50")).toInt();
    // At least one more than the class, so the pupil alone (the last of the roster) is none of the
    // class's pupils: 50 computers make a roster of 51, with Pupil 00050 alone.
    const int rosterSize = std::max(count + 1, plain.value(2, QStringLiteral("30")).toInt());
    const qint64 answerMs = qint64(plain.value(3, QStringLiteral("60")).toDouble() * 1000);

    lab_server::admin(QStringLiteral("postgres"),
                      {QStringLiteral("DROP DATABASE IF EXISTS ") + databaseName,
                       QStringLiteral("CREATE DATABASE ") + databaseName});
    {
        StoreConfig owner = lab_server::config(databaseName);
        owner.createTables = true;
        SettingsStore make(owner);
        if (!make.isOpen()) {
            std::fprintf(stderr, "%s\n", qPrintable(make.lastError()));
            return 2;
        }
        QStringList names;
        for (int i = 0; i < rosterSize; ++i)
            names << pupilName(i);
        // Every pupil has had a quiz before (a usual day, not the first):
        // each has a number already.
        AnswerStore& answers = make.answers();
        // std::all_of stops at the first pupil not numbered; the failure is reported with the
        // roster's below.
        const bool numbered = std::all_of(names.cbegin(), names.cend(), [&](const QString& name) {
            return answers.ensurePupil(name);
        });
        if (!RosterTable(make).apply(names, {}) || !seedStudentRecords(make, names) || !numbered) {
            std::fprintf(stderr, "%s\n", qPrintable(make.lastError()));
            return 2;
        }
    }
    std::printf("%d computers, a roster of %d, %.0f s answering%s\n\n", count, rosterSize,
                double(answerMs) / 1000.0, restart ? ", the server restarted meanwhile" : "");
    std::printf("| | computers | start p50 ms | p99 | max | record p50 ms | p99 | max | calls to"
                " start | to record | in all |\n|---|---|---|---|---|---|---|---|---|---|---|\n");
    const QString self = QCoreApplication::applicationFilePath();
    // Alone: the last pupil of the roster.
    const Figures alone =
        runClass(self, rosterSize - 1, 1, std::min<qint64>(answerMs, 2000), false);
    report("alone", alone);
    const Figures all = runClass(self, 0, count, answerMs, restart);
    report("the class at once", all);

    // Every answer counted exactly once.
    SettingsStore check(lab_server::config(databaseName));
    int wrong = 0;
    QStringList pupils;
    for (int i = 0; i < count; ++i)
        pupils << pupilName(i);
    // The pupil alone is checked with the class, as each had one quiz.
    pupils << pupilName(rosterSize - 1);
    for (const QString& pupil : pupils) {
        const QString attempted = check.read(pupil, RecordKey::TotalAttempted);
        int asked = 0;
        if (const auto facts = check.answers().history({pupil}))
            for (const FactAnswers& f : *facts)
                asked += f.asked;
        if (attempted != QString::number(answersPerQuiz) || asked != answersPerQuiz)
            ++wrong;
    }
    // Each action's class maximum over its median alone; the floor of 0.001 ms keeps an empty
    // figure (percentile 0) from dividing by zero.
    const double slowest = std::max(lab_server::percentile(all.start, 1.0) /
                                        std::max(0.001, lab_server::percentile(alone.start, 0.5)),
                                    lab_server::percentile(all.record, 1.0) /
                                        std::max(0.001, lab_server::percentile(alone.record, 0.5)));
    std::printf("\n%d of %d pupils have each of their %d answers counted exactly once (record and"
                " answer log); %d computers failed.\nThe slowest action of the class took %.1f"
                " times the same action alone.\n",
                int(pupils.size()) - wrong, int(pupils.size()), answersPerQuiz,
                all.failed + alone.failed, slowest);
    // Any pupil counted wrong or any computer failed makes the exit 1.
    return wrong == 0 && all.failed == 0 && alone.failed == 0 ? 0 : 1;
}
