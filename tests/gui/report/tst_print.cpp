/*
 * Exercises the print dialog frmPrint and ReportPrinter's file naming, from opening the dialog
 * through choosing pupils to writing PDF reports. Each test builds a Harness, which supplies the
 * context and store the dialog reads. Its service handlers answer the print and question dialogs
 * in place of a person, and its messages list records what the teacher would be told. The file
 * tests check three things: extra files ("-2", "-3") replace existing files only when the teacher
 * agrees, a failed write leaves neither the report nor its ".part" file, and the teacher is told
 * which file failed and why.
 */
#include "FileSizeLimit.h"
#include "Harness.h"
#include "TestHelpers.h"
#include "TestMain.h"
#include "core/store/StudentRecord.h"
#include "gui/report/ReportPrinter.h"
#include "gui/report/frmPrint.h"
#include "gui/teacher/frmTeacherMode.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <cstring>
#include <unistd.h>

namespace {

// Presses and releases the left button at the widget's center; the tests use it on the radio
// options, while list rows go through clickRow.
void pressOn(QWidget* w) {
    QTest::mousePress(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton);
}

// List items take mouse events through the viewport, so the click lands at the center of the row's
// rectangle there. mods lets Ctrl or Shift extend the selection, as ExtendedSelection allows.
void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers mods = {}) {
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, rect.center());
}

// Gives one flag per row in row order, so a whole selection compares in a single QCOMPARE, e.g.
// {false, true, false} when only the second row is chosen.
QList<bool> selection(const QListWidget* list) {
    QList<bool> out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->isSelected();
    return out;
}

// Already in display order; used by the tests that build frmPrint directly rather than from the
// teacher window.
const QStringList roster{"Anna", "Ben", "Carl"};

// The teacher chooses to print to that PDF file.
void printToFile(Harness& h, const QString& file) {
    // The file is captured by value so the handler stays valid after this function returns.
    // Returning true is the accepted outcome, the opposite of cancelPrintsNothing's false.
    h.services.setPrinterHandler([file](QPrinter& printer, const QString&) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    });
}

} // namespace

class tst_Print : public QObject {
    Q_OBJECT

private slots:
    // The roster is written out of order with CRLF endings and a lower-case name. "ben" at row 1
    // shows the list is sorted without regard to case, since a case-sensitive sort would put it
    // last.
    void openedFromTheTeacherWindowInItsFirstState() {
        Harness h;
        h.writeRoster("Carl\r\nAnna\r\nben\r\n");
        frmLogin& w = h.start();
        QList<QList<bool>> seen;
        // Runs for each modal dialog shown. The checks inside run on both openings, so every
        // opening must begin in the same state.
        h.onModal = [&](QDialog* d) {
            auto* p = qobject_cast<frmPrint*>(d);
            QVERIFY(p);
            QCOMPARE(p->windowTitle(), QStringLiteral("Print"));
            QCOMPARE(p->lstPrint->count(), 3);
            QCOMPARE(p->lstPrint->item(1)->text(), QStringLiteral("ben"));
            QCOMPARE(p->lstPrint->selectionMode(), QAbstractItemView::ExtendedSelection);
            seen << selection(p->lstPrint);
            QVERIFY(p->optPrintAll->isChecked() && !p->optIndividual->isChecked());
            QVERIFY(!p->chkGraph->isChecked() && p->chkGraph->text().isEmpty());
            QCOMPARE(p->Label3->text(), QStringLiteral("Print Graph of"));
            QCOMPARE(p->cmdOK->text(), QStringLiteral("&OK"));
            QCOMPARE(p->cmdCancel->text(), QStringLiteral("&Cancel"));
            QVERIFY(p->cmdOK->isDefault());
            // Left otherwise, then cancelled with Esc.
            p->chkGraph->setChecked(true);
            pressOn(p->optIndividual);
            QTest::keyClick(p, Qt::Key_Escape);
            QVERIFY(!p->isVisible());
        };
        frmTeacherMode* t = w.teacherWindow();
        QTest::mouseClick(t->cmdPrint, Qt::LeftButton);
        QTest::mouseClick(t->cmdPrint, Qt::LeftButton);
        QCOMPARE(h.modalsShown, (QStringList{"frmPrint", "frmPrint"}));
        // One selection is recorded per opening, and both have every row selected.
        QCOMPARE(seen, (QList<QList<bool>>{{true, true, true}, {true, true, true}}));
    }

