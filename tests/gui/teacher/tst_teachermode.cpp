#include "Quiz.h"
#include "TestHelpers.h"
#include "TestMain.h"
#include "WindowHelpers.h"
#include "core/store/StoreKeys.h"
#include "core/store/StudentRecord.h"
#include "core/teacher/Encrypt.h"
#include "gui/teacher/frmImportNames.h"
#include "gui/teacher/frmNewPassword.h"
#include "gui/teacher/frmPassword.h"
#include "gui/teacher/frmTeacherMode.h"
#include "gui/teacher/frmWeekFacts.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

const QString password = QStringLiteral("Owl 42");

// Answers the password windows: the first-entry window with `password`
// twice, the prompt with each of `attempts` in turn, then Cancel.
void answerPasswords(Harness& h, QStringList attempts,
                     std::function<void(frmTeacherMode*)> teacher = {},
                     std::function<void(frmWeekFacts*)> facts = {}) {
    h.onModal = [&h, attempts, teacher, facts](QDialog* d) mutable {
        if (auto* first = qobject_cast<frmNewPassword*>(d)) {
            typeInto(first->txtPassword1, password);
            typeInto(first->txtPassword2, password);
            QTest::mouseClick(first->cmdOK, Qt::LeftButton);
        } else if (auto* prompt = qobject_cast<frmPassword*>(d)) {
            while (!attempts.isEmpty() && prompt->isVisible()) {
                typeInto(prompt->txtPassword, attempts.takeFirst());
                QTest::mouseClick(prompt->cmdOK, Qt::LeftButton);
            }
            if (prompt->isVisible())
                QTest::mouseClick(prompt->cmdCancel, Qt::LeftButton);
        } else if (auto* t = qobject_cast<frmTeacherMode*>(d)) {
            if (teacher)
                teacher(t);
        } else if (auto* f = qobject_cast<frmWeekFacts*>(d)) {
            if (facts)
                facts(f);
        }
    };
}

bool inTeacherMode(frmLogin& w) {
    return w.mnuSwitchNormal->isEnabled() && w.mnuTeacherMode->isEnabled() &&
           !w.mnuSwitchTeacher->isEnabled() && w.settings->Opt1->isHidden() &&
           w.settings->txtTimed->isHidden() && w.settings->Label4->isHidden() &&
           !w.cmdDeleteName->isEnabled() && w.teacherModeOn();
}

bool inNormalMode(frmLogin& w) {
    return !w.mnuSwitchNormal->isEnabled() && !w.mnuTeacherMode->isEnabled() &&
           w.mnuSwitchTeacher->isEnabled() && !w.settings->Opt1->isHidden() &&
           !w.settings->txtTimed->isHidden() && !w.settings->Label4->isHidden() &&
           w.cmdDeleteName->isEnabled() && !w.teacherModeOn();
}

// Opens the teacher settings behind the password and lets `use` work the window.
void withTeacherWindow(Harness& h, std::function<void(frmTeacherMode*)> use,
                       std::function<void(frmWeekFacts*)> facts = {}) {
    if (h.store().readData(DataKey::PW).isEmpty())
        QVERIFY(h.store().saveData(DataKey::PW, Encrypt(password)));
    answerPasswords(h, {password}, std::move(use), std::move(facts));
    h.window().mnuTeacherMode->trigger();
    h.onModal = {};
}

} // namespace

