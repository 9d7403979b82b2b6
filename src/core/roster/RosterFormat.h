#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The bytes of a roster file: one name per line, CR LF line ends, written as
// UTF-8 without a byte-order mark. Read: a UTF-8 or UTF-16 byte-order mark is
// honoured, text that is valid UTF-8 is UTF-8, anything else was made
// elsewhere as 8-bit text and is read as Windows-1252.
namespace roster_format {

// The text of a roster's bytes; nullopt when they do not decode as their
// byte-order mark says.
std::optional<QString> decode(const QByteArray& bytes);

// The names of a roster file's bytes, in file order, blank lines skipped and
// each name as the name rule keeps it (pupil_name::tidy); nullopt when the
// bytes are no text (a NUL, or bytes that do not decode as their
// byte-order mark says). `inWrittenForm`, when given, tells whether the
// bytes are exactly what serializeClean() makes of the names, order aside;
// `refusedLines`, when given, gains the number (from 1) of each line the
// rule refused as a name.
std::optional<QStringList> parse(const QByteArray& bytes, bool* inWrittenForm = nullptr,
                                 QList<int>* refusedLines = nullptr);

// Each name as pupil_name::tidy() keeps it, on a line of its own; a name
// left empty is skipped. `written`, when given, gets the names as written.
QByteArray serialize(const QStringList& names, QStringList* written = nullptr);

// The same for names known to be clean already (read or changed through the
// name rule), without looking at each character again.
QByteArray serializeClean(const QStringList& names);

} // namespace roster_format
