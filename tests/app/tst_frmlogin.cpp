/*
 * Drives the login window through the test Harness, which builds it on a temporary roster file and
 * store and collects each message it would show in h.messages. Tests type into txtName and press
 * the buttons as a child would. They then compare the window's list with the roster bytes on disk
 * and the pupil records in the store, often after a restart or close. SecondCopy opens a further
 * window on the same paths, to check that two copies keep each other's names and mode.
 */
#include "Harness.h"
#include "TestMain.h"
#include "core/roster/RosterSession.h"
#include "core/store/StoreKeys.h"
#include "core/store/StudentRecord.h"
#include "gui/ui/Module1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Types the name and presses Add Name, the same path a pupil takes. The text stays in the box
// afterwards.
void addName(frmLogin& w, const QString& name) {
    w.txtName->setText(name);
    QTest::mouseClick(w.cmdAddName, Qt::LeftButton);
}

// A second copy of Zorvane on the harness's roster and store; any message it
// shows fails the test.
struct SecondCopy {
    // The store and roster are new objects on the harness's paths, so this copy shares the files
    // with the first window but none of its in-memory state.
    explicit SecondCopy(Harness& h) : store(h.storePath()), roster(h.rosterPath()) {
        // QFAIL returns only from the lambda, but the failure it records still fails the running
        // test.
        services.setMessageHandler([](const MessageRequest& m) { QFAIL(qPrintable(m.text)); });
        // Built last because it refers to the members declared before it; being declared last, it
        // is also destroyed first, while services, store, roster and module still exist.
        window = std::make_unique<frmLogin>(AppContext{services, store, roster, module});
    }
    WindowServices services;
    SettingsStore store;
    RosterFile roster;
    Module1 module;
    std::unique_ptr<frmLogin> window;
};

// Clicks the row's visual centre in the viewport instead of setting the current index, so the
// window reacts as to a real click. Returns false when rowOf gives a negative row, meaning the
// session has no such name.
bool selectName(frmLogin& w, const QString& name) {
    const int row = w.rosterSession().rowOf(name);
    if (row < 0)
        return false;
    const QRect rect = w.lstNames->visualRect(w.rosterSession().index(row));
    QTest::mouseClick(w.lstNames->viewport(), Qt::LeftButton, {}, rect.center());
    return true;
}

} // namespace

class tst_frmLogin : public QObject {
    Q_OBJECT

private slots:
    void firstRun() {
        Harness h;
        frmLogin& w = h.start();
        QCOMPARE(w.windowTitle(), QStringLiteral("Zorvane"));
        QCOMPARE(w.rosterSession().rowCount(), 0);
        QCOMPARE(h.readRoster(), QByteArray());
        QVERIFY(!w.teacherModeOn());
        QVERIFY(h.messages.isEmpty());
        h.close();
        // Closing stores the mode as the text False even though it was never switched.
        QCOMPARE(h.store().readData(DataKey::TeacherMode), QStringLiteral("False"));
        QCOMPARE(h.readRoster(), QByteArray());
    }

    // The first key a child types at start-up goes into the name box.
    void theNameBoxHasTheFocusAtStartUp() {
        Harness h;
        h.writeRoster("Anna\r\nBen\r\n");
        frmLogin& w = h.start();
        w.show();
        // The focus check needs an active window, so the test waits for activation first.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), w.txtName);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Cara"));
        QCOMPARE(w.txtName->text(), QStringLiteral("Cara"));
    }

