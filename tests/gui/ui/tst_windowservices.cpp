/*
 * Tests WindowServices. It covers message requests sent to a replaceable handler with the program
 * title as the default, closing registered windows newest first until one refuses, a replaceable
 * modal handler, and remembering the printer or PDF file chosen last in a settings file without
 * ever writing through a symbolic link. Window is a test widget that logs its name whenever it is
 * asked to close, deletes itself when the close is accepted and can refuse to close. Handlers set
 * on the services receive the requests so that most tests need no user input, while
 * thePdfFileChosenLastIsOfferedBesideAQueue drives the real print dialog with timers.
 */
#include "TestMain.h"
#include "gui/ui/WindowServices.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

class Window : public QWidget {
public:
    Window(QStringList& log, QString name, bool refuse = false)
        : m_log(log), m_name(std::move(name)), m_refuse(refuse) {
        // An accepted close deletes the widget; the tests below expect that to drop it from
        // loadedCount.
        setAttribute(Qt::WA_DeleteOnClose);
    }

protected:
    // Every close request is logged, accepted or refused, so the log shows which windows were
    // asked.
    void closeEvent(QCloseEvent* event) override {
        m_log << m_name;
        if (m_refuse)
            event->ignore();
    }

private:
    // A reference to the test's log, which must outlive the window.
    QStringList& m_log;
    QString m_name;
    bool m_refuse;
};

} // namespace

class tst_WindowServices : public QObject {
    Q_OBJECT

private slots:
    void messageWithoutTitleShowsTheProgramTitle() {
        WindowServices services;
        QList<MessageRequest> seen;
        services.setMessageHandler([&](const MessageRequest& r) { seen << r; });
        services.message(nullptr, QStringLiteral("Hello"));
        services.message(nullptr, QStringLiteral("Sure?"), QStringLiteral("Ask"),
                         MessageButtons::OkCancel);
        QCOMPARE(seen.size(), 2);
        // A message with no title gets the program's title and, with no buttons given, an OK
        // button.
        QCOMPARE(seen[0].title, QStringLiteral("Zorvane"));
        QCOMPARE(seen[0].text, QStringLiteral("Hello"));
        QCOMPARE(seen[0].buttons, MessageButtons::Ok);
        QCOMPARE(seen[1].title, QStringLiteral("Ask"));
        QCOMPARE(seen[1].buttons, MessageButtons::OkCancel);
    }

    void unloadFormsClosesTheMostRecentFirst() {
        WindowServices services;
        QStringList log;
        for (const char* name : {"first", "second", "third"}) {
            auto* w = new Window(log, QString::fromLatin1(name));
            services.registerWindow(w);
            if (QByteArray(name) != "second")
                w->show(); // a hidden window is loaded all the same
        }
        QCOMPARE(services.loadedCount(), 3);
        services.unloadForms();
        // Windows close in the reverse of their registration order, hidden ones included.
        QCOMPARE(log, (QStringList{"third", "second", "first"}));
        QCOMPARE(services.loadedCount(), 0);
    }

