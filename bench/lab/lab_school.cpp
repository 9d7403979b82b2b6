// A school's lab on a server set up as a school's is: every computer a
// process of its own with the program's core and its own login (SCRAM over
// TCP on 127.0.0.1, in the pupils' group, which may only call the owner's
// functions), fsync on. Two days: the first (every pupil new: no record, no
// number) and a usual one. Every computer connects and starts a quiz within
// the first ten seconds, answers, records within one second and stays on (on the
// usual day each computer has recorded a quiz of its own earlier, as in a
// lesson, so that its connection has met the functions before). Prints
// p50, p99 and the maximum of connecting, starting and recording as the
// computers saw them, the server's own time for each record (from its log)
// and its statements' times (pg_stat_statements), and whether every answer
// counted exactly once.
//
// With --outage the computers connect and stay idle; the server is stopped
// for the given seconds (100) and started again, the teacher switches the
// lab to teacher mode at once, and the program says when each computer
// followed.
//
//   eval "$(scripts/test-server school 200)"
//   build/test/bench/lab_school 200
//   build/test/bench/lab_school 200 --outage 100
//   scripts/test-server stop "$ZORVANE_TEST_PG_DIR"
#include "LabComputer.h"
#include "LabServer.h"
#include "core/quiz/FinishedQuiz.h"
#include "core/quiz/ProblemRange.h"
#include "core/quiz/RandomSource.h"
#include "core/results/QuizRecord.h"
#include "core/roster/RosterSession.h"
#include "core/roster/RosterTable.h"
#include "core/start/QuizStart.h"
#include "core/store/SettingsStore.h"
#include "core/store/StoreKeys.h"
#include "core/teacher/ProgramMode.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString databaseName = QStringLiteral("zorvane_school");
const QString group = QStringLiteral("zorvane_pupils");
constexpr int answersPerQuiz = 20;

QString login(int i) {
    return QStringLiteral("lab%1").arg(i + 1, 3, 10, QLatin1Char('0'));
}
QString pupilName(int i) {
    return QStringLiteral("Pupil %1").arg(i + 1, 3, 10, QLatin1Char('0'));
}

StoreConfig computerConfig(const QString& user) {
    StoreConfig c = lab_server::config(databaseName);
    c.host = QStringLiteral("127.0.0.1");
    c.user = user;
    return c;
}

// One computer of a day: connects at `startAt`, starts a quiz, records it
// at `recordAt`, and stays on (connected, as in a lesson) until `until`.
int computer(int i, qint64 startAt, qint64 recordAt, qint64 earlierAt, qint64 until) {
    lab_server::waitUntil(startAt);
    QElapsedTimer clock;
    clock.start();
    SettingsStore store(computerConfig(login(i)));
    const qint64 connectUs = clock.nsecsElapsed() / 1000;
    if (!store.isOpen()) {
        std::printf("FAILED open %s\n", qPrintable(store.lastError()));
        return 1;
    }
    lab_server::LabComputer lab(store);
    clock.restart();
    const quiz_start::Outcome started = lab.start(pupilName(i), answersPerQuiz);
    const qint64 startUs = clock.nsecsElapsed() / 1000;
    if (!started.source)
        return 1;
    const FinishedQuiz quiz = lab_server::LabComputer::answered(started, answersPerQuiz);
    // A computer on for the lesson has recorded a quiz before, on its own.
    if (earlierAt > 0) {
        lab_server::waitUntil(earlierAt);
        const FinishedQuiz earlier = lab_server::LabComputer::answered(started, answersPerQuiz);
        if (!recordFinishedQuiz(store, pupilName(i), earlier, started.settings).recorded) {
            std::printf("FAILED record %s\n", qPrintable(store.lastError()));
            return 1;
        }
    }
    lab_server::waitUntil(recordAt);
    clock.restart();
    const QuizResult result = recordFinishedQuiz(store, pupilName(i), quiz, started.settings);
    const qint64 recordUs = clock.nsecsElapsed() / 1000;
    if (!result.recorded) {
        std::printf("FAILED record %s\n", qPrintable(store.lastError()));
        return 1;
    }
    std::printf("RESULT %lld %lld %lld\n", static_cast<long long>(connectUs),
                static_cast<long long>(startUs), static_cast<long long>(recordUs));
    std::fflush(stdout);
    lab_server::waitUntil(until);
    return 0;
}

