#include "Harness.h"
#include "TestMain.h"
#include "Version.h"
#include "gui/about/frmAbout.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes a program into `dir`: a script that leaves a marker file, or text
// that cannot be run.
void writeProgram(const QString& dir, const QString& name, const QByteArray& body,
                  bool executable) {
    QFile file(dir + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(body);
    file.close();
    QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable)
        p |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QVERIFY(file.setPermissions(p));
}

} // namespace

class tst_About : public QObject {
    Q_OBJECT

private slots:
    void theBoxFromTheMenu() {
        Harness h;
        frmLogin& w = h.start();
        QList<bool> stillOpen;
        h.onModal = [&](QDialog* d) {
            auto* about = qobject_cast<frmAbout*>(d);
            QVERIFY(about);
            QCOMPARE(about->windowTitle(), QStringLiteral("About Zorvane"));
            QCOMPARE(about->lblTitle->text(),
                     QStringLiteral("Zorvane Version %1").arg(version::text()));
            QCOMPARE(about->cmdOK->text(), QStringLiteral("OK"));
            QCOMPARE(about->cmdSysInfo->text(), QStringLiteral("&System Info..."));
            QVERIFY(about->cmdOK->isDefault());
            QVERIFY(!about->lblVersion->text().isEmpty() &&
                    !about->lblDisclaimer->text().isEmpty());
            QVERIFY(about->windowFlags() & Qt::WindowCloseButtonHint);
            QVERIFY(!(about->windowFlags() & Qt::WindowMinimizeButtonHint));
        };
        w.mnuAbout->trigger();
        QCOMPARE(h.modalsShown, QStringList{"frmAbout"});
    }

    void enterAndEscClose_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void enterAndEscClose() {
        QFETCH(int, key);
        Harness h;
        frmAbout about(h.context(), nullptr);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::keyClick(&about, Qt::Key(key));
        QVERIFY(!about.isVisible());
    }

    void systemInfo_data() {
        QTest::addColumn<QStringList>("programs"); // name:kind, kind runs, text or broken
        QTest::addColumn<QString>("started");      // the marker written, or empty
        QTest::newRow("the first one found")
            << QStringList{"first-info:runs", "second-info:runs"} << "first-info";
        QTest::newRow("the second when the first is missing")
            << QStringList{"second-info:runs"} << "second-info";
        QTest::newRow("none found") << QStringList{} << "";
        QTest::newRow("not executable") << QStringList{"first-info:text"} << "";
        QTest::newRow("cannot be started") << QStringList{"first-info:broken"} << "";
    }
    void systemInfo() {
        QFETCH(QStringList, programs);
        QFETCH(QString, started);
        QTemporaryDir bin;
        const QString marker = bin.filePath("started");
        for (const QString& p : programs) {
            const QString name = p.section(':', 0, 0);
            const QString kind = p.section(':', 1, 1);
            if (kind == "runs")
                writeProgram(
                    bin.path(), name,
                    "#!/bin/sh\necho -n " + name.toUtf8() + " > '" + marker.toUtf8() + "'\n", true);
            else if (kind == "broken")
                writeProgram(bin.path(), name, "#!/no/such/shell\n", true);
            else
                writeProgram(bin.path(), name, "#!/bin/sh\n", false);
        }
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8());
        Harness h;
        frmAbout about(
            h.context(), nullptr,
            std::make_unique<PathSystemInfoLookup>(
                QList<PathSystemInfoLookup::Candidate>{{"first-info", {}}, {"second-info", {}}}));
        about.show();
        QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
        qputenv("PATH", path);

        QVERIFY(about.isVisible());
        if (started.isEmpty()) {
            QCOMPARE(h.messages.size(), 1);
            QCOMPARE(h.messages[0].text,
                     QStringLiteral("System Information Is Unavailable At This Time"));
            QCOMPARE(h.messages[0].title, QStringLiteral("Zorvane"));
        } else {
            QVERIFY(h.messages.isEmpty());
            const auto written = [&] {
                QFile file(marker);
                return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                                      : QString();
            };
            QTRY_COMPARE(written(), started); // the program runs on its own
        }
    }
};

ZORVANE_TEST(tst_About)
#include "tst_about.moc"