    void menuAsAtStart() {
        Harness h;
        frmLogin& w = h.start();
        QStringList menus;
        for (QAction* a : w.menuBar()->actions())
            menus << a->menu()->objectName() + QLatin1Char('=') + a->text();
        // The menu bar holds exactly three menus in this order, each written as objectName=text.
        QCOMPARE(menus, (QStringList{"mnuFile=&File", "mnuOptions=&Options", "mnuHelp=&Help"}));

        // Each entry is written as objectName|text|enabled|menu, with "-" standing for a
        // separator's text and isEnabled() printed as 1 or 0.
        QStringList entries;
        for (QMenu* m : {w.mnuFile, w.mnuOptions, w.mnuHelp}) {
            for (QAction* a : m->actions())
                entries << QStringLiteral("%1|%2|%3|%4")
                               .arg(a->objectName(), a->isSeparator() ? "-" : a->text())
                               .arg(a->isEnabled())
                               .arg(m->objectName());
        }
        // In normal mode the teacher-only entries are disabled: Teacher Mode Settings, Switch to
        // Normal Mode, Import Names and Read Aloud. Switch to Teacher Mode stays enabled.
        // Separators have empty object names except mnudiv and div.
        QCOMPARE(entries, (QStringList{
                              "mnuMyFacts|My Facts...|1|mnuFile",
                              "|-|1|mnuFile",
                              "mnuExit|E&xit|1|mnuFile",
                              "mnuTeacherMode|Teacher Mode Settings|0|mnuOptions",
                              "mnudiv|-|1|mnuOptions",
                              "mnuSwitchNormal|Switch to Normal Mode|0|mnuOptions",
                              "mnuSwitchTeacher|Switch to Teacher Mode|1|mnuOptions",
                              "div|-|1|mnuOptions",
                              "mnuChangePassword|Change Password|1|mnuOptions",
                              "|-|1|mnuOptions",
                              "mnuImportNames|Import Names...|0|mnuOptions",
                              "|-|1|mnuOptions",
                              "mnuReadAloud|Read &Aloud|0|mnuOptions",
                              "mnuAbout|&About|1|mnuHelp",
                          }));
        QCOMPARE(w.cmdDeleteName->text(), QStringLiteral("Delete Name"));
        QCOMPARE(w.cmdAddName->text(), QStringLiteral("Add Name"));
        // Neither button is the default button.
        QVERIFY(!w.cmdAddName->isDefault() && !w.cmdDeleteName->isDefault());
    }

    void addNameKeepsCaseBlindOrderInListAndFile() {
        Harness h;
        h.writeRoster("Carl\r\nAnna\r\n");
        frmLogin& w = h.start();
        QCOMPARE(w.names(), (QStringList{"Anna", "Carl"}));
        // Sorting ignores case, so bob goes between Anna and Carl, yet keeps its own lower case in
        // both the list and the file.
        addName(w, QStringLiteral("bob"));
        QCOMPARE(w.names(), (QStringList{"Anna", "bob", "Carl"}));
        QCOMPARE(h.readRoster(), QByteArray("Anna\r\nbob\r\nCarl\r\n"));
        // Adding also seeds the store record with Level 1 and TotalTime 0, as freshStudentRecord
        // builds it.
        QCOMPARE(h.store().read(QStringLiteral("bob"), RecordKey::Level), QStringLiteral("1"));
        QCOMPARE(h.store().read(QStringLiteral("bob"), RecordKey::TotalTime), QStringLiteral("0"));
        QCOMPARE(w.txtName->text(), QStringLiteral("bob"));
        QVERIFY(h.messages.isEmpty());
    }

    void duplicateNamesAreRefusedExactly() {
        Harness h;
        h.writeRoster("Anna\r\n");
        frmLogin& w = h.start();
        // Duplicates are compared with case, so anna beside Anna is accepted without any message.
        addName(w, QStringLiteral("anna"));
        QCOMPARE(w.names(), (QStringList{"Anna", "anna"}));
        QVERIFY(h.messages.isEmpty());

        addName(w, QStringLiteral("Anna"));
        // The exact duplicate Anna brings one OK-only message and leaves the list as it was.
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text, QStringLiteral("Name already exists, Please choose another."));
        QCOMPARE(h.messages[0].title, QStringLiteral("Invalid Input"));
        QCOMPARE(h.messages[0].buttons, MessageButtons::Ok);
        QCOMPARE(w.names(), (QStringList{"Anna", "anna"}));