    // Clicking a row switches to optIndividual. Pressing optPrintAll selects every row. Selecting
    // all rows by hand still counts as individual, and pressing optIndividual clears the
    // selection.
    void choosingPupils() {
        Harness h;
        frmPrint p(h.context(), roster, nullptr);
        p.show();
        // visualItemRect needs laid-out geometry, so the rows are clicked only after the window is
        // on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&p));

        clickRow(p.lstPrint, 1);
        QCOMPARE(selection(p.lstPrint), (QList<bool>{false, true, false}));
        QVERIFY(p.optIndividual->isChecked());
        clickRow(p.lstPrint, 2, Qt::ControlModifier);
        QCOMPARE(selection(p.lstPrint), (QList<bool>{false, true, true}));

        pressOn(p.optPrintAll);
        QCOMPARE(selection(p.lstPrint), (QList<bool>{true, true, true}));
        QVERIFY(p.optPrintAll->isChecked());
        clickRow(p.lstPrint, 0);
        clickRow(p.lstPrint, 2, Qt::ShiftModifier);
        QCOMPARE(selection(p.lstPrint), (QList<bool>{true, true, true}));
        QVERIFY(p.optIndividual->isChecked());

        pressOn(p.optIndividual);
        QCOMPARE(selection(p.lstPrint), (QList<bool>{false, false, false}));

        // From the keyboard an option changes alone.
        p.optPrintAll->setFocus();
        QTest::keyClick(p.optPrintAll, Qt::Key_Space);
        QVERIFY(p.optPrintAll->isChecked());
        QCOMPARE(selection(p.lstPrint), (QList<bool>{false, false, false}));
    }

    // Every pupil gets the same stored figures, so any difference between the report rows comes
    // from the dialog's choice, not the data.
    void printIndividualWithNoRowGivesNaLinesOnly() {
        Harness h;
        for (const QString& name : roster)
            QVERIFY(h.store().save(name, {{RecordKey::Level, "3"},
                                          {RecordKey::TotalCorrect, "29"},
                                          {RecordKey::TotalAttempted, "50"},
                                          {RecordKey::TotalTime, "200"},
                                          {RecordKey::LastCorrect, "7"},
                                          {RecordKey::LastAttempted, "10"},
                                          {RecordKey::LastTime, "35"}}));
        frmPrint p(h.context(), roster, nullptr);
        // Individual printing with no row selected, and the graph asked for.
        pressOn(p.optIndividual);
        p.chkGraph->setChecked(true);
        const QStringList lines = report::render(p.documents()->first());
        for (int row = 0; row < 3; ++row)
            QVERIFY2(lines[3 + row].endsWith("NA"), qPrintable(lines[3 + row]));
        // The graph section still holds a bar line for Anna, indented four spaces and padded to a
        // fixed column before the stars.
        QVERIFY(lines.contains("    Anna" + QString(16, ' ') + QString(57, '*')));
        QCOMPARE(p.lstPrint->currentRow(), 2); // the list followed the printing
    }

    void cancelPrintsNothing() {
        Harness h;
        int asked = 0;
        QString caption;
        // Returning false is the print dialog's cancel. The title passed in becomes the dialog
        // caption checked below.
        h.services.setPrinterHandler([&](QPrinter&, const QString& title) {
            caption = title;
            ++asked;
            return false; // Cancel in the print dialog
        });
        frmPrint p(h.context(), roster, nullptr);
        p.show();
        QTest::mouseClick(p.cmdOK, Qt::LeftButton);
        QCOMPARE(asked, 1);
        QCOMPARE(caption, QStringLiteral("Print Report"));
        // After a cancelled print the dialog stays open, and only cmdCancel closes it.
        QVERIFY(p.isVisible()); // the teacher may choose again
        QTest::mouseClick(p.cmdCancel, Qt::LeftButton);
        QVERIFY(!p.isVisible());
        QCOMPARE(asked, 1);
        QVERIFY(h.messages.isEmpty());
    }

