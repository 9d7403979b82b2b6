#pragma once

#include "core/report/ReportLayout.h"

#include <QString>

#include <functional>

class QPrinter;
class QWidget;
class WindowServices;

// Draws report documents on a printer: each document its own print job,
// items at character columns as wide as the font's average character, a
// new page when one is full. To a PDF file, the first document goes to the
// file chosen and the next ones beside it with "-2", "-3" before ".pdf".
// Those that are there already are replaced only when the user says so
// (a report printed again), and never through a link. Each file is written
// beside its place and put there only once it is whole, so that a full
// disk never leaves an empty or short file.
class ReportPrinter {
public:
    explicit ReportPrinter(QPrinter& printer) : m_printer(printer) {}

    // Asked with the extra files that are there already; true replaces them.
    using ReplaceQuestion = std::function<bool(const QStringList& existing)>;

    // Asks the user, over `parent`, whether the files there may be replaced.
    static ReplaceQuestion askUser(WindowServices& services, QWidget* parent);

    // False, with lastError() saying what failed, when a document could not
    // be printed; the documents before it have been. False with an empty
    // lastError() when the user chose not to replace the files there.
    bool print(const QList<PrintDocument>& documents, const ReplaceQuestion& replace = {});
    QString lastError() const { return m_lastError; }
    // The files written, for output to PDF.
    QStringList files() const { return m_files; }
    // What to tell the user when a print made more than one file: the
    // files, one a line; empty otherwise.
    QString filesWrittenMessage() const;

    // The name of the n-th document's file (n from 1) when printing to `chosen`.
    static QString documentFile(const QString& chosen, int n);

private:
    bool printDocument(const PrintDocument& document);
    // Writes the document, whole and synced to the disk, to `part` beside
    // `file`; on failure nothing is left of it and the error names `file`
    // and the system's reason.
    bool printToPart(const PrintDocument& document, const QString& file, const QString& part);
    static QString cannotPrint(const QString& file, const QString& reason);

    QPrinter& m_printer;
    QString m_lastError;
    QStringList m_files;
    double m_points = 0; // the font size, held from one document to the next
};
