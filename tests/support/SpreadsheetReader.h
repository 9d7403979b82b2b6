#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>

// A workbook as a reader Zorvane did not write sees it: openpyxl (Debian's
// python3-openpyxl) reads each sheet; every cell comes back as text, a
// date as "2026-12-14 10:05", a number as Python prints it. Empty when it
// cannot be read, with `why` set.
namespace spreadsheet {

struct Sheet {
    QString title;
    QList<QStringList> rows;
};

inline QList<Sheet> readXlsx(const QString& path, QString* why = nullptr) {
    const QString script = QStringLiteral(R"(
import json, sys, datetime, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
def text(v):
    if v is None: return ""
    if isinstance(v, datetime.datetime): return v.strftime("%Y-%m-%d %H:%M")
    return str(v)
print(json.dumps([[ws.title, [[text(c) for c in row] for row in ws.iter_rows(values_only=True)]]
                  for ws in book.worksheets]))
)");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        if (why)
            *why = QString::fromUtf8(python.readAllStandardError()) + python.errorString();
        return {};
    }
    QList<Sheet> out;
    for (const QJsonValue& s : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        Sheet sheet;
        sheet.title = s.toArray().at(0).toString();
        for (const QJsonValue& r : s.toArray().at(1).toArray()) {
            QStringList cells;
            for (const QJsonValue& c : r.toArray())
                cells << c.toString();
            sheet.rows << cells;
        }
        out << sheet;
    }
    return out;
}

} // namespace spreadsheet