    void unloadFormsStopsAtAWindowThatStaysOpen() {
        WindowServices services;
        QStringList log;
        auto* first = new Window(log, QStringLiteral("first"));
        auto* stubborn = new Window(log, QStringLiteral("stubborn"), true);
        auto* last = new Window(log, QStringLiteral("last"));
        for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(stubborn),
                           static_cast<QWidget*>(last)}) {
            services.registerWindow(w);
            w->show();
        }
        services.unloadForms();
        // Closing stops at the window that refuses, so "first" is never asked.
        QCOMPARE(log, (QStringList{"last", "stubborn"}));
        QCOMPARE(services.loadedCount(), 2);
        delete stubborn;
        delete first;
        // Deleting the two remaining windows directly also empties the count, so loadedCount
        // follows destruction, not only unloadForms.
        QCOMPARE(services.loadedCount(), 0);
    }

    void modalHandlerDrivesTheDialogWithoutBlocking() {
        WindowServices services;
        bool handled = false;
        services.setModalHandler([&](QDialog* d) {
            handled = d->isVisible();
            d->accept();
        });
        QDialog dialog;
        // showModal returns after the handler, which accepts at once, so nothing blocks.
        services.showModal(&dialog);
        QVERIFY(handled);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // The printer, or the PDF file, chosen last is offered again: for the
    // rest of the session, and by a new start from the user's file.
    void thePrinterChosenLastIsOfferedAgain() {
        QTemporaryDir dir;
        const QString memory = dir.filePath("printing.conf");
        const QString pdf = dir.filePath("class/report.pdf");
        QStringList offered;
        const auto choose = [&](WindowServices& services, bool pick) {
            // Logs the output file the printer offers; on a pick it sets a PDF file and returns
            // true as the choice.
            services.setPrinterHandler([&, pick](QPrinter& printer, const QString&) {
                offered << printer.outputFileName(); // empty: nothing offered
                if (pick) {
                    printer.setOutputFormat(QPrinter::PdfFormat);
                    printer.setOutputFileName(pdf);
                }
                return pick;
            });
            // A new QPrinter on each call, so any file offered can only come from what the
            // services remember.
            QPrinter printer;
            services.choosePrinter(printer, nullptr, "Print Report");
        };
        {
            WindowServices first;
            first.setPrinterMemory(memory);
            choose(first, true);
            choose(first, false); // cancelled: nothing changes
            choose(first, false);
        }
        WindowServices next;
        next.setPrinterMemory(memory);
        choose(next, false);
        WindowServices forgetful; // no file: nothing kept between starts
        choose(forgetful, false);
        // The first call offers nothing, the pick stores pdf, both cancels still see pdf, a new
        // start with the same file sees pdf, and services without a file see nothing.
        QCOMPARE(offered, (QStringList{"", pdf, pdf, pdf, ""}));
    }

    // Beside a print queue, the real print dialog offers the PDF file chosen
    // last again, in the same run and after a new start, and the print
    // goes to that file, not to the queue.
    void thePdfFileChosenLastIsOfferedBesideAQueue() {
        if (QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("no print queue: scripts/test starts one (scripts/test-printer)");
        QTemporaryDir dir;
        const QString memory = dir.filePath("printing.conf");
        const QString pdf = dir.filePath("fc2.pdf");
        QStringList shown;
        // The teacher picks the PDF file the first time, and only looks and
        // presses Print after that.
        const auto print = [&](WindowServices& services, bool pickFile) {
            // Looked at once the dialog is up and has settled.
            QTimer::singleShot(0, [&, pickFile] {
                // Nested zero timers: the outer one fires once the dialog's event loop runs, and
                // the inner one a turn later, after the dialog has filled its controls.
                QTimer::singleShot(0, [&, pickFile] {
                    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
                    // If the dialog or its named controls are missing, the failure is logged and
                    // the dialog is rejected, so the test does not hang.
                    auto* printers = dialog ? dialog->findChild<QComboBox*>("printers") : nullptr;
                    auto* file = dialog ? dialog->findChild<QLineEdit*>("filename") : nullptr;
                    if (!printers || !file) {
                        shown << "no print dialog";
                        if (dialog)
                            dialog->reject();
                        return;
                    }
                    if (pickFile) {
                        // The last printer entry is expected to be the file output, per the text
                        // compared below.
                        printers->setCurrentIndex(printers->count() - 1);
                        file->setText(pdf);
                    }
                    shown << printers->currentText() + " | " + file->text();
                    dialog->accept();
                });
            });
            QPrinter printer;
            const bool chosen = services.choosePrinter(printer, nullptr, "Print Fact Chart");
            // Gives the file name when a PDF was chosen, and the queue's name otherwise.
            return chosen && printer.outputFormat() == QPrinter::PdfFormat
                       ? printer.outputFileName()
                       : printer.printerName();
        };
        {
            WindowServices first;
            first.setPrinterMemory(memory);
            QCOMPARE(print(first, true), pdf);
            QCOMPARE(print(first, false), pdf);
        }
        WindowServices next;
        next.setPrinterMemory(memory);
        QCOMPARE(print(next, false), pdf);
        const QString offered = "Print to File (PDF) | " + pdf;
        // All three dialogs, the first one after the file is picked, show the file output with the
        // remembered file.
        QCOMPARE(shown, (QStringList{offered, offered, offered}));
    }

    // The printer's file is never written through a link: the file a link
    // names stays as it was, and the teacher hears why the choice is not
    // kept.
    void thePrinterIsNeverRememberedThroughALink() {
        QTemporaryDir dir;
        const QString memory = dir.filePath("printing.conf");
        const QString target = dir.filePath("shared.conf");
        {
            QFile shared(target);
            QVERIFY(shared.open(QIODevice::WriteOnly));
            // Known contents, so any write through the link shows up in the comparison below.
            shared.write("[Printing]\nPrinter=Office\n");
        }
        QVERIFY(QFile::link(target, memory));
        WindowServices services;
        services.setPrinterMemory(memory);
        QStringList said;
        services.setMessageHandler([&](const MessageRequest& m) { said << m.text; });
        services.setPrinterHandler([&](QPrinter& printer, const QString&) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath("report.pdf"));
            return true;
        });
        QPrinter printer;
        QVERIFY(services.choosePrinter(printer, nullptr, "Print Report"));
        QFile shared(target);
        QVERIFY(shared.open(QIODevice::ReadOnly));
        QCOMPARE(shared.readAll(), QByteArray("[Printing]\nPrinter=Office\n"));
        // The memory path must still be a link, not replaced by a regular file.
        QVERIFY(QFileInfo(memory).isSymLink());
        QCOMPARE(said.size(), 1);
        // Exactly one message, which says the file is a link.
        QVERIFY2(said[0].contains("is a link"), qPrintable(said[0]));
    }
};

ZORVANE_TEST(tst_WindowServices)
#include "tst_windowservices.moc"
