#include "gui/ui/WindowServices.h"

#include "core/common/FileError.h"

#include "gui/ui/ReadAloud.h"
#include "gui/ui/WidgetLook.h"

#include "Version.h"

#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTemporaryFile>
#include <QTimer>
#include <QWidget>

WindowServices::WindowServices(QString programDirectory)
    : m_programDirectory(std::move(programDirectory)), m_readAloud(std::make_unique<ReadAloud>()) {}

WindowServices::~WindowServices() = default;

ProgramVersion WindowServices::version() {
    return {version::major, version::minor, version::revision};
}

bool WindowServices::startProgram(const QString& program, const QStringList& arguments) {
    if (m_programHandler)
        return m_programHandler(program, arguments);
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments);
}

namespace {

const QString printerKey = QStringLiteral("Printing/Printer");
const QString fileKey = QStringLiteral("Printing/File");

// Selects "Print to File (PDF)", the last entry of the Unix print dialog's
// list of printers, with the file's name.
void offerFile(QPrintDialog& dialog, const QString& file) {
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!printers || !name || printers->count() == 0)
        return;
    const int toFile = printers->count() - 1;
    // Qt's own words, in Qt's own translation.
    const char* const qtContext = "QPrintDialog";
    if (printers->itemText(toFile) != QCoreApplication::translate(qtContext, "Print to File (PDF)"))
        return;
    printers->setCurrentIndex(toFile);
    name->setText(QDir::toNativeSeparators(file));
}

} // namespace

void WindowServices::recallPrinter(QPrinter& printer) {
    if (m_lastPrinter.isEmpty() && m_lastFile.isEmpty() && !m_printerMemory.isEmpty()) {
        const QSettings kept(m_printerMemory, QSettings::IniFormat);
        m_lastPrinter = kept.value(printerKey).toString();
        m_lastFile = kept.value(fileKey).toString();
    }
    if (!m_lastFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_lastFile);
    } else if (!m_lastPrinter.isEmpty() && !QPrinterInfo::printerInfo(m_lastPrinter).isNull()) {
        printer.setPrinterName(m_lastPrinter);
    }
}

bool WindowServices::rememberPrinter(const QPrinter& printer, QString& why) {
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    m_lastFile = toFile ? printer.outputFileName() : QString();
    m_lastPrinter = toFile ? QString() : printer.printerName();
    if (m_printerMemory.isEmpty())
        return true;
    // Never written through a link: the file a link names is someone
    // else's.
    const QFileInfo memory(m_printerMemory);
    if (memory.isSymLink() || (memory.exists() && !memory.isFile())) {
        why = QCoreApplication::translate("WindowServices",
                                          "%1 is a link or not a regular file, so Zorvane does not "
                                          "write to it.")
                  .arg(QDir::toNativeSeparators(m_printerMemory));
        return false;
    }
    QDir().mkpath(memory.absolutePath());
    // Qt's own form of the file, made in a file of this call's, then put in
    // the memory's place whole and synced.
    QTemporaryFile form(memory.absolutePath() + QStringLiteral("/printing-XXXXXX.conf"));
    if (!form.open()) {
        why = form.errorString();
        return false;
    }
    form.close();
    {
        QSettings kept(form.fileName(), QSettings::IniFormat);
        kept.setValue(printerKey, m_lastPrinter);
        kept.setValue(fileKey, m_lastFile);
        kept.sync();
    }
    QFile written(form.fileName());
    if (!written.open(QIODevice::ReadOnly)) {
        why = written.errorString();
        return false;
    }
    return file_error::writeWhole(m_printerMemory, written.readAll(), &why);
}

