#include "TestMain.h"
#include "TestStores.h"
#include "core/store/StoreKeys.h"
#include "core/teacher/Encrypt.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Run {
    int code = -1;
    QString said; // what it printed, on either stream
};

// Runs the program with the option, its data folder and configuration
// file in a temporary folder, never the user's.
Run zorvane(const QString& option, const QString& dataHome, const QString& config = {},
            bool asAnotherUser = false) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", dataHome);
    env.insert("XDG_CONFIG_HOME", dataHome + "/config");
    env.insert("XDG_CONFIG_DIRS", dataHome + "/config-dirs");
    if (config.isEmpty())
        env.remove("ZORVANE_CONFIG");
    else
        env.insert("ZORVANE_CONFIG", config);
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    if (asAnotherUser) {
        // The program where that user may run it: the build may lie in a
        // folder of root's alone (a clone in a folder from mktemp).
        static QTemporaryDir open;
        const QString copy = open.filePath(QStringLiteral("zorvane"));
        if (!QFile::exists(copy)) {
            QFile::setPermissions(open.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                   QFile::ExeOwner | QFile::ReadOther |
                                                   QFile::ExeOther);
            QFile::copy(QStringLiteral(ZORVANE_PROGRAM), copy);
        }
        program.start(QStringLiteral("runuser"), {"-u", "nobody", "--", copy, option});
    } else
        program.start(QStringLiteral(ZORVANE_PROGRAM), {option});
    if (!program.waitForFinished(30000))
        return {};
    return {program.exitCode(), QString::fromLocal8Bit(program.readAll())};
}

} // namespace

class tst_CommandLine : public QObject {
    Q_OBJECT

private slots:
    // A forgotten password is cleared by whoever may write the store, and
    // the command says what it did; without the right to write, it refuses.
    void aForgottenPasswordIsCleared_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");
        QTest::newRow("this computer's store") << "store" << 0 << "is cleared";
        QTest::newRow("no store") << "none" << 1 << "There is no store on this computer";
        QTest::newRow("a read-only store") << "read-only" << 1 << "is read-only";
        QTest::newRow("a folder the user may not enter")
            << "no entry" << 1 << QString::fromLocal8Bit(std::strerror(EACCES));
    }
    void aForgottenPasswordIsCleared() {
        QFETCH(QString, what);
        QFETCH(int, code);
        QFETCH(QString, said);
        QTemporaryDir home;
        const QString store = home.filePath("Zorvane/zorvane.sqlite");
        if (what != "none") {
            QVERIFY(QDir().mkpath(home.filePath("Zorvane")));
            QVERIFY(SettingsStore(store).saveData(DataKey::PW, Encrypt("owl")));
        }
        if (what == "read-only")
            QVERIFY(::chmod(QFile::encodeName(store).constData(), 0400) == 0);
        // A user who may not enter the store's folder: another user where
        // the test runs as root, whom no folder keeps out.
        const bool other = what == "no entry" && ::geteuid() == 0;
        if (what == "no entry" && !other)
            QVERIFY(::chmod(QFile::encodeName(home.filePath("Zorvane")).constData(), 0) == 0);
        const Run run = zorvane("--reset-password", home.path(), {}, other);
        ::chmod(QFile::encodeName(home.filePath("Zorvane")).constData(), 0700);
        QVERIFY2(run.said.contains(said), qPrintable(run.said));
        QCOMPARE(run.code, code);
        QVERIFY2(!run.said.contains("There is no store") || what == "none", qPrintable(run.said));
        if (what == "none")
            return;
        ::chmod(QFile::encodeName(store).constData(), 0600);
        QVERIFY2(run.said.contains(store), qPrintable(run.said));
        QCOMPARE(SettingsStore(store).readData(DataKey::PW),
                 code == 0 ? QString() : Encrypt("owl"));
    }

    // On a lab's server, the same with the owner's rights.
    void aLabsForgottenPasswordIsCleared() {
        if (!test_store::postgres())
            QSKIP("a lab's server");
        QTemporaryDir home;
        test_store::reset(home.filePath("unused"));
        const StoreConfig lab = test_store::config({});
        // A password as an older Zorvane kept it, and as this one keeps it.
        QVERIFY(SettingsStore(lab).saveData(DataKey::PW, Encrypt("owl")));
        QVERIFY(SettingsStore(lab).teacher().passwordMatches("owl").value_or(false));
        const QString config = home.filePath("owner.conf");
        {
            QFile file(config);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Server]\nDatabase=" + test_store::database().toUtf8() + "\n");
        }
        const Run run = zorvane("--reset-password", home.path(), config);
        QVERIFY2(run.code == 0 && run.said.contains("is cleared"), qPrintable(run.said));
        QCOMPARE(SettingsStore(lab).readData(DataKey::PW), QString());
        QCOMPARE(SettingsStore(lab).teacher().hasPassword(), std::optional<bool>(false));
    }
};

ZORVANE_TEST(tst_CommandLine)
#include "tst_commandline.moc"
