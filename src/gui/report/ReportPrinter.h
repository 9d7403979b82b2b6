#pragma once

#include "core/report/ReportLayout.h"

#include <QString>

class QPrinter;

// Draws report documents on a printer: each document its own print job,
// items at character columns as wide as the font's average character, a
// new page when one is full. To a PDF file, the first document goes to the
// file chosen and the next ones beside it with "-2", "-3" before ".pdf":
// they belong to the chosen file, and are written over with it, so that a
// report printed again never leaves the last one's charts beside it.
class ReportPrinter {
public:
    explicit ReportPrinter(QPrinter& printer) : m_printer(printer) {}

    // False, with lastError() saying what failed, when a document could not
    // be printed; the documents before it have been.
    bool print(const QList<PrintDocument>& documents);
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

    QPrinter& m_printer;
    QString m_lastError;
    QStringList m_files;
    double m_points = 0; // the font size, held from one document to the next
};
