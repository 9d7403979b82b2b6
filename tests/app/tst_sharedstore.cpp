#include "Harness.h"
#include "TestMain.h"
#include "TestStores.h"
#include "app/frmLogin.h"
#include "core/results/QuizJournal.h"
#include "core/results/QuizRecord.h"
#include "core/roster/RosterTable.h"
#include "core/store/SettingsStore.h"
#include "core/store/StoreCopy.h"
#include "core/store/StoreKeys.h"
#include "core/store/StudentRecord.h"
#include "core/teacher/ProgramMode.h"
#include "gui/quiz/QuizSettingsPanel.h"
#include "gui/quiz/frmMain.h"
#include "gui/results/frmResults.h"
#include "gui/teacher/frmTeacherMode.h"
#include "gui/ui/Module1.h"
#include "gui/ui/WindowServices.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// One computer of the lab: its own connection to the shared store.
struct Computer {
    explicit Computer(StoreConfig config, const QString& unsent = {})
        : store((config.owner = false, config)), roster(store), journal(unsent) {
        services.setMessageHandler([this](const MessageRequest& m) { messages << m.text; });
        services.setModalHandler([this](QDialog* dialog) {
            // A quiz's windows stay open, their clocks stopped.
            if (auto* d = qobject_cast<frmMain*>(dialog)) {
                d->Timer1->stop();
                drill = d;
            } else if (auto* r = qobject_cast<frmResults*>(dialog)) {
                r->Timer1->stop();
                results = r;
            }
        });
        window = std::make_unique<frmLogin>(
            AppContext{services, store, roster, module, unsent.isEmpty() ? nullptr : &journal});
    }
    void add(const QString& name) {
        window->txtName->setText(name);
        QTest::mouseClick(window->cmdAddName, Qt::LeftButton);
    }

    WindowServices services;
    SettingsStore store;
    RosterTable roster;
    Module1 module;
    QStringList messages;
    QuizJournal journal;
    QPointer<frmMain> drill;
    QPointer<frmResults> results;
    std::unique_ptr<frmLogin> window;
};

} // namespace

class tst_SharedStore : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("store.sqlite")); }

