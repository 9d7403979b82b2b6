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
// a plain list), quotes honoured within a line. A quote left open ends
// with its line, and the line says so: the lines after it are lines of
// their own.
struct Table {
    QChar separator; // null for a plain list of names
    QList<QStringList> rows;
    QList<bool> openQuote; // for each row: a quote was left open in it
};

// No class list is this large: a file of more bytes, or of more lines, is
// some other file, refused before it is read through.
constexpr qint64 MaxBytes = 4 * 1024 * 1024;
constexpr int MaxLines = 5000;

// Why a file gives no table.
enum class Refusal { None, NotText, TooLarge, TooManyLines };

// The table of a file's bytes; nullopt, with `refusal`, when they are no
// text (a NUL, or bytes that do not decode as their byte-order mark says)
// or too many.
std::optional<Table> read(const QByteArray& bytes, Refusal* refusal = nullptr);

// Which cells make a name: the whole line, or one column, or two joined
// with a space ("First name" then "Surname", or the other way round).
struct Choice {
    int first = 0;       // the column of the name (0 for a plain list)
    int second = -1;     // a column joined after it; -1 for none
    bool header = false; // the first row names the columns
};

// What a school office's file most likely means, for the choice to start
// from: a first line that names the columns (in English, German, French or
// Spanish: "First name", "Vorname", "Prénom", "Nombre"; "Surname",
// "Nachname", "Nom", "Apellidos"; or "Name") is taken as such, and the
// name is the first name, then the surname; "Surname, First name" lines
// become "First name Surname"; a plain list whose first line is no name
// (a title: "Pupils 3b 2026/27") has it skipped.
Choice guess(const Table& table);

// What the import would do with each row.
struct Line {
    enum class Kind {
        Added,
        Listed,
        Twice,
        Empty,
        Header,
        Damaged, // a character that is half of a pair: no name can be read
        TooLong, // more than pupil_name::MaxLength characters
    };
    int row = 0;  // from 1, as the teacher counts lines
    QString name; // as it would be listed
    Kind kind = Kind::Added;
    bool openQuote = false; // a quote was left open in the line
};

// Each row with what happens to it, given the names listed now (compared
// exactly, as the roster does).
QList<Line> plan(const Table& table, const Choice& choice, const QStringList& listed);

// The names the plan adds, in file order.
QStringList added(const QList<Line>& lines);

} // namespace name_import
