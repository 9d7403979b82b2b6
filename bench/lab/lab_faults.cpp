// What a lab's computer does when its server fails at the worst moment: the
// real windows (the main window, the drill, the results) of one computer on
// the test server of scripts/test-server, with the program's own time
// limits. Each quiz meets its fault at its last answer; Add Name and Start
// Quiz meet a stopped server. Prints how long the window waited and what
// became of each quiz, then checks that every quiz counted once.
//
//   scripts/test-server start > /tmp/pg.sh && . /tmp/pg.sh
//   QT_QPA_PLATFORM=offscreen build/test/bench/lab_faults
#include "Harness.h"
#include "LabServer.h"
#include "app/frmLogin.h"
#include "core/results/QuizJournal.h"
#include "core/roster/RosterTable.h"
#include "core/store/SettingsStore.h"
#include "core/store/StoreKeys.h"
#include "gui/quiz/QuizSettingsPanel.h"
#include "gui/quiz/frmMain.h"
#include "gui/results/frmResults.h"
#include "gui/ui/Module1.h"
#include "gui/ui/WindowServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// The run drops and makes this database anew, so Anna starts with no record and no answer log, and
// the final check can expect exactly two answers for each finished quiz.
const QString databaseName = QStringLiteral("zorvane_lab_faults");

// Stops or lets go on the computer's backend, or the whole server.
bool pause(const char* signal, bool wholeServer) {
    // Gathers process numbers, then sends them all one signal; returns false when none were found
    // or when kill did not exit with 0.
    QStringList pids;
    if (wholeServer) {
        // The first line of postmaster.pid is the server's main process; pgrep -P adds its
        // children, so STOP freezes the whole server and CONT lets all of it go on.
        QFile pidFile(qEnvironmentVariable("ZORVANE_TEST_PG_DIR") + "/data/postmaster.pid");
        if (pidFile.open(QIODevice::ReadOnly))
            pids << QString::fromLatin1(pidFile.readLine()).trimmed();
        QProcess children;
        children.start(QStringLiteral("pgrep"), {QStringLiteral("-P"), pids.value(0)});
        children.waitForFinished();
        pids << QString::fromLatin1(children.readAllStandardOutput())
                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    } else {
        // A connection named "pids" of its own, so the computer's store keeps its connection; only
        // backends whose application name is 'zorvane' are taken.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), "pids");
        db.setDatabaseName(databaseName);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE application_name ="
                                  " 'zorvane'"));
            while (q.next())
                pids << q.value(0).toString();
        }
        // The handle is let go before removeDatabase, as Qt keeps a connection and warns while a
        // QSqlDatabase still refers to it.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("pids"));
    }
    return !pids.isEmpty() &&
           QProcess::execute(QStringLiteral("kill"),
                             QStringList{QLatin1Char('-') + QString::fromLatin1(signal)} + pids) ==
               0;
}

// The fields are declared in the order the window needs: services, store, roster, module and
// journal are built before the login window that is given them, and outlive it.
struct Computer {
    explicit Computer(const QString& unsent)
        : store(lab_server::config(databaseName)), roster(store), journal(unsent) {
        // What the window would show the pupil is collected as text, so each row can say what was
        // said.
        services.setMessageHandler([this](const MessageRequest& m) { messages << m.text; });
        // A modal dialog is kept instead of run: its Timer1 is stopped and the run drives it by
        // hand; the QPointer turns null when the dialog is deleted.
        services.setModalHandler([this](QDialog* dialog) {
            if (auto* d = qobject_cast<frmMain*>(dialog)) {
                d->Timer1->stop();
                drill = d;
            } else if (auto* r = qobject_cast<frmResults*>(dialog)) {
                r->Timer1->stop();
                results = r;
            }
        });
        window = std::make_unique<frmLogin>(AppContext{services, store, roster, module, &journal});
    }
    WindowServices services;
    SettingsStore store;
    RosterTable roster;
    Module1 module;
    QuizJournal journal;
    QStringList messages;
    QPointer<frmMain> drill;
    QPointer<frmResults> results;
    std::unique_ptr<frmLogin> window;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (qEnvironmentVariable("PGHOST").isEmpty() ||
        qEnvironmentVariable("ZORVANE_TEST_PG_STOP").isEmpty()) {
        // Without the server's address and its stop command, no fault can be made.
        std::fprintf(stderr, "Start the test server first: scripts/test-server start\n");
        return 2;
    }
    // The result is not checked; a failure shows when the owner's store below cannot open.
    lab_server::admin(QStringLiteral("postgres"),
                      {QStringLiteral("DROP DATABASE IF EXISTS ") + databaseName,
                       QStringLiteral("CREATE DATABASE ") + databaseName});
    {
        // A store with createTables makes the tables, then closes at the end of the block, before
        // the computer opens its own.
        StoreConfig owner = lab_server::config(databaseName);
        owner.createTables = true;
        SettingsStore make(owner);
        if (!make.isOpen()) {
            std::fprintf(stderr, "%s\n", qPrintable(make.lastError()));
            return 2;
        }
    }
    // The journal of results that could not be sent lives in this directory, which is removed when
    // main returns.
    QTemporaryDir unsent;
    Computer c(unsent.filePath(QStringLiteral("unsent")));
    c.window->txtName->setText(QStringLiteral("Anna"));
    QTest::mouseClick(c.window->cmdAddName, Qt::LeftButton);
    // Quizzes of 2 problems: one answer before the fault, and the last answer meeting it.
    c.window->settings->txtNumberProblem->setText(QStringLiteral("2"));

