#include "Harness.h"
#include "TestHelpers.h"
#include "TestMain.h"
#include "core/store/StudentRecord.h"
#include "gui/quiz/QuizSettingsPanel.h"
#include "gui/quiz/frmMain.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

QuizSettingsPanel& panel(frmLogin& w) {
    return *w.settings;
}

void start(frmLogin& w, const QString& name) {
    w.txtName->setText(name);
    QTest::mouseClick(w.cmdStart, Qt::LeftButton);
}

} // namespace

class tst_QuizStart : public QObject {
    Q_OBJECT

private slots:
    void panelAsAtStart() {
        Harness h;
        frmLogin& w = h.start();
        QuizSettingsPanel& p = panel(w);
        QCOMPARE(p.advanceOption->objectName(), QStringLiteral("OptAdvance"));
        QCOMPARE(p.advanceOption->text(), QStringLiteral("Percentage Needed to Advance"));
        QCOMPARE(p.Text1->text(), QStringLiteral("90"));
        QCOMPARE(p.Label4->text(), QStringLiteral("%"));
        QStringList tables;
        for (int n = 1; n <= 12; ++n)
            tables << p.tableOption(n)->objectName() + QLatin1Char('=') + p.tableOption(n)->text();
        QCOMPARE(tables.first(), QStringLiteral("Opt1=1's"));
        QCOMPARE(tables.last(), QStringLiteral("Opt12=12's"));
        QCOMPARE(p.optRandom->text(), QStringLiteral("Random:  1 to"));
        QVERIFY(p.optRandom->isChecked());
        QCOMPARE(p.choice(), QuizChoice::random());
        QCOMPARE(p.txtRandom->text(), QStringLiteral("12"));
        QCOMPARE(p.txtRandom->maxLength(), 2);
        QCOMPARE(p.Label1->text(), QStringLiteral("Number Problems to be tested"));
        QCOMPARE(p.Label2->text(), QStringLiteral("Time to be tested (sec)"));
        QCOMPARE(p.txtNumberProblem->text(), QStringLiteral("10"));
        QCOMPARE(p.txtTimed->text(), QString());
        for (QPushButton* b : {p.NumberProblemsDown, p.TimedDown})
            QCOMPARE(b->text(), QStringLiteral("<"));
        for (QPushButton* b : {p.NumberProblemsUP, p.TimedUP})
            QCOMPARE(b->text(), QStringLiteral(">"));
        QCOMPARE(w.cmdStart->text(), QStringLiteral("Start Quiz"));
        QVERIFY(p.Timer1->isActive());
        QCOMPARE(h.module.range, rangeOf(0, 0, 0, 0));
    }

    void optionsFormOneGroupAndThePercentageBoxFollowsTheAdvanceOption() {
        Harness h;
        frmLogin& w = h.start();
        QuizSettingsPanel& p = panel(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(p.Opt7, Qt::LeftButton);
        QCOMPARE(p.choice(), QuizChoice::ofTable(7));
        QVERIFY(!p.optRandom->isChecked());
        p.Timer1_Timer();
        QVERIFY(!p.Text1->isEnabled());

        QTest::mouseClick(p.advanceOption, Qt::LeftButton);
        QVERIFY(!p.Opt7->isChecked());
        QVERIFY(!p.Text1->isEnabled()); // until the next tick
        p.Timer1_Timer();
        QVERIFY(p.Text1->isEnabled());
        QCOMPARE(p.Text1->text(), QStringLiteral("90"));

        QTest::mouseClick(p.Opt12, Qt::LeftButton);
        p.Timer1_Timer();
        QVERIFY(!p.Text1->isEnabled());
    }

    void stepButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("> on empty") << "NumberProblemsUP"
                                    << ""
                                    << "1";
        QTest::newRow("> on 2.5") << "NumberProblemsUP"
                                  << "2.5"
                                  << "3";
        QTest::newRow("< on 2.5") << "NumberProblemsDown"
                                  << "2.5"
                                  << "1";
        QTest::newRow("< on 1") << "NumberProblemsDown"
                                << "1"
                                << "1";
        QTest::newRow("< on empty") << "NumberProblemsDown"
                                    << ""
                                    << "";
        QTest::newRow("< on letters") << "NumberProblemsDown"
                                      << "ab"
                                      << "ab";
        QTest::newRow("> on letters") << "NumberProblemsUP"
                                      << "ab"
                                      << "1";
        QTest::newRow("> at the top") << "NumberProblemsUP"
                                      << "32767"
                                      << "32767";
        QTest::newRow("> beyond the top") << "NumberProblemsUP"
                                          << "99999"
                                          << "32767";
        QTest::newRow("< beyond the top") << "NumberProblemsDown"
                                          << "99999"
                                          << "32766";
        QTest::newRow("time > on empty") << "TimedUP"
                                         << ""
                                         << "1";
        QTest::newRow("time < on 30") << "TimedDown"
                                      << "30"
                                      << "29";
        QTest::newRow("time < on 0") << "TimedDown"
                                     << "0"
                                     << "0";
    }
    void stepButtons() {
        QFETCH(QString, button);
        QFETCH(QString, before);
        QFETCH(QString, after);
        Harness h;
        QuizSettingsPanel& p = panel(h.start());
        const bool timed = button.startsWith(QLatin1String("Timed"));
        QLineEdit* box = timed ? p.txtTimed : p.txtNumberProblem;
        QLineEdit* other = timed ? p.txtNumberProblem : p.txtTimed;
        box->setText(before);
        other->setText(QStringLiteral("7"));
        QTest::mouseClick(p.findChild<QPushButton*>(button), Qt::LeftButton);
        QCOMPARE(box->text(), after);
        QCOMPARE(other->text(), QString());
    }

