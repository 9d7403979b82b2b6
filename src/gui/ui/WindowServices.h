#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QDialog;
class QPrinter;
class QWidget;
class ReadAloud;

enum class MessageButtons { Ok, OkCancel };

struct MessageRequest {
    QString text;
    QString title;
    MessageButtons buttons = MessageButtons::Ok;
};

struct ProgramVersion {
    int major;
    int minor;
    int revision;
};

// What every window relies on: message boxes, modal showing, the loaded
// windows in order of loading, and the program's facts. Tests replace the
// message boxes and questions, the modal loop, the printer and file dialogs
// and the starting of a program through the handlers below.
class WindowServices {
public:
    explicit WindowServices(QString programDirectory = {});
    ~WindowServices();

    // Reading the drill aloud, for every window.
    ReadAloud& readAloud() { return *m_readAloud; }

    static QString title() { return QStringLiteral("Zorvane"); }
    static ProgramVersion version();
    QString programDirectory() const { return m_programDirectory; }

    // Shows a message and waits until it is closed. Without a title it shows
    // the program's title.
    void message(QWidget* parent, const QString& text, const QString& title = {},
                 MessageButtons buttons = MessageButtons::Ok);

    // Asks a question with OK and Cancel; true for OK. Where tests handle
    // the messages but set no question handler, the question is recorded as
    // a message and answered OK.
    bool ask(QWidget* parent, const QString& text, const QString& title = {});

    // Tells the user that something could not be saved or read.
    void reportFailure(QWidget* parent, const QString& what, const QString& detail);

    // Shows the dialog modally and returns when it has been closed or hidden.
    void showModal(QDialog* dialog);
    // Opens a window the program's way: loaded until it closes, gone once
    // closed, shown modally.
    void openModal(QDialog* dialog);

    // Starts an outside program as a process of its own, without waiting for
    // it; false when it could not be started.
    bool startProgram(const QString& program, const QStringList& arguments = {});

    // Asks where to print (the standard print dialog, captioned `title`,
    // with the system's printers and a PDF file) and sets up the printer;
    // false when the user cancelled.
    // It offers the printer, or the PDF file, chosen last: for the rest of
    // the session, and after a restart when a file keeps it.
    bool choosePrinter(QPrinter& printer, QWidget* parent, const QString& title);
    // The user's file that keeps the printer chosen last; empty (tests, by
    // default): kept for the session only.
    void setPrinterMemory(const QString& file) { m_printerMemory = file; }

    // Asks for the name of a file to write, offering `suggested`; empty when
    // the user cancelled.
    QString chooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                           const QString& filter);

    // Asks for a file to read; empty when the user cancelled.
    QString chooseOpenFile(QWidget* parent, const QString& title, const QString& filter);

    using MessageHandler = std::function<void(const MessageRequest&)>;
    using OpenFileHandler = std::function<QString(const QString& title)>;
    void setOpenFileHandler(OpenFileHandler handler) { m_openFileHandler = std::move(handler); }
    using SaveFileHandler = std::function<QString(const QString& suggested)>;
    using PrinterHandler = std::function<bool(QPrinter&, const QString& title)>;
    using ProgramHandler = std::function<bool(const QString&, const QStringList&)>;
    using ModalHandler = std::function<void(QDialog*)>;
    using QuestionHandler = std::function<bool(const MessageRequest&)>;
    void setQuestionHandler(QuestionHandler handler) { m_questionHandler = std::move(handler); }
    void setMessageHandler(MessageHandler handler) { m_messageHandler = std::move(handler); }
    // The handler gets the dialog shown but not in a modal loop; it drives it
    // and closes it.
    void setModalHandler(ModalHandler handler) { m_modalHandler = std::move(handler); }
    void setProgramHandler(ProgramHandler handler) { m_programHandler = std::move(handler); }
    void setPrinterHandler(PrinterHandler handler) { m_printerHandler = std::move(handler); }
    void setSaveFileHandler(SaveFileHandler handler) { m_saveFileHandler = std::move(handler); }

    // A window counts as loaded from its registration until it is closed or
    // destroyed.
    void registerWindow(QWidget* window);
    QList<QWidget*> loadedWindows() const;
    int loadedCount() const;

    // Closes the loaded windows from the most recently loaded back to the
    // first; stops when a window stays open.
    void unloadForms();

private:
    void forget(QWidget* window);
    void recallPrinter(QPrinter& printer);
    // False, with the reason, when the choice could not be kept for the next
    // start; it holds for this one all the same.
    bool rememberPrinter(const QPrinter& printer, QString& why);

    QString m_programDirectory;
    // Receives the windows' destroyed signals; goes with the services.
    QObject m_receiver;
    QList<QPointer<QWidget>> m_windows;
    MessageHandler m_messageHandler;
    QuestionHandler m_questionHandler;
    ModalHandler m_modalHandler;
    ProgramHandler m_programHandler;
    PrinterHandler m_printerHandler;
    SaveFileHandler m_saveFileHandler;
    OpenFileHandler m_openFileHandler;
    QString m_printerMemory;
    QString m_lastPrinter; // a printer's name
    QString m_lastFile;    // or a PDF file
    std::unique_ptr<ReadAloud> m_readAloud;
};
