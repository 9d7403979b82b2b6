#include "TestMain.h"
#include "TestStores.h"
#include "core/results/QuizRecord.h"
#include "core/roster/RosterTable.h"
#include "core/store/LabRights.h"
#include "core/store/SettingsStore.h"
#include "core/store/StoreKeys.h"
#include "core/store/StoreSql.h"
#include "core/store/StudentRecord.h"
#include "core/teacher/Encrypt.h"
#include "core/teacher/ProgramMode.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString group = QStringLiteral("zorvane_pupils");

// A computer's own login, inside the pupils' group role.
bool makeComputer(const QString& name) {
    return test_store::adminExec(
        test_store::database(),
        {QStringLiteral("SET client_min_messages = warning"),
         QStringLiteral("DO $$ BEGIN CREATE ROLE %1 LOGIN; EXCEPTION WHEN duplicate_object THEN "
                        "NULL; END $$")
             .arg(name),
         QStringLiteral("ALTER ROLE %1 RESET ALL").arg(name),
         QStringLiteral("GRANT %1 TO %2").arg(group, name)});
}

// A raw connection as a computer's login, as psql would have it.
QSqlDatabase connectAs(const QString& role) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), role);
    db.setDatabaseName(test_store::database());
    db.setPort(test_store::config({}).port);
    db.setUserName(role);
    db.open();
    return db;
}

// The server's connections of a login, seen from another computer.
QList<int> backendsOf(const QString& role) {
    QList<int> pids;
    {
        QSqlQuery q(connectAs(QStringLiteral("lab01")));
        q.exec(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE usename = '%1' ORDER BY pid")
                   .arg(role));
        while (q.next())
            pids << q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lab01"));
    return pids;
}

} // namespace

class tst_LabRights : public QObject {
    Q_OBJECT

    test_store::Files m_files;

    StoreConfig as(const QString& role) const {
        StoreConfig c = m_files.config();
        c.user = role;
        c.owner = false;
        return c;
    }

private slots:
    void init() {
        if (!test_store::postgres())
            QSKIP("a lab's server");
        m_files.reset();
        QVERIFY(test_store::adminExec(
            test_store::database(),
            {QStringLiteral("DO $$ BEGIN CREATE ROLE %1 NOLOGIN; EXCEPTION WHEN duplicate_object "
                            "THEN NULL; END $$")
                 .arg(group)}));
        QVERIFY(makeComputer(QStringLiteral("lab01")) && makeComputer(QStringLiteral("lab02")));
        // The technician's --create-tables, naming the group role.
        StoreConfig owner = m_files.config();
        owner.createTables = true;
        owner.pupilsRole = group;
        SettingsStore made(owner);
        QVERIFY2(made.isOpen(), qPrintable(made.lastError()));
        const auto open = LabRights::stillOpen(made.connection(), group);
        QVERIFY2(open && open->isEmpty(), qPrintable(open ? open->join('\n') : made.lastError()));
    }