        addName(w, QString()); // an empty box does nothing
        QCOMPARE(w.names().size(), 2);
        QCOMPARE(h.messages.size(), 1);
    }

    void namesSurviveARestart_data() {
        QTest::addColumn<QString>("name");
        // Each row is a name that could trip a line or field format: a comma, quotes, leading
        // spaces, only spaces, non-ASCII text, and the word Data. Each must come back unchanged.
        QTest::newRow("comma") << QStringLiteral("Smith, Jo");
        QTest::newRow("double quote") << QStringLiteral("Jo \"JJ\" Smith");
        QTest::newRow("leading spaces") << QStringLiteral("   Ann");
        QTest::newRow("only spaces") << QStringLiteral("   ");
        QTest::newRow("beyond ASCII") << QStringLiteral("Zoë Łucja 李");
        QTest::newRow("Data") << QStringLiteral("Data");
    }
    void namesSurviveARestart() {
        QFETCH(QString, name);
        Harness h;
        addName(h.start(), name);
        // restart() builds a new window from what is on disk, so the name must come back from the
        // roster file and its record from the store.
        frmLogin& w = h.restart();
        QCOMPARE(w.names(), QStringList{name});
        QCOMPARE(h.store().read(name, RecordKey::Level), QStringLiteral("1"));
        QVERIFY(h.messages.isEmpty());
    }

    void deleteNameRemovesThePupilAndItsStatistics() {
        Harness h;
        h.writeRoster("Anna\r\nBob\r\nData\r\n");
        frmLogin& w = h.start();
        // A program value saved with saveData sits in the same store as the pupil records;
        // deleting the pupil named Data later must leave it in place.
        QVERIFY(h.store().saveData(DataKey::PW, QStringLiteral("1234")));
        QVERIFY(h.store().save(QStringLiteral("Bob"),
                               {{RecordKey::Level, QStringLiteral("5")},
                                {RecordKey::TotalCorrect, QStringLiteral("40")}}));
        QVERIFY(selectName(w, QStringLiteral("Bob")));
        QCOMPARE(w.txtName->text(), QStringLiteral("Bob"));
        // Delete removes the row, the roster line and the store record. It clears the selection
        // but leaves the name box text as it was.
        QTest::mouseClick(w.cmdDeleteName, Qt::LeftButton);
        QCOMPARE(w.names(), (QStringList{"Anna", "Data"}));
        QCOMPARE(h.readRoster(), QByteArray("Anna\r\nData\r\n"));
        // A deleted record reads back as an empty string.
        QCOMPARE(h.store().read(QStringLiteral("Bob"), RecordKey::Level), QString());
        QVERIFY(w.selectedName().isEmpty());
        QCOMPARE(w.txtName->text(), QStringLiteral("Bob"));

        // A second press finds no selection.
        QTest::mouseClick(w.cmdDeleteName, Qt::LeftButton);
        QCOMPARE(w.names(), (QStringList{"Anna", "Data"}));

        // Deleting the pupil named Data leaves the program's own values alone.
        QVERIFY(selectName(w, QStringLiteral("Data")));
        QTest::mouseClick(w.cmdDeleteName, Qt::LeftButton);
        QCOMPARE(w.names(), QStringList{"Anna"});
        QCOMPARE(h.store().readData(DataKey::PW), QStringLiteral("1234"));

        // Added again, Bob starts from level 1.
        addName(w, QStringLiteral("Bob"));
        QCOMPARE(h.store().read(QStringLiteral("Bob"), RecordKey::Level), QStringLiteral("1"));
        QCOMPARE(h.store().read(QStringLiteral("Bob"), RecordKey::TotalCorrect),
                 QStringLiteral("0"));
        QVERIFY(h.messages.isEmpty());
    }

    void addingANameWhoseStatisticsRemainKeepsThem() {
        Harness h;
        h.start();
        QVERIFY(h.store().save(QStringLiteral("Eve"),
                               {{RecordKey::Level, QStringLiteral("4")},
                                {RecordKey::TotalCorrect, QStringLiteral("12")}}));
        // Adding seeds only when TotalCorrect is empty. Eve's stored 12 makes seedStudentRecord
        // return AlreadyThere, so her level 4 is kept.
        addName(h.window(), QStringLiteral("Eve"));
        QCOMPARE(h.store().read(QStringLiteral("Eve"), RecordKey::Level), QStringLiteral("4"));
    }

    void keyboardSelectionCopiesTheName() {
        Harness h;
        h.writeRoster("Anna\r\nBob\r\n");
        frmLogin& w = h.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.lstNames->setFocus();
        // End selects the last row, Bob, and Up then moves to Anna. Each change of the current row
        // copies that name into the box.
        QTest::keyClick(w.lstNames, Qt::Key_End);
        const QString first = w.txtName->text();
        QTest::keyClick(w.lstNames, Qt::Key_Up);
        QCOMPARE(QStringList({first, w.txtName->text()}), (QStringList{"Bob", "Anna"}));
        // Clicking the selected entry again takes it back after an edit.
        w.txtName->setText(QStringLiteral("typed"));
        QVERIFY(selectName(w, QStringLiteral("Bob")));
        QCOMPARE(w.txtName->text(), QStringLiteral("Bob"));
    }

    // What a name may not hold is dropped as it is typed or pasted, so a
    // pasted name never freezes the roster or makes a phantom pupil.
    void theNameBoxTakesNoControlCharacter_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("name");
        // Each row gives the clipboard text and the name left once control characters are dropped.
        // These include C1 U+0092, U+2028, NUL, backspace and DEL. Printable text after an escape
        // stays, as in [1mAnna.
        QTest::newRow("line breaks") << QStringLiteral("Ann\r\nMarie\n") << "AnnMarie";
        QTest::newRow("a C1 character from 8-bit text")
            << QStringLiteral("O\u0092Brien") << "OBrien";
        QTest::newRow("escape") << QStringLiteral("\x1B[1mAnna") << "[1mAnna";
        QTest::newRow("NUL") << QString(QChar(0)) + QStringLiteral("Nuri") << "Nuri";
        QTest::newRow("backspace and DEL") << QStringLiteral("Bo\bb\x7F") << "Bob";
        QTest::newRow("line separator") << QStringLiteral("Jo\u2028Bo") << "JoBo";
    }
    void theNameBoxTakesNoControlCharacter() {
        QFETCH(QString, pasted);
        QFETCH(QString, name);
        Harness h;
        frmLogin& w = h.start();
        QGuiApplication::clipboard()->setText(pasted);
        w.txtName->clear();
        // Pasting must be filtered exactly like typing, since a paste never goes through key
        // presses.
        w.txtName->paste();
        QCOMPARE(w.txtName->text(), name);
        QTest::mouseClick(w.cmdAddName, Qt::LeftButton);
        // Start is pressed too, and no message may follow from the filtered name.
        QTest::mouseClick(w.cmdStart, Qt::LeftButton);
        QVERIFY(h.messages.isEmpty());
        // The roster must hold exactly one UTF-8 line ending in CRLF, so no stray line break made
        // a second pupil.
        QCOMPARE(h.readRoster(), name.toUtf8() + "\r\n");
        frmLogin& again = h.restart();
        QCOMPARE(again.names(), QStringList{name});
        // The reloaded name finds its seeded record, so the filtered text is the same key in the
        // file and in the store.
        QCOMPARE(h.store().read(name, RecordKey::TotalCorrect), QStringLiteral("0"));
        QVERIFY(h.messages.isEmpty());
    }

    void closingRewritesTheRosterAndSeedsHandTypedNames() {
        Harness h;
        // A hand-edited file with LF endings and names out of order.
        h.writeRoster("Typed\nAnna\n");
        h.start();
        QVERIFY(
            h.store().save(QStringLiteral("Anna"), RecordKey::TotalCorrect, QStringLiteral("8")));
        // On close the roster is rewritten sorted with CRLF, and Typed, which has no record, is
        // seeded. Anna already has TotalCorrect 8, so she is not reseeded and her Level stays
        // empty.
        h.close();
        QCOMPARE(h.readRoster(), QByteArray("Anna\r\nTyped\r\n"));
        QCOMPARE(h.store().read(QStringLiteral("Typed"), RecordKey::Level), QStringLiteral("1"));
        QCOMPARE(h.store().read(QStringLiteral("Anna"), RecordKey::TotalCorrect),
                 QStringLiteral("8"));
        QCOMPARE(h.store().read(QStringLiteral("Anna"), RecordKey::Level), QString());
    }

    // Two copies of Zorvane open on one roster and one store.
    void twoCopiesNeverLoseEachOthersNames() {
        Harness h;
        h.writeRoster("Carl\r\nDora\r\n");
        frmLogin& a = h.start();
        SecondCopy other(h);
        auto& b = other.window;

        addName(a, QStringLiteral("Alice"));
        // b never saw Alice typed, so its list must have taken her from the shared roster when it
        // added Bob.
        addName(*b, QStringLiteral("Bob"));
        QCOMPARE(b->names(), (QStringList{"Alice", "Bob", "Carl", "Dora"}));
        QVERIFY(selectName(a, QStringLiteral("Carl")));
        QTest::mouseClick(a.cmdDeleteName, Qt::LeftButton);
        QCOMPARE(a.names(), (QStringList{"Alice", "Bob", "Dora"}));

        b->close(); // still listing Carl
        b.reset();
        h.close();
        // Closing b, whose list still held Carl, neither wrote Carl back into the file nor
        // reseeded his record.
        QCOMPARE(h.readRoster(), QByteArray("Alice\r\nBob\r\nDora\r\n"));
        SettingsStore check(h.storePath());
        QCOMPARE(check.read("Carl", RecordKey::Level), QString()); // stays deleted
        QCOMPARE(check.read("Bob", RecordKey::Level), QStringLiteral("1"));
        QVERIFY(h.messages.isEmpty());
    }

    // A copy knows who has a record; a name deleted by another copy and put
    // back into the file by hand is seeded all the same.
    void aNameDeletedElsewhereAndTypedBackIsSeeded() {
        Harness h;
        h.writeRoster("Carl\r\nDora\r\n");
        // Both names have records before either window starts.
        QVERIFY(seedStudentRecords(h.store(), {"Carl", "Dora"}));
        frmLogin& a = h.start();
        SecondCopy other(h);
        auto& b = other.window;

        QVERIFY(selectName(a, QStringLiteral("Carl")));
        QTest::mouseClick(a.cmdDeleteName, Qt::LeftButton);
        QCOMPARE(h.store().read("Carl", RecordKey::Level), QString());
        // The file is written again by hand with Carl in it, behind b's back.
        h.writeRoster("Carl\r\nDora\r\n");
        b->close();
        // Carl had a record when b started, yet b's close seeds him again, because his record is
        // now empty in the store.
        QCOMPARE(other.store.read("Carl", RecordKey::Level), QStringLiteral("1"));
    }

    void closingClosesEveryLoadedWindow() {
        Harness h;
        frmLogin& w = h.start();
        QPointer<QWidget> hidden = new QWidget;
        hidden->setAttribute(Qt::WA_DeleteOnClose);
        h.services.registerWindow(hidden);
        // The teacher settings window is made when first needed, then kept.
        QCOMPARE(h.services.loadedCount(), 2);
        QVERIFY(w.teacherWindow());
        QCOMPARE(h.services.loadedCount(), 3);
        // qWait(0) lets pending events run before Exit is triggered.
        QTest::qWait(0);
        w.mnuExit->trigger();
        // Exit unloads every registered window. The extra widget is marked delete-on-close, so its
        // deletion comes later, which is why QTRY waits for the pointer to clear.
        QCOMPARE(h.services.loadedCount(), 0);
        QTRY_VERIFY(hidden.isNull());
        QVERIFY(!w.isVisible());
        QCOMPARE(h.store().readData(DataKey::TeacherMode), QStringLiteral("False"));
    }

    void aRosterThatCannotBeWrittenIsReportedAndTheListKept() {
        Harness h;
        frmLogin& w = h.start();
        QVERIFY(QFile::remove(h.rosterPath()));
        // A folder with the roster's name stands where the file was, so every write of the file
        // fails.
        QVERIFY(QDir(h.dir()).mkdir(RosterFile::FileName)); // a folder where the file was
        addName(w, QStringLiteral("Anna"));
        // The name stays in the list although the save failed, and exactly one message titled
        // Zorvane reports it.
        QCOMPARE(w.names(), QStringList{"Anna"});
        QCOMPARE(h.messages.size(), 1);
        QVERIFY(
            h.messages[0].text.startsWith(QStringLiteral("The list of names could not be saved.")));
        QCOMPARE(h.messages[0].title, QStringLiteral("Zorvane"));
    }

    void aDamagedStoreIsReportedAndNeverOverwritten() {
        Harness h;
        h.releaseStore();
        // The store file is filled with 2048 '#' bytes, which are not a database, so the restart
        // must report a damaged store.
        const QByteArray garbage(2048, '#');
        {
            QFile file(h.storePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(garbage);
        }
        frmLogin& w = h.restart();
        QCOMPARE(h.messages.size(), 1);
        QVERIFY(h.messages[0].text.startsWith(
            QStringLiteral("The pupils' statistics cannot be kept.")));
        addName(w, QStringLiteral("Anna"));
        QCOMPARE(w.names(), QStringList{"Anna"});
        QCOMPARE(h.messages.size(), 2);
        QVERIFY(h.messages[1].text.startsWith(
            QStringLiteral("The pupils' statistics could not be saved.")));
        // The first failure's reason, not only that the store is not open.
        QVERIFY2(h.messages[1].text.contains("file is not a database"),
                 qPrintable(h.messages[1].text));
        // The roster is still saved even though the store could not take Anna's record.
        QCOMPARE(h.readRoster(), QByteArray("Anna\r\n"));
        h.close();
        QFile file(h.storePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Closing must not rewrite or recreate the store: its bytes stay exactly the garbage
        // written above.
        QCOMPARE(file.readAll(), garbage);
    }

    // name.lst deleted while the program runs is never read as an empty
    // class: the list is the truth, and the file is written again from it.
    void aVanishedRosterIsWrittenAgainFromTheList() {
        Harness h;
        h.writeRoster("Anna\r\nBen\r\n");
        frmLogin& w = h.start();
        QVERIFY(QFile::remove(h.rosterPath()));
        addName(w, QStringLiteral("Cora"));
        QCOMPARE(w.names(), (QStringList{"Anna", "Ben", "Cora"}));
        // The file is written again in full from the window's list, not only with Cora.
        QCOMPARE(h.readRoster(), QByteArray("Anna\r\nBen\r\nCora\r\n"));
        QCOMPARE(h.messages.size(), 1);
        QVERIFY2(h.messages[0].text.contains(h.rosterPath()), qPrintable(h.messages[0].text));
        QVERIFY(h.messages[0].text.contains("written again from the list of names"));
        addName(w, QStringLiteral("Dan")); // told once
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.store().read("Anna", RecordKey::Level), QStringLiteral("1"));
    }

    // A roster that is no text keeps the names typed, and saying why it
    // was not written names the file and what is wrong with it.
    void aRosterThatIsNoTextSaysWhyNothingWasSaved() {
        Harness h;
        h.writeRoster(QByteArray("\x00\x01\x02", 3));
        frmLogin& w = h.start();
        // Messages from the start are cleared, so only the one from the failed save is counted.
        h.messages.clear();
        addName(w, QStringLiteral("Anna"));
        QCOMPARE(w.names(), QStringList{"Anna"});
        QCOMPARE(h.messages.size(), 1);
        QVERIFY2(h.messages[0].text.contains(h.rosterPath() + " is not a list of names."),
                 qPrintable(h.messages[0].text));
        // The file that is no text is left byte for byte, and nothing overwrites it.
        QCOMPARE(h.readRoster(), QByteArray("\x00\x01\x02", 3));
    }

    // A switch of the mode is written when it is made: a crash, a shutdown
    // or a logout that ends the program without its close keeps it.
    void theModeIsKeptWithoutAnOrderlyClose() {
        Harness h;
        frmLogin& w = h.start();
        w.mnuSwitchTeacher->trigger();
        // The next start, while this program never closed (killed, say).
        SecondCopy next(h);
        // The new copy reads the mode from the store, because the first window never closed and so
        // never wrote anything on close.
        QVERIFY(next.window->teacherModeOn());
        QVERIFY(h.messages.isEmpty());
    }
};

ZORVANE_TEST(tst_frmLogin)
#include "tst_frmlogin.moc"
