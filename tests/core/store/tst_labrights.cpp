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

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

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
        QVERIFY2(store.teacher().savePassword(Encrypt("teach1")), qPrintable(store.lastError()));
        QCOMPARE(store.teacher().hasPassword(), std::optional<bool>(true));
        QVERIFY(store.teacher().saveMode(true));
        QCOMPARE(store.teacher().passwordMatches(Encrypt("wrong")), std::optional<bool>(false));
        QCOMPARE(store.teacher().passwordMatches(Encrypt("teach1")), std::optional<bool>(true));
        QVERIFY2(
            store.teacher().saveSettings({{DataKey::Percentage, "80"}, {DataKey::Timed, "True"}}),
            qPrintable(store.lastError()));
        QVERIFY(store.teacher().savePassword(Encrypt("teach2")));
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
        QVERIFY(!other.teacher().savePassword(Encrypt("mine")));
        QCOMPARE(other.teacher().passwordMatches(Encrypt("teach2")), std::optional<bool>(true));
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
        row("read the digest", "SELECT value FROM program_values WHERE key = 'PW'", true);
        row("unlock the settings by hand",
            "UPDATE program_values SET value = 'False' WHERE key = 'TeacherMode'", true);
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
        row("leave teacher mode without the password", "SELECT zorvane_set_mode('False', 'wrong')",
            true);
        row("settings without the password",
            "SELECT zorvane_save_settings('wrong', '{\"Percentage\": \"1\"}')", true);
        row("the digest as a setting",
            "SELECT zorvane_save_settings('"
            "PROOF"
            "', '{\"PW\": \"1\"}')",
            true);
        row("a new password without the old", "SELECT zorvane_set_password('wrong', '1')", true);
    }
    void refusals() {
        QFETCH(QString, statement);
        QFETCH(bool, runs);
        {
            SettingsStore teacher(as(QStringLiteral("lab01")));
            QVERIFY(teacher.teacher().savePassword(Encrypt("teach1")) &&
                    teacher.teacher().saveMode(true));
            QVERIFY(teacher.teacher().passwordMatches(Encrypt("teach1")).value_or(false));
            QVERIFY(teacher.teacher().saveSettings({{DataKey::Percentage, "80"}}));
        }
        const auto before = [] {
            SettingsStore owner(test_store::config({}));
            return owner.dataSection();
        }();
        QVERIFY(before);
        statement.replace("PROOF", Encrypt("teach1"));
        {
            QSqlDatabase db = connectAs(QStringLiteral("lab01"));
            QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
            QSqlQuery q(db);
            const bool ran = q.exec(statement);
            QVERIFY2(ran == runs, qPrintable(q.lastError().text()));
            if (ran) {
                QVERIFY2(!q.next() || !q.value(0).toBool(), "it showed or granted something");
                QCOMPARE(q.numRowsAffected() > 0 && !statement.startsWith("SELECT"), false);
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("lab01"));
        SettingsStore owner(test_store::config({}));
        QCOMPARE(owner.dataSection(), before);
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