    // A long report's extra files ("-2", "-3") replace files that are there
    // only when the teacher says so, never through a link, and the teacher
    // is told where everything went.
    void theExtraFilesReplaceNothingUnasked_data() {
        // An empty value leaves report-2.pdf absent, "file" puts a plain file there, and "link"
        // makes it a symbolic link to someone-elses.txt.
        QTest::addColumn<QString>("there"); // what stands at report-2.pdf
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("said");
        // With a file already there, a "no" answer prints nothing and says nothing. A link is
        // refused without asking.
        QTest::newRow("nothing") << "" << true << "Printed to 2 files";
        QTest::newRow("a file, replaced") << "file" << true << "Printed to 2 files";
        QTest::newRow("a file, kept") << "file" << false << "";
        QTest::newRow("a link") << "link" << true << "is a link or not a regular file";
    }
    void theExtraFilesReplaceNothingUnasked() {
        QFETCH(QString, there);
        QFETCH(bool, answer);
        QFETCH(QString, said);
        Harness h;
        QStringList names;
        // Sixteen pupils with the graph checked produce a second document, which is the one
        // written to report-2.pdf. The two-digit padding keeps the names in numeric order.
        for (int i = 0; i < 16; ++i)
            names << QStringLiteral("Pupil %1").arg(i, 2, 10, QLatin1Char('0'));
        const QString chosen = h.dir() + "/report.pdf";
        const QString extra = h.dir() + "/report-2.pdf";
        const QString other = h.dir() + "/someone-elses.txt";
        {
            // In the link case the content goes into the link's target, so the test can later
            // prove that target was not overwritten through the link.
            QFile file(there == "link" ? other : extra);
            if (!there.isEmpty() && file.open(QIODevice::WriteOnly))
                file.write("not ours");
        }
        if (there == "link")
            QVERIFY(QFile::link(other, extra));
        printToFile(h, chosen);
        QStringList asked;
        h.services.setQuestionHandler([&](const MessageRequest& m) {
            asked << m.text;
            return answer;
        });
        frmPrint p(h.context(), names, nullptr);
        p.show();
        p.chkGraph->setChecked(true);
        QTest::mouseClick(p.cmdOK, Qt::LeftButton);
        // Only a plain file prompts a question. A missing file needs none, and a link is refused
        // outright.
        QCOMPARE(asked.size(), there == "file" ? 1 : 0);
        if (there == "file")
            QVERIFY2(asked[0].contains(extra), qPrintable(asked[0]));
        QCOMPARE(h.messages.isEmpty(), said.isEmpty());
        if (!said.isEmpty())
            QVERIFY2(h.messages[0].text.contains(said), qPrintable(h.messages[0].text));
        // Success is read from the expected message: only the "Printed" rows must leave report.pdf
        // behind and close the dialog.
        const bool printed = said.startsWith("Printed");
        QCOMPARE(QFile::exists(chosen), printed);
        QCOMPARE(!p.isVisible(), printed);
        if (printed) {
            QCOMPARE(h.messages[0].text,
                     QStringLiteral("Printed to 2 files:\n\n%1\n%2").arg(chosen, extra));
            QVERIFY(pdfPages(extra) >= 1); // the charts, not what stood there
        } else {
            // When nothing is printed, whatever stood at the extra name, or behind the link, must
            // keep its bytes.
            QFile left(there == "link" ? other : extra);
            QVERIFY(left.open(QIODevice::ReadOnly));
            QCOMPARE(left.readAll(), QByteArray("not ours"));
        }
    }

    // A print that cannot be written whole (here the file size limit a full
    // disk behaves like) says so and leaves no file behind.
    void aPrintThatCannotBeWrittenWholeLeavesNoFile() {
        Harness h;
        const QString chosen = h.dir() + "/report.pdf";
        printToFile(h, chosen);
        frmPrint p(h.context(), roster, nullptr);
        p.show();
        {
            // The limit object lives only in this block, so only the click runs under it. set()
            // must succeed or the test means nothing.
            const FileSizeLimit full(200);
            QVERIFY(full.set());
            QTest::mouseClick(p.cmdOK, Qt::LeftButton);
        }
        QVERIFY(p.isVisible());
        QCOMPARE(h.messages.size(), 1);
        QVERIFY2(h.messages[0].text.startsWith("The report could not be printed.") &&
                     h.messages[0].text.contains(chosen),
                 qPrintable(h.messages[0].text));
        QVERIFY(!QFile::exists(chosen));
        // Reports are written to a ".part" file first, and a failure must remove that too.
        QVERIFY(!QFile::exists(chosen + ".part"));
    }

