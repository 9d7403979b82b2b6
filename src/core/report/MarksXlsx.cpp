// The marks as an .xlsx workbook, through libxlsxwriter.
#include "core/report/Marks.h"

#include "core/common/FileError.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <memory>

namespace {

struct Formats {
    lxw_format* heading = nullptr;
    lxw_format* date = nullptr;
    lxw_format* figure = nullptr;
};

void writeSheet(lxw_workbook* book, const QString& title, const QStringList& columns,
                const QList<QVariantList>& rows, const Formats& f) {
    // A title a spreadsheet refuses (too long, a character it keeps for
    // itself) gives way to the sheet's default name.
    const QByteArray name = title.toUtf8();
    lxw_worksheet* sheet = workbook_validate_sheet_name(book, name.constData()) == LXW_NO_ERROR
                               ? workbook_add_worksheet(book, name.constData())
                               : workbook_add_worksheet(book, nullptr);
    if (!sheet)
        return;
    QList<int> widths;
    for (int c = 0; c < columns.size(); ++c) {
        worksheet_write_string(sheet, 0, lxw_col_t(c), columns[c].toUtf8().constData(), f.heading);
        widths << int(columns[c].size());
    }
    for (int r = 0; r < rows.size(); ++r) {
        const lxw_row_t row = lxw_row_t(r + 1);
        for (int c = 0; c < rows[r].size() && c < columns.size(); ++c) {
            const QVariant& v = rows[r][c];
            const lxw_col_t col = lxw_col_t(c);
            int width = 0;
            switch (v.typeId()) {
            case QMetaType::Int:
                worksheet_write_number(sheet, row, col, v.toInt(), nullptr);
                width = int(QString::number(v.toInt()).size());
                break;
            case QMetaType::Double:
                worksheet_write_number(sheet, row, col, v.toDouble(), f.figure);
                width = int(QString::number(v.toDouble(), 'f', 2).size());
                break;
            case QMetaType::QDateTime: {
                const QDateTime t = v.toDateTime();
                lxw_datetime when{t.date().year(), t.date().month(),  t.date().day(),
                                  t.time().hour(), t.time().minute(), double(t.time().second())};
                worksheet_write_datetime(sheet, row, col, &when, f.date);
                width = 16;
                break;
            }
            default:
                if (v.isValid()) {
                    // Always text, never read as a formula.
                    const QString text = v.toString();
                    worksheet_write_string(sheet, row, col, text.toUtf8().constData(), nullptr);
                    width = int(text.size());
                }
            }
            widths[c] = std::max(widths[c], width);
        }
    }
    for (int c = 0; c < widths.size(); ++c)
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), std::min(widths[c], 40) + 2,
                             nullptr);
    worksheet_freeze_panes(sheet, 1, 0);
    if (!columns.isEmpty())
        worksheet_autofilter(sheet, 0, 0, lxw_row_t(rows.size()), lxw_col_t(columns.size() - 1));
}

} // namespace

bool Marks::writeXlsx(const MarksSheet& sheet, const QString& path, QString* why) {
    // Made beside, then put in place whole: a file that was there stays
    // as it was when the workbook cannot be made.
    QTemporaryDir work;
    if (!work.isValid()) {
        if (why)
            *why = work.errorString();
        return false;
    }
    const QByteArray made = QFile::encodeName(work.filePath(QStringLiteral("marks.xlsx")));
    QByteArray tmp = QFile::encodeName(work.path());
    lxw_workbook_options options{};
    options.tmpdir = tmp.data();
    lxw_workbook* book = workbook_new_opt(made.constData(), &options);
    if (!book) {
        if (why)
            *why = tr("the spreadsheet could not be started");
        return false;
    }
    Formats f;
    f.heading = workbook_add_format(book);
    format_set_bold(f.heading);
    f.date = workbook_add_format(book);
    format_set_num_format(f.date, "yyyy-mm-dd hh:mm");
    f.figure = workbook_add_format(book);
    format_set_num_format(f.figure, "0.00");
    writeSheet(book, sheet.quizzesTitle, sheet.quizColumns, sheet.quizRows, f);
    writeSheet(book, sheet.totalsTitle, sheet.totalColumns, sheet.totalRows, f);
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR) {
        if (why)
            *why = QString::fromUtf8(lxw_strerror(closed));
        return false;
    }
    QFile file(QFile::decodeName(made));
    if (!file.open(QIODevice::ReadOnly)) {
        if (why)
            *why = file.errorString();
        return false;
    }
    return file_error::writeWhole(path, file.readAll(), why);
}