class tst_TeacherMode : public QObject {
    Q_OBJECT

private slots:
    void modeTransitions_data() {
        QTest::addColumn<bool>("passwordSet");
        QTest::addColumn<QStringList>("attempts");
        QTest::addColumn<bool>("teacherAfter");
        QTest::addColumn<QStringList>("modals");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("right password") << true << QStringList{password} << false
                                        << QStringList{"frmPassword"} << QStringList{};
        QTest::newRow("wrong twice, then Cancel")
            << true << QStringList{"owl", "42"} << true << QStringList{"frmPassword"}
            << QStringList{"Invalid Password, try again!", "Invalid Password, try again!"};
        QTest::newRow("first run: a password first") << false << QStringList{password} << false
                                                     << QStringList{"frmNewPassword", "frmPassword"}
                                                     << QStringList{"Password Saved Successfully"};
    }
    void modeTransitions() {
        QFETCH(bool, passwordSet);
        QFETCH(QStringList, attempts);
        QFETCH(bool, teacherAfter);
        QFETCH(QStringList, modals);
        QFETCH(QStringList, messages);
        Harness h;
        frmLogin& w = h.start();
        if (passwordSet)
            QVERIFY(h.store().saveData(DataKey::PW, Encrypt(password)));
        QVERIFY(inNormalMode(w));

        // Entering asks for nothing.
        w.mnuSwitchTeacher->trigger();
        QVERIFY(inTeacherMode(w));
        QVERIFY(h.modalsShown.isEmpty());
        QVERIFY(w.cmdStart->isVisibleTo(&w) && w.cmdAddName->isEnabled());
        QVERIFY(w.lstNames->isVisibleTo(&w) && w.txtName->isVisibleTo(&w));

        answerPasswords(h, attempts);
        w.mnuSwitchNormal->trigger();
        QCOMPARE(h.modalsShown, modals);
        QStringList shown;
        for (const MessageRequest& m : h.messages)
            shown << m.text;
        QCOMPARE(shown, messages);
        QVERIFY(teacherAfter ? inTeacherMode(w) : inNormalMode(w));
    }

    void theHiddenPanelKeepsItsValues() {
        Harness h;
        frmLogin& w = h.start();
        QVERIFY(h.store().saveData(DataKey::PW, Encrypt(password)));
        w.settings->Opt9->setChecked(true);
        w.settings->txtRandom->setText("25");
        w.settings->txtNumberProblem->clear();
        w.settings->txtTimed->setText("90");
        w.mnuSwitchTeacher->trigger();
        answerPasswords(h, {password});
        w.mnuSwitchNormal->trigger();
        QVERIFY(inNormalMode(w));
        QuizSettings back = w.settings->settings();
        QCOMPARE(back.choice, QuizChoice::ofTable(9));
        QCOMPARE(back.randomBound, QStringLiteral("25"));
        QCOMPARE(back.problemCount, QString());
        QCOMPARE(back.timeLimit, QStringLiteral("90"));
    }