private slots:
    void init() {
        if (!test_store::postgres())
            QSKIP("runs on the shared store's server");
        test_store::reset(path());
    }

    void twoComputersShareOneRosterAndTheRecords() {
        Computer a(test_store::config(path()));
        Computer b(test_store::config(path()));
        a.add("Alice");
        b.add("Bob");
        QCOMPARE(b.window->names(), (QStringList{"Alice", "Bob"}));
        QCOMPARE(b.store.read("Alice", RecordKey::Level), QStringLiteral("1"));

        a.add("Carl"); // and the first computer's list now shows Bob too
        QCOMPARE(a.window->names(), (QStringList{"Alice", "Bob", "Carl"}));
        a.window->lstNames->setCurrentIndex(a.window->rosterSession().index(1));
        QTest::mouseClick(a.window->cmdDeleteName, Qt::LeftButton);
        b.window->close(); // still listing Bob
        a.window->close();
        SettingsStore check(test_store::config(path()));
        std::optional<QStringList> listed = RosterTable(check).names();
        QVERIFY(listed);
        listed->sort();
        QCOMPARE(*listed, (QStringList{"Alice", "Carl"}));
        QCOMPARE(check.read("Bob", RecordKey::Level), QString()); // stays deleted
        QVERIFY(a.messages.isEmpty() && b.messages.isEmpty());
    }

    // Every computer follows another's changes within a second or two: the
    // mode, the roster; and a pupil deleted on one never comes back through
    // another's stale list.
    void everyComputerFollowsTheOthers() {
        Computer a(test_store::config(path()));
        Computer b(test_store::config(path()));
        a.add("Alice");
        a.add("Bob");
        QTRY_COMPARE_WITH_TIMEOUT(b.window->names(), (QStringList{"Alice", "Bob"}), 2000);

        a.window->lstNames->setCurrentIndex(a.window->rosterSession().index(1));
        QTest::mouseClick(a.window->cmdDeleteName, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(b.window->names(), QStringList{"Alice"}, 2000);

        QElapsedTimer seen;
        seen.start();
        a.window->mnuSwitchTeacher->trigger();
        QVERIFY(!b.window->teacherModeOn());
        QTRY_VERIFY_WITH_TIMEOUT(b.window->teacherModeOn(), 2000);
        qInfo("the other computer followed the mode in %lld ms", seen.elapsed());
        b.window->close();
        QCOMPARE(b.store.read("Bob", RecordKey::Level), QString()); // not seeded again
        QVERIFY(a.messages.isEmpty() && b.messages.isEmpty());
    }

    // What a teacher is typing in the settings window stays while another
    // computer's changes come in.
    void aTeacherAtWorkKeepsWhatTheyTyped() {
        {
            SettingsStore setUp(test_store::config(path()));
            SettingsStore::Values stored = QuizSettings().toData();
            stored.append({DataKey::TeacherMode, "False"});
            QVERIFY(setUp.saveData(stored));
        }
        Computer a(test_store::config(path()));
        Computer b(test_store::config(path()));
        frmTeacherMode* t = a.window->teacherWindow();
        t->show();
        t->settings->Text1->setText("75");
        b.add("Dora");
        QTRY_COMPARE_WITH_TIMEOUT(a.window->names(), QStringList{"Dora"}, 2000);
        QCOMPARE(t->settings->Text1->text(), QStringLiteral("75"));
    }

    // A switch of the mode is the lab's at once; a computer that closes
    // later, still in normal mode, does not undo it.
    void theLastComputerToCloseDoesNotUndoTheMode() {
        auto first = std::make_unique<Computer>(test_store::config(path()));
        auto second = std::make_unique<Computer>(test_store::config(path()));
        QVERIFY(first->window->lblStore && second->window->lblStore);
        QVERIFY(first->window->lblStore->text().startsWith("Lab store: "));
        first->window->mnuSwitchTeacher->trigger();
        QCOMPARE(second->store.readData(DataKey::TeacherMode), QStringLiteral("True"));
        first->window->close();
        second->window->close(); // it never switched
        SettingsStore check(test_store::config(path()));
        QCOMPARE(check.readData(DataKey::TeacherMode), QStringLiteral("True"));
        QVERIFY(first->messages.isEmpty() && second->messages.isEmpty());
    }

    // A computer that starts while the server is down is forced into
    // teacher mode; it never writes that forced mode, and once the server
    // is back it follows the stored mode and settings before a quiz.
    void aStartWhileTheServerIsDownForcesNothingOnTheLab() {
        {
            SettingsStore setUp(test_store::config(path()));
            QVERIFY(setUp.saveData({{DataKey::TeacherMode, "False"}}));
        }
        QVERIFY(test_store::server("stop"));
        auto late = std::make_unique<Computer>(test_store::config(path()));
        QVERIFY(test_store::server("start"));
        QVERIFY(late->window->teacherModeOn());
        QVERIFY(!late->messages.isEmpty());
        late->window->txtName->setText("Anna");
        QTest::mouseClick(late->window->cmdStart, Qt::LeftButton);
        QVERIFY(!late->window->teacherModeOn()); // the stored mode, read again
        late->window->close();
        SettingsStore check(test_store::config(path()));
        QCOMPARE(check.readData(DataKey::TeacherMode), QStringLiteral("False"));
    }

    // The server stops before the quiz's last answer: the pupil sees their
    // results and that they are kept, nothing is lost, and once the server
    // is back the next quiz sends the kept one, which counts once.
    void aQuizThatEndsWhileTheServerIsAwayIsKeptAndSentOnce() {
        QTemporaryDir unsent;
        Computer a(test_store::config(path()), unsent.filePath("unsent"));
        a.add("Anna");
        a.window->settings->txtNumberProblem->setText("2");
        const auto quiz = [&](bool stopBeforeTheLast) {
            a.module.random = std::make_unique<ScriptedRandom>(QList<double>{});
            a.window->txtName->setText("Anna");
            QTest::mouseClick(a.window->cmdStart, Qt::LeftButton);
            QVERIFY(a.drill);
            for (int i = 0; i < 2; ++i) {
                if (stopBeforeTheLast && i == 1)
                    QVERIFY(test_store::server("stop"));
                a.drill->txtAnswer->setText("1");
                QTest::keyClick(a.drill->txtAnswer, Qt::Key_Return);
            }
            QVERIFY(a.results);
        };
        QElapsedTimer clock;
        clock.start();
        quiz(true);
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(a.results->lblResults->text(),
                 QStringLiteral("Your results are kept on this computer and will be sent to the "
                                "class when the server is back"));
        QVERIFY(a.results->lblResults->isVisibleTo(a.results));
        QVERIFY(a.results->CurrentCorrect->text() != QStringLiteral("N/A"));
        QVERIFY2(a.messages.isEmpty(), qPrintable(a.messages.join('\n')));
        QCOMPARE(a.journal.count(a.store.path()), 1);
        a.results->Timer1_Timer();
        QTest::mouseClick(a.results->Command1, Qt::LeftButton);
        QVERIFY2(a.window->lblStore->text().contains("1 quiz"),
                 qPrintable(a.window->lblStore->text()));

        QVERIFY(test_store::server("start"));
        quiz(false);
        QCOMPARE(a.journal.count(a.store.path()), 0);
        a.results->Timer1_Timer();
        QTest::mouseClick(a.results->Command1, Qt::LeftButton);
        QVERIFY(!a.window->lblStore->text().contains("wait"));
        SettingsStore check(test_store::config(path()));
        QCOMPARE(check.read("Anna", RecordKey::TotalAttempted), QStringLiteral("4"));
        const auto facts = check.answers().history({"Anna"});
        QVERIFY(facts);
        int asked = 0;
        for (const FactAnswers& f : *facts)
            asked += f.asked;
        QCOMPARE(asked, 4);
    }

    void aComputersStoreIsCopiedOnceIntoTheServer() {
        QTemporaryDir local;
        SettingsStore from(local.filePath("zorvane.sqlite"));
        QVERIFY(seedStudentRecords(from, {"Anna", "Ben"}));
        QVERIFY(recordQuiz(from, "Anna", {7, 10, 25}, true,
                           {{7, 8, true, 900, QDateTime::currentDateTimeUtc()}}));
        QVERIFY(from.saveData(DataKey::PW, "12345"));

        SettingsStore server(test_store::config(path()));
        QString error;
        const std::optional<CopyReport> report = copyStore(from, {"Anna", "Ben"}, server, error);
        QVERIFY2(report, qPrintable(error));
        QCOMPARE(report->pupils, 2);
        QCOMPARE(report->pupilValues, 14);
        QCOMPARE(report->answers, 1);
        QCOMPARE(report->rosterNames, 2);
        QCOMPARE(report->programValues, 1);
        QCOMPARE(server.read("Anna", RecordKey::Level), QStringLiteral("2"));
        QCOMPARE(server.readData(DataKey::PW), QStringLiteral("12345"));
        QCOMPARE(server.answers().recent({"Anna"})->size(), 1);

        // A second copy finds pupils there and writes nothing.
        QVERIFY(from.saveData(DataKey::PW, "999"));
        QVERIFY(!copyStore(from, {"Anna", "Ben", "Carl"}, server, error));
        QVERIFY2(error.contains("already holds pupils"), qPrintable(error));
        QCOMPARE(server.readData(DataKey::PW), QStringLiteral("12345"));
        QCOMPARE(RosterTable(server).names()->size(), 2);
    }

    // After a server restart a computer that was idle takes its connection
    // up again on its heartbeat and reads what it missed; one that starts a
    // quiz first reads the lab's mode before it.
    void aComputerCatchesUpAfterAServerRestart() {
        Computer a(test_store::config(path()));
        Computer b(test_store::config(path()));
        a.add("Anna");
        a.add("Ben");
        QTRY_COMPARE_WITH_TIMEOUT(b.window->names(), (QStringList{"Anna", "Ben"}), 2000);
        QVERIFY(test_store::server("stop"));
        QVERIFY(test_store::server("start"));
        QVERIFY(a.window->selectName("Ben"));
        QTest::mouseClick(a.window->cmdDeleteName, Qt::LeftButton);
        QCOMPARE(a.window->names(), QStringList{"Anna"});
        b.store.checkConnection(); // its heartbeat
        QTRY_COMPARE_WITH_TIMEOUT(b.window->names(), QStringList{"Anna"}, 2000);
        // It hears the others again.
        a.window->mnuSwitchTeacher->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(b.window->teacherModeOn(), 2000);
        QVERIFY2(a.messages.isEmpty() && b.messages.isEmpty(),
                 qPrintable((a.messages + b.messages).join('\n')));

        // A quiz start reads the lab's mode, whatever this computer heard.
        QVERIFY(test_store::server("stop"));
        QVERIFY(test_store::server("start"));
        // Leaving teacher mode takes the password, as the menu asks for it.
        QVERIFY(a.store.teacher().savePassword("teach1"));
        QVERIFY(a.window->programMode().switchTo(false));
        QVERIFY(b.window->teacherModeOn()); // deaf so far
        b.window->txtName->setText("Anna");
        QTest::mouseClick(b.window->cmdStart, Qt::LeftButton);
        QVERIFY(!b.window->teacherModeOn());
    }
};

ZORVANE_TEST(tst_SharedStore)
#include "tst_sharedstore.moc"