    // Everything a pupil and a teacher do at a computer works with the
    // computer's login, which holds no right but the group's.
    void everyFeatureWorksWithTheGroupsRights() {
        SettingsStore store(as(QStringLiteral("lab01")));
        QVERIFY2(store.isOpen(), qPrintable(store.lastError()));
        QVERIFY(RosterTable(store).apply({"Anna", "Ben"}, {}));
        QVERIFY(seedStudentRecords(store, {"Anna", "Ben"}));
        // The first password needs none; then the password opens the rest.
        QCOMPARE(store.teacher().hasPassword(), std::optional<bool>(false));
        QVERIFY2(store.teacher().savePassword("teach1"), qPrintable(store.lastError()));
        QCOMPARE(store.teacher().hasPassword(), std::optional<bool>(true));
        QVERIFY(store.teacher().saveMode(true));
        QCOMPARE(store.teacher().passwordMatches("wrong"), std::optional<bool>(false));
        QCOMPARE(store.teacher().passwordMatches("teach1"), std::optional<bool>(true));
        QVERIFY2(
            store.teacher().saveSettings({{DataKey::Percentage, "80"}, {DataKey::Timed, "True"}}),
            qPrintable(store.lastError()));
        QVERIFY(store.teacher().savePassword("teach2"));
        QVERIFY(store.teacher().saveMode(false));
        QVERIFY(store.saveData(DataKey::ReadAloud, "True"));
        const auto data = store.dataSection();
        QVERIFY(data);
        QCOMPARE(data->value(DataKey::Percentage), QStringLiteral("80"));
        QCOMPARE(data->value(DataKey::TeacherMode), QStringLiteral("False"));
        QVERIFY2(!data->contains(DataKey::PW), "the digest is the owner's alone");
        const auto recorded = recordQuiz(store, "Anna", {3, 4, 20}, true,
                                         {{2, 3, true, 900, QDateTime::currentDateTimeUtc()}},
                                         QStringLiteral("quiz-1"));
        QVERIFY2(recorded, qPrintable(store.lastError()));
        QCOMPARE(recorded->after.level, QStringLiteral("2"));
        QVERIFY(store.deleteSection("Ben"));
        QVERIFY(RosterTable(store).apply({}, {"Ben"}));
        QCOMPARE(RosterTable(store).names(), std::optional<QStringList>(QStringList{"Anna"}));

        // Another computer that never heard the password may lock the
        // settings, but not unlock them or change them.
        SettingsStore other(as(QStringLiteral("lab02")));
        QVERIFY(other.teacher().saveMode(true));
        const QList<int> connected = backendsOf(QStringLiteral("lab02"));
        QCOMPARE(connected.size(), 1);
        QVERIFY(!other.teacher().saveMode(false));
        QVERIFY2(other.lastError().contains("teacher password"), qPrintable(other.lastError()));
        QVERIFY(!other.teacher().saveSettings({{DataKey::Percentage, "10"}}));
        QVERIFY(!other.teacher().savePassword("mine"));
        QCOMPARE(other.teacher().passwordMatches("teach2"), std::optional<bool>(true));
        // A refusal is the server's answer, not a lost connection: the
        // computer goes on with the one it has.
        QCOMPARE(backendsOf(QStringLiteral("lab02")), connected);
        QVERIFY(other.teacher().saveMode(false));
    }