bool WindowServices::choosePrinter(QPrinter& printer, QWidget* parent, const QString& title) {
    recallPrinter(printer);
    bool chosen = false;
    if (m_printerHandler) {
        chosen = m_printerHandler(printer, title);
    } else {
        // Qt's dialog turns the printer it is given to the system's print
        // queue, even one that prints to a file: the file chosen last is put
        // back in the dialog once it shows.
        const QString file =
            printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(title);
        if (!file.isEmpty())
            QTimer::singleShot(0, &dialog, [&dialog, file] { offerFile(dialog, file); });
        chosen = dialog.exec() == QDialog::Accepted;
    }
    QString why;
    if (chosen && !rememberPrinter(printer, why))
        reportFailure(parent,
                      QCoreApplication::translate("WindowServices",
                                                  "The printer chosen could not be kept for the "
                                                  "next time Zorvane starts."),
                      why);
    return chosen;
}

QString WindowServices::chooseSaveFile(QWidget* parent, const QString& title,
                                       const QString& suggested, const QString& filter) {
    if (m_saveFileHandler)
        return m_saveFileHandler(suggested);
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

QString WindowServices::chooseOpenFile(QWidget* parent, const QString& title,
                                       const QString& filter) {
    if (m_openFileHandler)
        return m_openFileHandler(title);
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

void WindowServices::message(QWidget* parent, const QString& text, const QString& title,
                             MessageButtons buttons) {
    const MessageRequest request{text, title.isEmpty() ? WindowServices::title() : title, buttons};
    if (m_messageHandler) {
        m_messageHandler(request);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, request.title, request.text,
                    buttons == MessageButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                        : QMessageBox::Ok,
                    parent);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

bool WindowServices::ask(QWidget* parent, const QString& text, const QString& title) {
    const MessageRequest request{text, title.isEmpty() ? WindowServices::title() : title,
                                 MessageButtons::OkCancel};
    if (m_questionHandler)
        return m_questionHandler(request);
    if (m_messageHandler) {
        m_messageHandler(request);
        return true;
    }
    QMessageBox box(QMessageBox::Question, request.title, request.text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

void WindowServices::reportFailure(QWidget* parent, const QString& what, const QString& detail) {
    message(parent, detail.isEmpty() ? what : what + QStringLiteral("\n\n") + detail);
}

void WindowServices::showModal(QDialog* dialog) {
    if (m_modalHandler) {
        QPointer<QDialog> shown(dialog);
        dialog->show();
        m_modalHandler(dialog);
        // As exec() does: a dialog hidden by then is done, and goes if it
        // was made to go when closed.
        if (shown && !shown->isVisible() && shown->testAttribute(Qt::WA_DeleteOnClose))
            delete shown;
        return;
    }
    QPointer<QWidget> owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    dialog->exec();
    // With no window manager nobody gives the window beneath the keyboard
    // back: it is taken, to the control that had it.
    if (owner)
        takeKeyboardBack(owner, owner->focusWidget() ? owner->focusWidget() : owner.data());
}

void WindowServices::openModal(QDialog* dialog) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    registerWindow(dialog);
    showModal(dialog);
}

void WindowServices::registerWindow(QWidget* window) {
    m_windows.append(QPointer<QWidget>(window));
    QObject::connect(window, &QObject::destroyed, &m_receiver, [this, window] { forget(window); });
}

void WindowServices::forget(QWidget* window) {
    m_windows.removeIf([window](const QPointer<QWidget>& w) { return w.isNull() || w == window; });
}

QList<QWidget*> WindowServices::loadedWindows() const {
    QList<QWidget*> out;
    for (const QPointer<QWidget>& w : m_windows) {
        if (w)
            out.append(w);
    }
    return out;
}

int WindowServices::loadedCount() const {
    return static_cast<int>(loadedWindows().size());
}

void WindowServices::unloadForms() {
    m_windows.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
    qsizetype n = m_windows.size();
    while (n > 0) {
        QPointer<QWidget> window = m_windows.value(n - 1);
        if (window && window->close())
            forget(window);
        else if (!window)
            m_windows.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
        if (m_windows.size() == n)
            return;
        n = std::min(n - 1, m_windows.size());
    }
}