// One computer through an outage: connects at `startAt`, then idles and
// says when it first reads the lab in teacher mode.
int idleComputer(int i, qint64 startAt, qint64 until) {
    lab_server::waitUntil(startAt);
    SettingsStore store(computerConfig(login(i)));
    if (!store.isOpen()) {
        std::printf("FAILED open %s\n", qPrintable(store.lastError()));
        return 1;
    }
    ProgramMode mode(store);
    mode.restore();
    bool seen = false;
    store.setChangeHandler([&](const QString& what) {
        if (what == QLatin1String("roster"))
            return;
        mode.follow(true);
        if (!seen && mode.teacher()) {
            seen = true;
            std::printf("SEEN %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            std::fflush(stdout);
            QCoreApplication::quit();
        }
    });
    std::printf("READY\n");
    std::fflush(stdout);
    QTimer::singleShot(std::chrono::milliseconds(until - QDateTime::currentMSecsSinceEpoch()),
                       &QCoreApplication::quit);
    QCoreApplication::exec();
    return seen ? 0 : 1;
}

std::vector<std::unique_ptr<QProcess>> launch(const QString& self, int count,
                                              const std::function<QStringList(int)>& args) {
    std::vector<std::unique_ptr<QProcess>> children;
    for (int i = 0; i < count; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setStandardErrorFile(QProcess::nullDevice());
        // The computers are other machines in a school: here they run at
        // the lowest priority, so that the server's time is its own and not
        // the 200 programs' beside it on the same processors.
        p->start(QStringLiteral("nice"),
                 QStringList{QStringLiteral("-n"), QStringLiteral("19"), self} + args(i));
        children.push_back(std::move(p));
    }
    return children;
}

QStringList linesOf(QProcess& p, int waitMs) {
    p.waitForFinished(waitMs);
    return QString::fromLocal8Bit(p.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The server's own time for each statement that names `what`, from the
// log lines written after `from` bytes.
std::vector<double> serverTimes(qint64 from, const QString& what) {
    QFile log(qEnvironmentVariable("ZORVANE_SCHOOL_LOG"));
    std::vector<double> out;
    if (!log.open(QIODevice::ReadOnly) || !log.seek(from))
        return out;
    static const QRegularExpression duration(QStringLiteral("duration: ([0-9.]+) ms"));
    // A prepared statement's run is logged with its time, then its text.
    double last = -1;
    while (!log.atEnd()) {
        const QString line = QString::fromUtf8(log.readLine());
        const auto m = duration.match(line);
        if (m.hasMatch()) {
            last = line.contains(QLatin1String("EXECUTE")) ? m.captured(1).toDouble() : -1;
        } else if (last >= 0 && line.contains(QLatin1String("DETAIL:")) && line.contains(what)) {
            out.push_back(last);
            last = -1;
        }
    }
    return out;
}

qint64 logSize() {
    return QFileInfo(qEnvironmentVariable("ZORVANE_SCHOOL_LOG")).size();
}

void row(const char* what, const std::vector<double>& v) {
    std::printf("| %s | %zu | %.1f | %.1f | %.1f |\n", what, v.size(),
                lab_server::percentile(v, 0.5), lab_server::percentile(v, 0.99),
                lab_server::percentile(v, 1.0));
}

bool runDay(const QString& self, int count, const char* name, bool earlier) {
    const qint64 t0 = QDateTime::currentMSecsSinceEpoch() + 3000 + 20 * count;
    const qint64 recordAt = t0 + 30000;
    lab_server::admin(databaseName, {QStringLiteral("SELECT pg_stat_statements_reset()")});
    // Connecting and starting spread over ten seconds; recording within one.
    auto children = launch(self, count, [&](int i) {
        return QStringList{QStringLiteral("--computer"),
                           QString::number(i),
                           QString::number(t0 + 10000 * i / count),
                           QString::number(recordAt + 1000 * i / count),
                           QString::number(earlier ? t0 + 12000 + 15000 * i / count : 0),
                           QString::number(recordAt + 3000)};
    });
    // The server's times of the records in the window only.
    lab_server::waitUntil(recordAt - 500);
    const qint64 recordLogFrom = logSize();
    std::vector<double> connect, start, record;
    QStringList failures;
    for (auto& p : children) {
        for (const QString& line : linesOf(*p, 180000)) {
            const QStringList w = line.split(QLatin1Char(' '));
            if (w.value(0) == QLatin1String("RESULT") && w.size() == 4) {
                connect.push_back(w[1].toDouble() / 1000.0);
                start.push_back(w[2].toDouble() / 1000.0);
                record.push_back(w[3].toDouble() / 1000.0);
            } else if (w.value(0) == QLatin1String("FAILED")) {
                failures << line;
            }
        }
    }
    std::printf(
        "\n%s: %d computers\n\n| ms | computers | p50 | p99 | max |\n|---|---|---|---|---|\n", name,
        count);
    row("connect (the computer)", connect);
    row("start a quiz (the computer)", start);
    row("record (the computer)", record);
    row("record (the server's own time)",
        serverTimes(recordLogFrom, QStringLiteral("zorvane_record_quiz")));
    for (const QString& f : failures)
        std::printf("    %s\n", qPrintable(f));
    std::printf("\nThe server's statements (pg_stat_statements), by total time:\n\n"
                "| statement | calls | mean ms | max ms |\n|---|---|---|---|\n");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), "stats");
        db.setDatabaseName(databaseName);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral(
                "SELECT regexp_replace(regexp_replace(query, '^PREPARE \\S+ AS ', ''), '\\s+',"
                " ' ', 'g') AS q, sum(calls), sum(total_exec_time) / sum(calls),"
                " max(max_exec_time) FROM pg_stat_statements WHERE query LIKE '%zorvane%' GROUP"
                " BY 1 ORDER BY sum(total_exec_time) DESC LIMIT 8"));
            while (q.next())
                std::printf("| `%s` | %lld | %.2f | %.2f |\n",
                            qPrintable(q.value(0).toString().left(70)), q.value(1).toLongLong(),
                            q.value(2).toDouble(), q.value(3).toDouble());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("stats"));
    fflush(stdout);
    return failures.isEmpty() && int(record.size()) == count;
}