    void theTeacherWindow() {
        Harness h;
        frmLogin& w = h.start();
        frmTeacherMode* t = w.teacherWindow();
        QVERIFY(t && !t->isVisible());
        QCOMPARE(t->windowTitle(), QStringLiteral("Teacher Mode Setting"));
        QVERIFY(!(t->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(t->settings->choice(), QuizChoice::advance());
        QCOMPARE(t->settings->advanceOption->objectName(), QStringLiteral("optAdvance"));
        QCOMPARE(t->settings->settings(),
                 (QuizSettings{QuizChoice::advance(), "12", "10", "", "90", {}}));
        QVERIFY(t->cmdPrint->isDefault());
        QCOMPARE(t->cmdPrint->text(), QStringLiteral("Print Report"));
        QCOMPARE(t->Command1->text(), QStringLiteral("Exit"));

        // Teacher mode settings ask for the password; a wrong one opens nothing.
        w.mnuSwitchTeacher->trigger();
        QVERIFY(h.store().saveData(DataKey::PW, Encrypt(password)));
        answerPasswords(h, {"nope"});
        w.mnuTeacherMode->trigger();
        QCOMPARE(h.modalsShown, QStringList{"frmPassword"});

        // Esc is "Exit", with its check.
        withTeacherWindow(h, [&](frmTeacherMode* shown) {
            QVERIFY(shown->isVisible());
            shown->settings->txtNumberProblem->clear();
            QTest::keyClick(shown->settings->txtTimed, Qt::Key_Escape);
            QVERIFY(shown->isVisible());
            QCOMPARE(h.messages.last().text,
                     QStringLiteral("Time or Number of Problems Must Have an Entry"));
            QCOMPARE(h.messages.last().title, QStringLiteral("Missing Data"));
            QCOMPARE(h.store().readData(DataKey::Percentage), QString());
            QTest::keyClicks(shown->settings->txtTimed, "60");
            QTest::keyClick(shown->settings->txtTimed, Qt::Key_Escape);
            QVERIFY(!shown->isVisible());
        });
        QCOMPARE(h.store().readData(DataKey::Timed), QStringLiteral("60"));
        QCOMPARE(h.store().readData(DataKey::NumberProblem), QString());
    }

    void exitSavesAndSetsTheRange_data() {
        QTest::addColumn<QuizChoice>("choice");
        QTest::addColumn<QString>("bound");
        QTest::addColumn<ProblemRange>("range");
        const ProblemRange before{3, 4, 5, 6};
        QTest::newRow("7's") << QuizChoice::ofTable(7) << "12" << ProblemRange{10, 1, 1, 7};
        QTest::newRow("12's") << QuizChoice::ofTable(12) << "12" << ProblemRange{12, 1, 1, 12};
        QTest::newRow("random, 45") << QuizChoice::random() << "45" << ProblemRange{45, 1, 45, 1};
        QTest::newRow("random, ab") << QuizChoice::random() << "ab" << ProblemRange{0, 1, 0, 1};
        QTest::newRow("advance") << QuizChoice::advance() << "12" << before;
    }
    void exitSavesAndSetsTheRange() {
        QFETCH(QuizChoice, choice);
        QFETCH(QString, bound);
        QFETCH(ProblemRange, range);
        Harness h;
        frmLogin& w = h.start();
        w.mnuSwitchTeacher->trigger();
        h.module.range = ProblemRange{3, 4, 5, 6};
        withTeacherWindow(h, [&](frmTeacherMode* t) {
            t->settings->setChoice(choice);
            t->settings->txtRandom->setText(bound);
            QTest::mouseClick(t->Command1, Qt::LeftButton);
            QVERIFY(!t->isVisible());
        });
        QVERIFY(h.messages.isEmpty());
        QCOMPARE(h.module.range, range);
        QuizSettings expected;
        expected.choice = choice;
        expected.randomBound = bound;
        QStringList saved, wanted;
        for (const auto& [key, value] : expected.toData()) {
            saved << key + "=" + h.store().readData(key);
            wanted << key + "=" + value;
        }
        QCOMPARE(saved, wanted);
    }

    void aRestartComesBackInTheModeItClosedIn_data() {
        QTest::addColumn<bool>("teacher");
        QTest::newRow("teacher mode") << true;
        QTest::newRow("normal mode") << false;
    }
    void aRestartComesBackInTheModeItClosedIn() {
        QFETCH(bool, teacher);
        Harness h;
        frmLogin& w = h.start();
        w.mnuSwitchTeacher->trigger();
        withTeacherWindow(h, [](frmTeacherMode* t) {
            t->settings->Opt7->setChecked(true);
            t->settings->txtNumberProblem->setText("5");
            t->settings->Text1->setText("80");
            QTest::mouseClick(t->Command1, Qt::LeftButton);
        });
        if (!teacher) {
            answerPasswords(h, {password});
            w.mnuSwitchNormal->trigger();
        }
        h.modalsShown.clear();
        frmLogin& again = h.restart();
        QVERIFY(teacher ? inTeacherMode(again) : inNormalMode(again));
        QVERIFY(h.modalsShown.isEmpty()); // no password asked
        QCOMPARE(again.teacherWindow()->settings->settings(),
                 (QuizSettings{QuizChoice::ofTable(7), "12", "5", "", "80", {}}));
        // The pupils' panel starts afresh whatever the teacher chose.
        QCOMPARE(again.settings->settings(), QuizSettings{});
    }

    void anEmptyPercentageKeepsTheInitialValues() {
        Harness h;
        frmLogin& w = h.start();
        w.mnuSwitchTeacher->trigger();
        withTeacherWindow(h, [](frmTeacherMode* t) {
            t->settings->Opt3->setChecked(true);
            t->settings->Text1->clear();
            QTest::mouseClick(t->Command1, Qt::LeftButton);
        });
        frmLogin& again = h.restart();
        QVERIFY(inTeacherMode(again));
        QCOMPARE(again.teacherWindow()->settings->settings(),
                 (QuizSettings{QuizChoice::advance(), "12", "10", "", "90", {}}));
    }

    void aStoreEditedByHandStillStarts() {
        Harness h;
        QVERIFY(h.store().saveData({{DataKey::TeacherMode, "yes"},
                                    {DataKey::Percentage, "75"},
                                    {DataKey::Advance, "1"},
                                    {DataKey::opt(4), "TRUE"}}));
        frmLogin& w = h.start();
        QVERIFY(inNormalMode(w));
        QCOMPARE(w.teacherWindow()->settings->choice(), QuizChoice::advance());
        QCOMPARE(w.teacherWindow()->settings->Text1->text(), QStringLiteral("75"));
    }

    void aQuizInTeacherModeRunsWithTheTeachersSettings() {
        Quiz q;
        frmLogin& w = q.window();
        // The pupils' panel says random factors, 10 problems, 90 %.
        w.mnuSwitchTeacher->trigger();
        QVERIFY(q.store().saveData(DataKey::PW, Encrypt(password)));
        answerPasswords(q, {password}, [](frmTeacherMode* t) {
            t->settings->advanceOption->setChecked(true);
            t->settings->Text1->setText("50");
            t->settings->txtNumberProblem->setText("2");
            QTest::mouseClick(t->Command1, Qt::LeftButton);
        });
        w.mnuTeacherMode->trigger();

        q.begin(QStringLiteral("Anna"));
        QVERIFY(q.drill);
        QCOMPARE(q.module.range, (ProblemRange{10, 1, 1, 1})); // level 1's table
        q.answer(QString::number(q.drill->tally().intNumber1 * q.drill->tally().intNumber2));
        QVERIFY(!q.results);
        q.answer(QStringLiteral("0"));
        QVERIFY(q.results); // the teacher's two problems
        QCOMPARE(q.store().read("Anna", RecordKey::Level), QStringLiteral("2")); // 50 % is enough
        QCOMPARE(q.results->lblResults->text(),
                 QStringLiteral("Congratulations, You moved up to level 2"));
    }

    // Where the pupils' settings are hidden, one line says what today's
    // quiz is, and follows the teacher's settings.
    void todaysQuizIsSaidInOneLine_data() {
        QTest::addColumn<QuizChoice>("choice");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QList<int>>("week");
        QTest::addColumn<QString>("line");
        QTest::newRow("a table and a count") << QuizChoice::ofTable(7) << "20"
                                             << "" << QList<int>{} << "Today: the 7's, 20 problems";
        QTest::newRow("random and a time")
            << QuizChoice::random() << ""
            << "60" << QList<int>{} << "Today: random up to 12, 60 seconds";
        QTest::newRow("one problem") << QuizChoice::advance() << "1"
                                     << "" << QList<int>{} << "Today: your own level, 1 problem";
        QTest::newRow("both limits")
            << QuizChoice::missed() << "20"
            << "60" << QList<int>{} << "Today: your practice, 20 problems or 60 seconds";
        QTest::newRow("the week's tables over a table")
            << QuizChoice::ofTable(7) << "20"
            << "" << QList<int>{3, 4, 8} << "Today: the 3's, 4's and 8's mixed, 20 problems";
        QTest::newRow("practice in the week's table")
            << QuizChoice::missed() << "20"
            << "" << QList<int>{7} << "Today: your practice in the 7's, 20 problems";
    }
    void todaysQuizIsSaidInOneLine() {
        QFETCH(QuizChoice, choice);
        QFETCH(QString, count);
        QFETCH(QString, time);
        QFETCH(QList<int>, week);
        QFETCH(QString, line);
        Harness h;
        frmLogin& w = h.start();
        QVERIFY(!w.lblToday->isVisibleTo(&w));
        w.mnuSwitchTeacher->trigger();
        QVERIFY(w.lblToday->isVisibleTo(&w));
        // Before the teacher saved any settings: theirs as they start.
        QCOMPARE(w.lblToday->text(), QStringLiteral("Today: your own level, 10 problems"));
        QCOMPARE(h.restart().lblToday->text(),
                 QStringLiteral("Today: your own level, 10 problems"));
        frmLogin& again = h.window();
        withTeacherWindow(h, [&](frmTeacherMode* shown) {
            QuizSettings today = shown->settings->settings();
            today.choice = choice;
            today.problemCount = count;
            today.timeLimit = time;
            shown->settings->setSettings(today);
            for (int n : week)
                QTest::mouseClick(shown->findChild<QCheckBox*>(QStringLiteral("chkWeek%1").arg(n)),
                                  Qt::LeftButton);
            QTest::mouseClick(shown->Command1, Qt::LeftButton);
        });
        QCOMPARE(again.lblToday->text(), line);
        // The next start says it from the store, before the teacher's window
        // is made.
        QCOMPARE(h.restart().lblToday->text(), line);
    }

    // Single facts of the week are ticked on a grid from the keyboard, kept
    // with the settings and said on the Today line; Cancel keeps them as
    // they were.
    void singleFactsAreTickedOnAGrid() {
        Harness h;
        frmLogin& w = h.start();
        w.mnuSwitchTeacher->trigger();
        bool accept = true;
        QString role;
        withTeacherWindow(
            h,
            [&](frmTeacherMode* shown) {
                QCOMPARE(shown->lblWeekFacts->text(), QStringLiteral("No single facts"));
                shown->cmdWeekFacts->click();
                QCOMPARE(shown->lblWeekFacts->text(), QStringLiteral("Facts: 6 × 7 and 7 × 8"));
                accept = false;
                shown->cmdWeekFacts->click();
                QCOMPARE(shown->lblWeekFacts->text(), QStringLiteral("Facts: 6 × 7 and 7 × 8"));
                QTest::mouseClick(shown->Command1, Qt::LeftButton);
            },
            [&](frmWeekFacts* grid) {
                QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid->grdFacts);
                if (accept)
                    role = table && table->tableInterface() ? "table" : "none";
                for (const auto& [row, column] : {QPair<int, int>{5, 6}, {6, 7}, {0, 0}}) {
                    grid->grdFacts->setCurrentCell(row, column);
                    QTest::keyClick(grid->grdFacts, Qt::Key_Space);
                }
                // Each cell says its fact and whether it is ticked.
                const auto said = [&](int row, int column) {
                    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
                    return cell->text(QAccessible::Name) + ", " +
                           cell->text(QAccessible::Description);
                };
                if (accept && table && said(5, 6) == QStringLiteral("6 × 7, ticked") &&
                    said(5, 5) == QStringLiteral("6 × 6, not ticked"))
                    role += "+cells";
                QTest::keyClick(grid->grdFacts, Qt::Key_Space); // 1 x 1 off again
                (accept ? grid->cmdOK : grid->cmdCancel)->click();
            });
        QCOMPARE(role, QStringLiteral("table+cells"));
        QCOMPARE(w.lblToday->text(), QStringLiteral("Today: 6 × 7 and 7 × 8 mixed, 10 problems"));
        QCOMPARE(h.store().readData(DataKey::WeekFacts), QStringLiteral("6x7,7x8"));
    }

    // A class list from the school office comes in in one step: the teacher
    // sees what happens to each line, then every new name is listed with a
    // record, and the roster is written once.
    void aClassListIsImportedInOneStep() {
        Harness h;
        h.writeRoster("Anna\r\n");
        frmLogin& w = h.restart();
        w.mnuSwitchTeacher->trigger();
        QVERIFY(w.mnuImportNames->isEnabled());
        QVERIFY(h.store().saveData(DataKey::PW, Encrypt(password)));
        QByteArray csv("Surname;First name;Class\r\n");
        for (int i = 1; i <= 25; ++i)
            csv += QStringLiteral("Pupil%1;Kid%2;4b\r\n")
                       .arg(i, 2, 10, QLatin1Char('0'))
                       .arg(i)
                       .toUtf8();
        csv += ";;4b\r\n";
        const QString file = h.dir() + "/class 4b.csv";
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(csv);
        }
        h.services.setOpenFileHandler([&](const QString&) { return file; });
        answerPasswords(h, {password});
        const auto answer = h.onModal;
        QString summary;
        int lines = 0;
        h.onModal = [&](QDialog* d) {
            auto* import = qobject_cast<frmImportNames*>(d);
            if (!import)
                return answer(d);
            // Guessed from the headings: the first name, then the surname;
            // "Then add" never offers the name's own column.
            QCOMPARE(import->cboName->currentText(), QStringLiteral("First name"));
            QCOMPARE(import->cboThen->currentText(), QStringLiteral("Surname"));
            QCOMPARE(import->cboThen->findText(QStringLiteral("First name")), -1);
            import->cboName->setCurrentIndex(0);
            QCOMPARE(import->cboThen->findText(QStringLiteral("Surname")), -1);
            QVERIFY(import->cboThen->findText(QStringLiteral("First name")) > 0);
            import->cboName->setCurrentIndex(1);
            import->cboThen->setCurrentIndex(import->cboThen->findText("Surname"));
            summary = import->lblSummary->text();
            lines = import->lstLines->topLevelItemCount();
            QTest::mouseClick(import->cmdAdd, Qt::LeftButton);
        };
        w.mnuImportNames->trigger();
        QCOMPARE(h.modalsShown, (QStringList{"frmPassword", "frmImportNames"}));
        QCOMPARE(summary, QStringLiteral("25 names will be added."));
        QCOMPARE(lines, 27);
        QCOMPARE(w.names().size(), 26);
        QVERIFY(w.isListed("Kid7 Pupil07"));
        QCOMPARE(h.readRoster().count("\r\n"), 26);
        QCOMPARE(h.store().read("Kid25 Pupil25", RecordKey::Level), QStringLiteral("1"));
        QVERIFY2(h.messages.isEmpty(), qPrintable(h.messages.value(0).text));
    }

    // A file that is no text is refused, naming it; nothing is added.
    void aFileThatIsNoTextIsNotImported() {
        Harness h;
        frmLogin& w = h.start();
        w.mnuSwitchTeacher->trigger();
        QVERIFY(h.store().saveData(DataKey::PW, Encrypt(password)));
        const QString file = h.dir() + "/class.xlsx";
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(QByteArray("PK\x03\x04\x14\x00\x06\x00", 8));
        }
        h.services.setOpenFileHandler([&](const QString&) { return file; });
        answerPasswords(h, {password});
        w.mnuImportNames->trigger();
        QCOMPARE(h.modalsShown, QStringList{"frmPassword"});
        QCOMPARE(h.messages.size(), 1);
        QVERIFY2(h.messages[0].text.contains(file) && h.messages[0].text.contains("holds no text"),
                 qPrintable(h.messages[0].text));
        QCOMPARE(w.names().size(), 0);
    }
};

ZORVANE_TEST(tst_TeacherMode)
#include "tst_teachermode.moc"