    void anyKeyButTabInOneLimitBoxEmptiesTheOther() {
        Harness h;
        frmLogin& w = h.start();
        QuizSettingsPanel& p = panel(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        p.txtTimed->setText(QStringLiteral("30"));
        p.txtNumberProblem->setFocus();
        QTest::keyClick(p.txtNumberProblem, Qt::Key_Tab);
        QCOMPARE(p.txtTimed->text(), QStringLiteral("30"));

        p.txtNumberProblem->setText(QStringLiteral("10"));
        p.txtTimed->setFocus();
        QTest::keyClick(p.txtTimed, Qt::Key_Right);
        QCOMPARE(p.txtNumberProblem->text(), QString());
        QCOMPARE(p.txtTimed->text(), QStringLiteral("30"));

        p.txtTimed->setText(QStringLiteral("30"));
        QTest::keyClick(p.txtNumberProblem, Qt::Key_Shift);
        QCOMPARE(p.txtTimed->text(), QString());
    }

    void bothLimitsEmptyStopsBeforeAnythingChanges() {
        Harness h;
        h.writeRoster("Anna\n");
        frmLogin& w = h.start();
        panel(w).txtNumberProblem->clear();
        start(w, QStringLiteral("Newcomer"));
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text,
                 QStringLiteral("Time or Number of Problems Must Have an Entry"));
        QCOMPARE(h.messages[0].title, QStringLiteral("Missing Data"));
        QCOMPARE(h.messages[0].buttons, MessageButtons::Ok);
        QCOMPARE(w.names(), QStringList{"Anna"});
        QCOMPARE(h.store().read(QStringLiteral("Anna"), RecordKey::Level), QString());
        QCOMPARE(h.readRoster(), QByteArray("Anna\n"));
        QVERIFY(h.modalsShown.isEmpty());

        h.messages.clear();
        panel(w).txtTimed->setText(QStringLiteral(" ")); // a space is an entry
        start(w, QStringLiteral("Newcomer"));
        QVERIFY(h.messages.isEmpty());
        QCOMPARE(h.modalsShown, QStringList{"frmMain"});
    }