bool countedOnce(int count, int quizzes) {
    StoreConfig owner = lab_server::config(databaseName);
    owner.owner = true;
    SettingsStore check(owner);
    int right = 0;
    for (int i = 0; i < count; ++i) {
        int asked = 0;
        if (const auto facts = check.answers().history({pupilName(i)}))
            for (const FactAnswers& f : *facts)
                asked += f.asked;
        if (check.read(pupilName(i), RecordKey::TotalAttempted) ==
                QString::number(answersPerQuiz * quizzes) &&
            asked == answersPerQuiz * quizzes)
            ++right;
    }
    std::printf("\n%d of %d pupils have each of their %d answers counted exactly once.\n", right,
                count, answersPerQuiz * quizzes);
    return right == count;
}

bool outage(const QString& self, int count, int seconds) {
    const qint64 t0 = QDateTime::currentMSecsSinceEpoch() + 3000 + 20 * count;
    const qint64 until = t0 + 15000 + qint64(seconds) * 1000 + 60000;
    auto children = launch(self, count, [&](int i) {
        return QStringList{QStringLiteral("--idle"), QString::number(i),
                           QString::number(t0 + 10000 * i / count), QString::number(until)};
    });
    lab_server::waitUntil(t0 + 15000);
    lab_server::server("stop");
    QThread::sleep(ulong(seconds));
    lab_server::server("start");
    const qint64 back = QDateTime::currentMSecsSinceEpoch();
    // The teacher locks the lab at once (entering teacher mode needs no
    // password).
    lab_server::admin(databaseName, {QStringLiteral("SELECT zorvane_set_mode('True', '', '')")});
    std::vector<double> followed;
    int failed = 0;
    for (auto& p : children) {
        bool seen = false;
        for (const QString& line : linesOf(*p, int(until - back + 30000))) {
            if (line.startsWith(QLatin1String("SEEN "))) {
                followed.push_back(double(line.mid(5).toLongLong() - back) / 1000.0);
                seen = true;
            }
        }
        failed += seen ? 0 : 1;
    }
    int within = 0;
    for (const double s : followed)
        within += s <= 10.0 ? 1 : 0;
    std::printf("\nThe server stopped for %d s with %d computers idle; the teacher locked the lab"
                " as it came back.\n\n| s after the return | computers | p50 | p99 | max |\n"
                "|---|---|---|---|---|\n",
                seconds, count);
    row("followed the teacher's lock", followed);
    std::printf("\n%d of %d followed within 10 s; %d never did.\n", within, count, failed);
    return within == count;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--computer"))
        return computer(args.value(2).toInt(), args.value(3).toLongLong(),
                        args.value(4).toLongLong(), args.value(5).toLongLong(),
                        args.value(6).toLongLong());
    if (args.value(1) == QLatin1String("--idle"))
        return idleComputer(args.value(2).toInt(), args.value(3).toLongLong(),
                            args.value(4).toLongLong());
    if (qEnvironmentVariable("ZORVANE_SCHOOL_LOG").isEmpty()) {
        std::fprintf(stderr, "Start a school's server first: scripts/test-server school\n");
        return 77;
    }
    const int count = std::max(1, args.value(1, QStringLiteral("200")).toInt());
    const int outageAt = int(args.indexOf(QStringLiteral("--outage")));
    const int seconds = outageAt > 0 ? args.value(outageAt + 1, QStringLiteral("100")).toInt() : 0;

    // The lab as the README sets it up: the pupils' group, a login for each
    // computer with its password in a password file, the tables made by
    // the owner.
    QStringList roles{QStringLiteral("DROP DATABASE IF EXISTS ") + databaseName,
                      QStringLiteral("CREATE DATABASE ") + databaseName,
                      QStringLiteral("DO $$ BEGIN CREATE ROLE %1 NOLOGIN; EXCEPTION WHEN"
                                     " duplicate_object THEN NULL; END $$")
                          .arg(group)};
    QFile passwords(QDir::temp().filePath(QStringLiteral("zorvane-school.pgpass")));
    if (!passwords.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 2;
    passwords.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    for (int i = 0; i < count; ++i) {
        const QString secret = QUuid::createUuid().toString(QUuid::Id128);
        roles << QStringLiteral("DO $$ BEGIN CREATE ROLE %1 LOGIN; EXCEPTION WHEN"
                                " duplicate_object THEN NULL; END $$")
                     .arg(login(i))
              << QStringLiteral("ALTER ROLE %1 PASSWORD '%2' CONNECTION LIMIT 3")
                     .arg(login(i), secret)
              << QStringLiteral("GRANT %1 TO %2").arg(group, login(i));
        passwords.write(QStringLiteral("127.0.0.1:%1:%2:%3:%4\n")
                            .arg(lab_server::config({}).port)
                            .arg(databaseName, login(i), secret)
                            .toUtf8());
    }
    passwords.close();
    qputenv("PGPASSFILE", QFile::encodeName(passwords.fileName()));
    if (!lab_server::admin(QStringLiteral("postgres"), roles) ||
        !lab_server::admin(databaseName,
                           {QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_stat_statements")}))
        return 2;
    {
        StoreConfig owner = lab_server::config(databaseName);
        owner.createTables = true;
        owner.pupilsRole = group;
        SettingsStore make(owner);
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << pupilName(i);
        if (!make.isOpen() || !RosterTable(make).apply(names, {})) {
            std::fprintf(stderr, "%s\n", qPrintable(make.lastError()));
            return 2;
        }
    }
    const QString self = QCoreApplication::applicationFilePath();
    bool ok = true;
    if (seconds > 0) {
        ok = outage(self, count, seconds);
    } else {
        ok = runDay(self, count, "The first day (every pupil new; each computer's first quiz)",
                    false) &&
             runDay(self, count,
                    "A usual day (each computer recorded a quiz earlier in the lesson)", true) &&
             countedOnce(count, 3);
    }
    QFile::remove(passwords.fileName());
    return ok ? 0 : 1;
}