    // Quizzes that reached their last answer, counted whether recorded or kept on the computer.
    int finished = 0;
    std::printf("| what fails | the window waited | what became of it |\n|---|---|---|\n");
    const auto row = [](const char* what, qint64 ms, const QString& outcome) {
        std::printf("| %s | %.1f s | %s |\n", what, double(ms) / 1000.0, qPrintable(outcome));
        std::fflush(stdout);
    };
    // A quiz not started is reported and not counted; otherwise only the last answer is timed,
    // between fault() and mend().
    const auto quiz = [&](const char* what, const std::function<void()>& fault,
                          const std::function<void()>& mend) {
        c.messages.clear();
        c.results = nullptr;
        c.module.random = std::make_unique<ScriptedRandom>(QList<double>{});
        c.window->txtName->setText(QStringLiteral("Anna"));
        QTest::mouseClick(c.window->cmdStart, Qt::LeftButton);
        if (!c.drill) {
            row(what, 0, QStringLiteral("the quiz did not start: ") + c.messages.join(' '));
            return;
        }
        c.drill->txtAnswer->setText(QStringLiteral("1"));
        QTest::keyClick(c.drill->txtAnswer, Qt::Key_Return);
        // The fault comes after the first answer, so the recording at the last answer meets it.
        fault();
        QElapsedTimer took;
        took.start();
        c.drill->txtAnswer->setText(QStringLiteral("1"));
        QTest::keyClick(c.drill->txtAnswer, Qt::Key_Return);
        const qint64 ms = took.elapsed();
        // The server is mended before the outcome is read, so the next quiz starts on a working
        // server.
        mend();
        ++finished;
        const int waiting = c.journal.count(c.store.path());
        // The results label beginning "Your results are kept" means the quiz waits in the journal;
        // a results window without it means the server recorded it.
        QString outcome = !c.results ? QStringLiteral("no results window")
                          : c.results->lblResults->isVisibleTo(c.results) &&
                                  c.results->lblResults->text().startsWith("Your results are kept")
                              ? QStringLiteral("kept on the computer (%1 waiting)").arg(waiting)
                              : QStringLiteral("recorded");
        if (!c.messages.isEmpty())
            outcome += QStringLiteral("; said: ") + c.messages.join(' ').simplified();
        row(what, ms, outcome);
        if (c.results) {
            // Timer1 was stopped, so its tick is called by hand before Command1 closes the results
            // window.
            c.results->Timer1_Timer();
            QTest::mouseClick(c.results->Command1, Qt::LeftButton);
        }
    };
    const auto none = [] {};
    quiz("nothing", none, none);
    quiz(
        "server stopped before the last answer", [] { lab_server::server("stop"); },
        [] { lab_server::server("start"); });
    // STOP on the program's backends leaves the server itself running; the whole-server case below
    // freezes every process of it.
    quiz(
        "its backend paused before the last answer", [] { pause("STOP", false); },
        [] { pause("CONT", false); });
    quiz(
        "whole server paused before the last answer", [] { pause("STOP", true); },
        [] { pause("CONT", true); });

    // Each action runs with the server stopped, and the server is started again before the row is
    // printed.
    const auto action = [&](const char* what, const std::function<void()>& act) {
        c.messages.clear();
        lab_server::server("stop");
        QElapsedTimer took;
        took.start();
        act();
        const qint64 ms = took.elapsed();
        lab_server::server("start");
        row(what, ms,
            c.messages.isEmpty() ? QStringLiteral("nothing said")
                                 : QStringLiteral("said: ") + c.messages.join(' ').simplified());
        // A drill that did open with the server stopped is closed, so the last quiz opens its own.
        if (c.drill)
            c.drill->close();
    };
    action("Add Name, server stopped", [&] {
        c.window->txtName->setText(QStringLiteral("Ben"));
        QTest::mouseClick(c.window->cmdAddName, Qt::LeftButton);
    });
    action("Start Quiz, server stopped", [&] {
        // Cleared so that a drill left from an earlier quiz is not taken for one started now.
        c.drill = nullptr;
        c.window->txtName->setText(QStringLiteral("Anna"));
        QTest::mouseClick(c.window->cmdStart, Qt::LeftButton);
    });
    // With the server up again, this quiz is expected to send what waits in the journal; the check
    // below needs the journal empty.
    quiz("nothing (sends what waits)", none, none);

    SettingsStore check(lab_server::config(databaseName));
    const QString attempted = check.read(QStringLiteral("Anna"), RecordKey::TotalAttempted);
    int asked = 0;
    if (const auto facts = check.answers().history({QStringLiteral("Anna")}))
        for (const FactAnswers& f : *facts)
            asked += f.asked;
    std::printf("\n%d quizzes of 2 answers finished; the server counts %s answers in the record"
                " and %d in the answer log; %d wait on the computer.\n",
                finished, qPrintable(attempted), asked, c.journal.count(c.store.path()));
    // Five quiz calls, all started, make finished 5: the record and the answer log must each count
    // 10, with nothing waiting.
    const bool ok = attempted.toInt() == 2 * finished && asked == 2 * finished &&
                    c.journal.count(c.store.path()) == 0;
    std::printf("%s\n", ok ? "Every quiz counted once." : "MISMATCH");
    return ok ? 0 : 1;
}