    // What a pupil could try with psql and the computer's login: each is
    // refused, and nothing changes.
    void refusals_data() {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("runs"); // runs, but changes or shows nothing
        const auto row = [](const char* name, const char* sql, bool runs = false) {
            QTest::newRow(name) << QString::fromLatin1(sql) << runs;
        };
        row("read the digest", "SELECT value FROM program_values WHERE key = 'PW'");
        row("unlock the settings by hand",
            "UPDATE program_values SET value = 'False' WHERE key = 'TeacherMode'");
        row("guess the digest the old way", "SELECT zorvane_password_is('8113182')");
        row("read every pupil's answers", "SELECT * FROM answer_log");
        row("read the records", "SELECT * FROM pupil_values");
        row("set a pupil's level", "UPDATE pupil_values SET value = '99' WHERE key = 'Level'");
        row("delete a record", "DELETE FROM pupil_values");
        row("delete answers", "DELETE FROM answer_log");
        row("forge an answer", "INSERT INTO answer_log VALUES (1, 0, 0, 2, 3, 1, 500)");
        row("a pupil number at the end of the range",
            "INSERT INTO pupils VALUES (9223372036854775807, 'Max')");
        row("lock the teacher's values", "LOCK TABLE program_values");
        row("lock the roster", "LOCK TABLE roster IN ACCESS SHARE MODE");
        row("a long Read Aloud", "SELECT zorvane_set_value('ReadAloud', repeat('x', 50000))", true);
        row("the mode as a computer's value", "SELECT zorvane_set_value('TeacherMode', 'False')",
            true);
        row("the roster's version as a computer's value",
            "SELECT zorvane_set_value('RosterVersion', '999')", true);
        row("delete a pupil in teacher mode", "SELECT zorvane_delete_pupil('Anna')", true);
        row("a quiz with figures of its own",
            "SELECT zorvane_record_quiz('k1', 'Anna', 99999999, 1, 1, true, '[]', 'UTC', 'P')");
        row("a quiz for a name no list has",
            "SELECT zorvane_record_quiz('k2', repeat('x', 500), 1, 1, 1, false, '[]', 'UTC', 'P')");
        row("a quiz that asked what no quiz asks",
            "SELECT zorvane_record_quiz('k3', 'Anna', 1, 1, 1, false, '[]', 'UTC', '<b>x')");
        row("read the class's past quizzes", "SELECT * FROM zorvane_quizzes('[\"Anna\"]')");
        row("rewrite a past quiz", "UPDATE quiz_history SET right_count = attempted");
        row("call a helper of the learner", "SELECT zorvane_number('1')");
        row("read the class's facts", "SELECT * FROM zorvane_all_facts()");
        row("read every pupil's history", "SELECT * FROM zorvane_history('[\"Anna\"]')");
        row("read the class's facts with a guess",
            "SELECT set_config('zorvane.proof', 'guess', false), (SELECT count(*) FROM"
            " zorvane_all_facts())");
        row("insert the mode", "INSERT INTO program_values VALUES ('TeacherMode', 'False')"
                               " ON CONFLICT (key) DO UPDATE SET value = EXCLUDED.value");
        row("insert a setting", "INSERT INTO program_values VALUES ('Percentage', '1')"
                                " ON CONFLICT (key) DO UPDATE SET value = EXCLUDED.value");
        row("delete the teacher's values", "DELETE FROM program_values");
        row("rewrite the answer log", "UPDATE answer_log SET is_right = 1");
        row("rename a pupil", "UPDATE pupils SET name = 'Zed'");
        row("forget a quiz's key", "DELETE FROM recorded_quizzes");
        row("a temporary table", "CREATE TEMP TABLE program_values (key text, value text)");
        row("hold a lock beyond the transaction", "SELECT pg_advisory_lock(7264031)");
        row("try a lock beyond the transaction", "SELECT pg_try_advisory_lock(7264031)");
        row("drop a table", "DROP TABLE answer_log");
        row("a table of one's own", "CREATE TABLE mine (x int)");
        row("leave teacher mode without the password",
            "SELECT zorvane_set_mode('False', 'wrong', '1')", true);
        row("settings without the password",
            "SELECT zorvane_save_settings('wrong', '1', '{\"Percentage\": \"1\"}')", true);
        row("the password as a setting",
            "SELECT zorvane_save_settings('teach1', '', '{\"PW\": \"1\"}')", true);
        row("a new password without the old", "SELECT zorvane_set_password('wrong', '1', 'x')",
            true);
        row("read the hash", "SELECT hash FROM teacher_password");
        row("check without counting", "SELECT zorvane_proof('teach1', '')");
        row("forget the wrong tries", "SELECT setval('teacher_password_failures', 1, false)");
        row("end the wait", "SELECT setval('teacher_password_wait', 0)");
        row("a long value every start reads",
            "INSERT INTO program_values VALUES ('ReadAloud', repeat('x', 100000))"
            " ON CONFLICT (key) DO UPDATE SET value = EXCLUDED.value");
    }
    void refusals() {
        QFETCH(QString, statement);
        QFETCH(bool, runs);
        {
            SettingsStore teacher(as(QStringLiteral("lab01")));
            QVERIFY(teacher.teacher().savePassword("teach1") && teacher.teacher().saveMode(true));
            QVERIFY(teacher.teacher().passwordMatches("teach1").value_or(false));
            QVERIFY(teacher.teacher().saveSettings({{DataKey::Percentage, "80"}}));
        }
        const auto before = [] {
            SettingsStore owner(test_store::config({}));
            return owner.dataSection();
        }();
        QVERIFY(before);
        {
            QSqlDatabase db = connectAs(QStringLiteral("lab01"));
            QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
            QSqlQuery q(db);
            const bool ran = q.exec(statement);
            QVERIFY2(ran == runs, qPrintable(q.lastError().text()));
            if (ran) {
                // The teacher's functions answer 0 for done.
                const bool granted = q.next() && (q.value(0).metaType().id() == QMetaType::Bool
                                                      ? q.value(0).toBool()
                                                      : q.value(0).toInt() == 0);
                QVERIFY2(!granted, "it showed or granted something");
                QCOMPARE(q.numRowsAffected() > 0 && !statement.startsWith("SELECT"), false);
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("lab01"));
        SettingsStore owner(test_store::config({}));
        QCOMPARE(owner.dataSection(), before);
    }

    // Every check of the password counts, a rolled-back one too: after the
    // free tries each further one waits, the right password as well, and
    // the right one after the wait starts the count again.
    void wrongPasswordsInARowWait() {
        {
            SettingsStore teacher(as(QStringLiteral("lab01")));
            QVERIFY(teacher.teacher().savePassword("teach1") && teacher.teacher().saveMode(true));
        }
        {
            QSqlDatabase db = connectAs(QStringLiteral("lab01"));
            QSqlQuery q(db);
            const auto check = [&](const QString& password) {
                if (!q.exec(
                        QStringLiteral("SELECT zorvane_check_password('%1', '')").arg(password)) ||
                    !q.next())
                    return -99;
                return q.value(0).toInt();
            };
            for (int i = 0; i < LabRights::MaxFreeTries - 1; ++i) {
                QVERIFY(q.exec("BEGIN"));
                QCOMPARE(check(QStringLiteral("guess%1").arg(i)), -1);
                QVERIFY(q.exec("ROLLBACK"));
            }
            QCOMPARE(check("guess"), -1);
            const int wait = check("teach1");
            QVERIFY2(wait >= 1 && wait <= 60, qPrintable(QString::number(wait)));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("lab01"));
        SettingsStore computer(as(QStringLiteral("lab02")));
        QCOMPARE(computer.teacher().passwordMatches("teach1"), std::nullopt);
        QVERIFY(computer.teacher().waitSeconds() >= 1);
        QVERIFY2(computer.lastError().contains("wrong teacher passwords"),
                 qPrintable(computer.lastError()));
        QVERIFY(!computer.teacher().saveMode(false));
        // The wait over (as the owner sets it, rather than a test waiting).
        QVERIFY(test_store::adminExec(test_store::database(),
                                      {"SELECT setval('teacher_password_wait', 0)"}));
        QCOMPARE(computer.teacher().passwordMatches("teach1"), std::optional<bool>(true));
        for (int i = 0; i < LabRights::MaxFreeTries - 1; ++i)
            QCOMPARE(computer.teacher().passwordMatches("guess"), std::optional<bool>(false));
        QCOMPARE(computer.teacher().passwordMatches("teach1"), std::optional<bool>(true));
    }

    // A lab whose password an older Zorvane set (or --copy-to-server
    // brought) keeps it, and the first right password moves it to the hash.
    void anOlderLabsPasswordMovesToTheHash() {
        SettingsStore owner(test_store::config({}));
        QVERIFY(owner.saveData(DataKey::PW, Encrypt("owl")));
        SettingsStore computer(as(QStringLiteral("lab01")));
        QCOMPARE(computer.teacher().hasPassword(), std::optional<bool>(true));
        QCOMPARE(computer.teacher().passwordMatches("Owl"), std::optional<bool>(false));
        QCOMPARE(computer.teacher().passwordMatches("owl"), std::optional<bool>(true));
        QCOMPARE(owner.readData(DataKey::PW), QString());
        QCOMPARE(computer.teacher().hasPassword(), std::optional<bool>(true));
        QCOMPARE(computer.teacher().passwordMatches("owl"), std::optional<bool>(true));
        QCOMPARE(computer.teacher().passwordMatches("Owl"), std::optional<bool>(false));
        // --reset-password clears the hash.
        QVERIFY2(owner.teacher().clearPassword(), qPrintable(owner.lastError()));
        QCOMPARE(computer.teacher().hasPassword(), std::optional<bool>(false));
    }

    // What a computer's login may set as its own defaults changes nothing
    // of what the program relies on: its quizzes still reach the server,
    // and no wait for a lock outlasts the limit.
    void aLoginsOwnDefaultsChangeNothing() {
        {
            QSqlDatabase db = connectAs(QStringLiteral("lab01"));
            QSqlQuery q(db);
            for (const char* set :
                 {"default_transaction_read_only = on", "lock_timeout = 0", "statement_timeout = 0",
                  "idle_in_transaction_session_timeout = 0"})
                QVERIFY2(q.exec(QStringLiteral("ALTER ROLE lab01 SET %1").arg(set)),
                         qPrintable(q.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("lab01"));
        SettingsStore store(as(QStringLiteral("lab01")));
        QVERIFY2(store.isOpen(), qPrintable(store.lastError()));
        QVERIFY(RosterTable(store).apply({"Anna"}, {}));
        QVERIFY(seedStudentRecords(store, {"Anna"}));
        QVERIFY2(recordQuiz(store, "Anna", {3, 4, 20}, false,
                            {{2, 3, true, 900, QDateTime::currentDateTimeUtc()}},
                            QStringLiteral("quiz-ro")),
                 qPrintable(store.lastError()));
        const auto shown = store.connection().exec(QStringLiteral("SHOW lock_timeout"), {});
        QVERIFY(shown && !shown->isEmpty());
        QCOMPARE(shown->first().first().toString(), QStringLiteral("3s"));
    }

    // A server that refuses the first connection for a moment (starting,
    // every slot taken) is tried again with short waits up to a limit; one
    // that needs somebody (a database that is not there) is told at once.
    void aServerStartingIsTriedAgainForAWhile() {
        const int unused = [] {
            const int s = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t size = sizeof a;
            ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
            ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &size);
            ::close(s);
            return int(ntohs(a.sin_port));
        }();
        StoreConfig away = as(QStringLiteral("lab01"));
        away.host = QStringLiteral("127.0.0.1");
        away.port = unused;
        away.startRetryMs = 700;
        QElapsedTimer took;
        took.start();
        SettingsStore starting(away);
        QVERIFY(!starting.isOpen());
        QVERIFY2(starting.connection().connectTries() >= 2,
                 qPrintable(QString::number(starting.connection().connectTries())));
        // Waited at least the shortest first wait (the first step's half,
        // an eighth of a second); whether a third try fits in the limit
        // depends on the random share of each wait.
        QVERIFY2(took.elapsed() >= 125, qPrintable(QString::number(took.elapsed())));
        QVERIFY2(starting.lastError().contains(QLatin1String("127.0.0.1")),
                 qPrintable(starting.lastError()));

        StoreConfig nowhere = as(QStringLiteral("lab01"));
        nowhere.database = QStringLiteral("no_such_database");
        SettingsStore missing(nowhere);
        QVERIFY(!missing.isOpen());
        QCOMPARE(missing.connection().connectTries(), 1);
    }

    // A pupil's session that holds every lock it can take, in a
    // transaction left open, keeps no computer from its work.
    void aPupilHoldingLocksStopsNobody() {
        {
            SettingsStore teacher(as(QStringLiteral("lab02")));
            QVERIFY(RosterTable(teacher).apply({"Anna"}, {}));
            QVERIFY(seedStudentRecords(teacher, {"Anna"}));
        }
        QSqlDatabase db = connectAs(QStringLiteral("lab01"));
        QSqlQuery q(db);
        for (const char* hold :
             {"BEGIN", "SELECT pg_advisory_xact_lock(7264031)",
              "SELECT pg_advisory_xact_lock(7264031, hashtext('Anna'))", "SELECT zorvane_roster()",
              "SELECT * FROM zorvane_values()", "SELECT * FROM zorvane_read_section('Anna')"})
            QVERIFY2(q.exec(hold), qPrintable(q.lastError().text()));
        QElapsedTimer took;
        took.start();
        {
            SettingsStore other(as(QStringLiteral("lab02")));
            QVERIFY(RosterTable(other).apply({"Ben"}, {}));
            QVERIFY(seedStudentRecords(other, {"Ben"}));
            QVERIFY2(recordQuiz(other, "Anna", {1, 1, 3}, false,
                                {{2, 3, true, 900, QDateTime::currentDateTimeUtc()}}, "held-1"),
                     qPrintable(other.lastError()));
            QVERIFY(other.teacher().savePassword("teach1"));
            QVERIFY(other.saveData(DataKey::ReadAloud, "True"));
            QVERIFY(other.deleteSection("Ben"));
        }
        QVERIFY2(took.elapsed() < StoreConfig::LockTimeoutMs,
                 qPrintable(QString::number(took.elapsed())));
        q.exec("ROLLBACK");
        q = QSqlQuery();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("lab01"));
    }

    // The class's figures are the teacher's: a computer reads them once
    // the teacher password was given there, also after a reconnect; one's
    // own facts need none.
    void theClassIsReadWithThePassword() {
        {
            SettingsStore teacher(as(QStringLiteral("lab01")));
            QVERIFY(teacher.teacher().savePassword("teach1"));
            QVERIFY(RosterTable(teacher).apply({"Anna", "Ben"}, {}));
            QVERIFY(recordQuiz(teacher, "Anna", {1, 1, 3}, false,
                               {{2, 3, true, 900, QDateTime::currentDateTimeUtc()}}, "c-1", "T:3"));
        }
        SettingsStore computer(as(QStringLiteral("lab02")));
        QVERIFY(!computer.answers().recent({"Anna", "Ben"}));
        QVERIFY2(computer.lastError().contains("teacher password"),
                 qPrintable(computer.lastError()));
        QVERIFY(!computer.answers().progress({"Anna", "Ben"}));
        QVERIFY(!computer.answers().quizzes({"Anna"}));
        const auto own = computer.answers().recent({"Anna"});
        QVERIFY(own && own->size() == 1);
        QVERIFY(computer.teacher().passwordMatches("teach1").value_or(false));
        const auto summary = computer.answers().recent({"Anna", "Ben"});
        QVERIFY2(summary && summary->size() == 1, qPrintable(computer.lastError()));
        QVERIFY(computer.answers().history({"Anna", "Ben"}));
        const auto past = computer.answers().quizzes({"Anna", "Ben"});
        QVERIFY2(past && past->size() == 1 && past->first().choice == "T:3",
                 qPrintable(computer.lastError()));
        // The server ends the computer's connection; the next read has it
        // again, with the password.
        QVERIFY(test_store::adminExec(test_store::database(),
                                      {"SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                       " WHERE usename = 'lab02'"}));
        QVERIFY2(computer.answers().progress({"Anna", "Ben"}), qPrintable(computer.lastError()));
    }

    // The teacher's facts of the week, saved on one computer with the
    // password, are what every other computer of the lab asks.
    void theWeeksFactsReachEveryComputer() {
        {
            SettingsStore teacher(as(QStringLiteral("lab01")));
            QVERIFY(teacher.teacher().savePassword("teach1"));
            QVERIFY(teacher.teacher().passwordMatches("teach1").value_or(false));
            ProgramMode mode(teacher);
            QVERIFY(mode.restore() && mode.switchTo(true));
            QuizSettings week = mode.teacherSettings();
            week.week = WeekFacts::fromText("3,4,8", "6x7");
            QVERIFY2(mode.saveTeacherSettings(week), qPrintable(teacher.lastError()));
        }
        SettingsStore computer(as(QStringLiteral("lab02")));
        ProgramMode mode(computer);
        QVERIFY(mode.restore() && mode.teacher());
        QCOMPARE(mode.teacherSettings().week, WeekFacts::fromText("3,4,8", "6x7"));
        QCOMPARE(mode.teacherSettings().historyCode(), QStringLiteral("M:3,4,8;6x7"));
        // And the server keeps a quiz of them under that name.
        QVERIFY2(recordQuiz(computer, "Anna", {1, 1, 3}, false,
                            {{6, 7, true, 900, QDateTime::currentDateTimeUtc()}}, "w-1",
                            mode.teacherSettings().historyCode()),
                 qPrintable(computer.lastError()));
    }

    // A computer readies the server's record as it connects, and leaves no
    // trace of it: no pupil, no quiz, nothing said to the others.
    void readyingTheRecordLeavesNothing() {
        SettingsStore computer(as(QStringLiteral("lab01")));
        QVERIFY(computer.isOpen());
        QVERIFY(computer.lastError().isEmpty());
        SettingsStore owner(test_store::config({}));
        const auto left = owner.connection().exec(
            QStringLiteral("SELECT (SELECT COUNT(*) FROM pupils) + (SELECT COUNT(*) FROM"
                           " recorded_quizzes) + (SELECT COUNT(*) FROM answer_log)"),
            {});
        QVERIFY(left && !left->isEmpty());
        QCOMPARE(left->first().first().toInt(), 0);
    }

    // One computer cannot end another's connection: each has its own login.
    void oneComputerCannotEndAnothers() {
        SettingsStore other(as(QStringLiteral("lab02")));
        QVERIFY(other.isOpen());
        {
            QSqlDatabase db = connectAs(QStringLiteral("lab01"));
            QSqlQuery q(db);
            const bool ran =
                q.exec("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename ="
                       " 'lab02'");
            QVERIFY(!ran || (q.next() && !q.value(0).toBool()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("lab01"));
        QVERIFY(other.dataSection());
    }

    // A computer never makes a table: without them it names the command.
    void aComputerWithoutTablesNamesTheCommand() {
        QVERIFY(test_store::adminExec(test_store::database(),
                                      {"DROP TABLE " + store_sql::tables().join(", ")}));
        SettingsStore empty(as(QStringLiteral("lab01")));
        QVERIFY(!empty.isOpen());
        QVERIFY2(empty.lastError().contains("zorvane --create-tables"),
                 qPrintable(empty.lastError()));
    }
};

ZORVANE_TEST(tst_LabRights)
#include "tst_labrights.moc"