    // Three files, the last of which cannot be written: none of the old
    // files is replaced, none of the new ones is left, and the teacher is
    // told which file failed.
    void aPrintOfSeveralFilesReplacesNoneUntilAllAreWhole() {
        Harness h;
        QStringList names;
        // Thirty-one pupils with the graph produce three documents: report.pdf, report-2.pdf and
        // report-3.pdf.
        for (int i = 0; i < 31; ++i)
            names << QStringLiteral("Pupil %1").arg(i, 2, 10, QLatin1Char('0'));
        const QString chosen = h.dir() + "/report.pdf";
        for (const QString& file : {chosen, h.dir() + "/report-2.pdf", h.dir() + "/report-3.pdf"}) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the old one");
        }
        // Where the third document is written first stands a folder.
        QVERIFY(QDir(h.dir()).mkdir("report-3.pdf.part"));
        printToFile(h, chosen);
        // Every replacement is agreed to, so the old files survive only because the third document
        // failed.
        h.services.setQuestionHandler([](const MessageRequest&) { return true; });
        frmPrint p(h.context(), names, nullptr);
        p.show();
        p.chkGraph->setChecked(true);
        QTest::mouseClick(p.cmdOK, Qt::LeftButton);
        QCOMPARE(h.messages.size(), 1);
        QVERIFY2(h.messages[0].text.contains("report-3.pdf"), qPrintable(h.messages[0].text));
        for (const QString& file : {chosen, h.dir() + "/report-2.pdf", h.dir() + "/report-3.pdf"}) {
            QFile left(file);
            QVERIFY(left.open(QIODevice::ReadOnly));
            QCOMPARE(left.readAll(), QByteArray("the old one"));
        }
        // QDir::Files leaves out the blocking folder, so only leftover ".part" files of the
        // written documents would count.
        QCOMPARE(QDir(h.dir()).entryList({"*.pdf.part"}, QDir::Files), QStringList());
    }

    // A full disk is named as the system names it, not as a file that could
    // not be written whole.
    void aFullDiskIsSaidAsSuch() {
        Harness h;
        const QString disk = h.dir() + "/disk";
        QVERIFY(QDir().mkpath(disk));
        // Mounting a 64 KiB tmpfs needs root and a working mount; otherwise the test is skipped
        // rather than failed.
        if (geteuid() != 0 ||
            QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", disk}) != 0)
            QSKIP("cannot mount a small file system here");
        // The guard runs even when a check fails, so the mount is always lazily unmounted.
        const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {"-l", disk}); });
        {
            QFile filler(disk + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(1024, 'x');
            // Writes 1 KiB blocks until a write or flush falls short, leaving the small file
            // system with no room for the report.
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        const QString chosen = disk + "/report.pdf";
        printToFile(h, chosen);
        frmPrint p(h.context(), roster, nullptr);
        p.show();
        QTest::mouseClick(p.cmdOK, Qt::LeftButton);
        QCOMPARE(h.messages.size(), 1);
        const QString said = h.messages[0].text;
        // The message must carry the system's own text for ENOSPC, in the local 8-bit encoding
        // strerror uses.
        QVERIFY2(said.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(said));
        QVERIFY(!QFile::exists(chosen));
    }

    void aFileThatCannotBeWrittenIsSaid() {
        Harness h;
        // The folder chain does not exist, so opening the output fails before any page is written.
        printToFile(h, h.dir() + "/no/such/folder/report.pdf");
        frmPrint p(h.context(), roster, nullptr);
        p.show();
        QTest::mouseClick(p.cmdOK, Qt::LeftButton);
        QVERIFY(p.isVisible());
        QCOMPARE(h.messages.size(), 1);
        QVERIFY(h.messages[0].text.startsWith("The report could not be printed."));
        QVERIFY(h.messages[0].text.contains("report.pdf"));
    }

    // Number 1 keeps the chosen path. Higher numbers insert "-n" before the extension, which
    // becomes lower-case ".pdf", and a path without an extension gets ".pdf" added.
    void documentFiles() {
        QCOMPARE(ReportPrinter::documentFile("/tmp/r.pdf", 1), QStringLiteral("/tmp/r.pdf"));
        QCOMPARE(ReportPrinter::documentFile("/tmp/r.pdf", 2), QStringLiteral("/tmp/r-2.pdf"));
        QCOMPARE(ReportPrinter::documentFile("/tmp/r.PDF", 3), QStringLiteral("/tmp/r-3.pdf"));
        QCOMPARE(ReportPrinter::documentFile("/tmp/r", 2), QStringLiteral("/tmp/r-2.pdf"));
    }
};

ZORVANE_TEST(tst_Print)
#include "tst_print.moc"
