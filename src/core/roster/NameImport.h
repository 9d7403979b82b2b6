#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A class list from elsewhere (the school office's export: a text file of
// one pupil a line, or a CSV file with columns), read with the roster's own
// encodings and name rule, and what adding it to the roster would do.
namespace name_import {

// The rows of a file: the cells of each line, split at the separator the
// file uses (a semicolon, a comma or a tab, as the first line shows; none for
// a plain list), quotes honoured.
struct Table {
    QChar separator; // null for a plain list of names
    QList<QStringList> rows;
};

// The table of a file's bytes; nullopt when they are no text (a NUL, or
// bytes that do not decode as their byte-order mark says).
std::optional<Table> read(const QByteArray& bytes);

// Which cells make a name: the whole line, or one column, or two joined
// with a space ("First name" then "Surname", or the other way round).
struct Choice {
    int first = 0;       // the column of the name (0 for a plain list)
    int second = -1;     // a column joined after it; -1 for none
    bool header = false; // the first row names the columns
};

// What the import would do with each row.
struct Line {
    enum class Kind { Added, Listed, Twice, Empty, Header };
    int row = 0;  // from 1, as the teacher counts lines
    QString name; // as it would be listed
    Kind kind = Kind::Added;
};

// Each row with what happens to it, given the names listed now (compared
// exactly, as the roster does).
QList<Line> plan(const Table& table, const Choice& choice, const QStringList& listed);

// The names the plan adds, in file order.
QStringList added(const QList<Line>& lines);

} // namespace name_import