    void randomBoundIsCheckedWhateverTheChoice_data() {
        QTest::addColumn<QString>("bound");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("30") << "30" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow(" 5 ") << " 5" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("31") << "31" << false;
        QTest::newRow("-1") << "-1" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("letters") << "ab" << false;
    }
    void randomBoundIsCheckedWhateverTheChoice() {
        QFETCH(QString, bound);
        QFETCH(bool, accepted);
        Harness h;
        frmLogin& w = h.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        panel(w).Opt7->setChecked(true);
        panel(w).txtRandom->setText(bound);
        start(w, QStringLiteral("Anna"));
        if (accepted) {
            QVERIFY(h.messages.isEmpty());
            QCOMPARE(h.module.range, rangeOf(10, 1, 1, 7));
            QCOMPARE(h.modalsShown, QStringList{"frmMain"});
            return;
        }
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text, QStringLiteral("Number needs be between 1 and 30"));
        QCOMPARE(h.messages[0].title, QStringLiteral("Invalid Number"));
        QCOMPARE(QApplication::focusWidget(), panel(w).txtRandom);
        QVERIFY(w.names().isEmpty());
        QCOMPARE(h.module.range, rangeOf(0, 0, 0, 0));
        QVERIFY(h.modalsShown.isEmpty());
    }

    void aNewNameIsListedSeededAndSaved() {
        Harness h;
        h.writeRoster("Anna\r\nCarl\r\nHand\r\n");
        frmLogin& w = h.start();
        start(w, QStringLiteral("bob"));
        QVERIFY(h.messages.isEmpty());
        QCOMPARE(w.names(), (QStringList{"Anna", "bob", "Carl", "Hand"}));
        QCOMPARE(h.readRoster(), QByteArray("Anna\r\nbob\r\nCarl\r\nHand\r\n"));
        for (const QString& name : w.names())
            QCOMPARE(h.store().read(name, RecordKey::Level), QStringLiteral("1"));
        QCOMPARE(h.store().read(QStringLiteral("bob"), RecordKey::LastTime), QStringLiteral("0"));
        // The drill starts from nothing.
        const frmMain* drill = w.findChild<frmMain*>();
        QVERIFY(drill);
        const DrillTally& t = drill->tally();
        QCOMPARE(QList<int>({t.intRight, t.intWrong, t.intCompleted, t.intSeconds}),
                 QList<int>({0, 0, 0, 0}));
        QCOMPARE(t.intPercentage, QString());
        QCOMPARE(h.module.range, rangeOf(12, 1, 12, 1));
        QCOMPARE(h.modalsShown, QStringList{"frmMain"});
    }

    void aNameDifferingInCaseIsNewAndKeepsStoredStatistics() {
        Harness h;
        h.writeRoster("Anna\r\n");
        frmLogin& w = h.start();
        // "anna" dropped out of a replaced roster file, but her statistics remain.
        QVERIFY(h.store().save(QStringLiteral("anna"),
                               {{RecordKey::Level, QStringLiteral("5")},
                                {RecordKey::TotalCorrect, QStringLiteral("33")}}));
        start(w, QStringLiteral("anna"));
        QCOMPARE(w.names(), (QStringList{"Anna", "anna"}));
        QCOMPARE(h.store().read(QStringLiteral("anna"), RecordKey::Level), QStringLiteral("5"));
        QCOMPARE(h.store().read(QStringLiteral("anna"), RecordKey::TotalCorrect),
                 QStringLiteral("33"));
        QCOMPARE(h.store().read(QStringLiteral("Anna"), RecordKey::Level), QStringLiteral("1"));
    }

    void aBlankNameIsRefusedAfterTheRecordsAreSeeded_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("three spaces") << "   " << QStringList{"   ", "Anna"};
        QTest::newRow("empty") << "" << QStringList{"Anna"};
    }
    void aBlankNameIsRefusedAfterTheRecordsAreSeeded() {
        QFETCH(QString, name);
        QFETCH(QStringList, listed);
        Harness h;
        h.writeRoster("Anna\n");
        frmLogin& w = h.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        start(w, name);
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text, QStringLiteral("Name must be entered to continue"));
        QCOMPARE(h.messages[0].title, QStringLiteral("Please Enter Name"));
        QCOMPARE(h.messages[0].buttons, MessageButtons::OkCancel);
        QCOMPARE(QApplication::focusWidget(), w.txtName);
        QCOMPARE(w.names(), listed);
        for (const QString& n : listed)
            QCOMPARE(h.store().read(n, RecordKey::Level), QStringLiteral("1"));
        QCOMPARE(h.readRoster(), QByteArray("Anna\n")); // not rewritten by this start
        QCOMPARE(h.module.range, rangeOf(0, 0, 0, 0));
        QVERIFY(h.modalsShown.isEmpty());
    }

    void theAdvanceRuleTakesTheTableFromTheStoredLevel_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<ProblemRange>("range");
        QTest::newRow("1") << "1" << rangeOf(10, 1, 1, 1);
        QTest::newRow("13") << "13" << rangeOf(12, 1, 1, 12);
        QTest::newRow("not a number keeps the last range") << "x" << rangeOf(11, 1, 1, 11);
    }
    void theAdvanceRuleTakesTheTableFromTheStoredLevel() {
        QFETCH(QString, level);
        QFETCH(ProblemRange, range);
        Harness h;
        h.writeRoster("Anna\r\n");
        frmLogin& w = h.start();
        h.module.range = rangeOf(11, 1, 1, 11);
        QVERIFY(h.store().save(
            QStringLiteral("Anna"),
            {{RecordKey::Level, level}, {RecordKey::TotalCorrect, QStringLiteral("0")}}));
        panel(w).advanceOption->setChecked(true);
        start(w, QStringLiteral("Anna"));
        QVERIFY(h.messages.isEmpty());
        QCOMPARE(h.module.range, range);
    }
};

ZORVANE_TEST(tst_QuizStart)
#include "tst_quizstart.moc"
