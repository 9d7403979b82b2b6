#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// The Windows-1252 code page: the 8-bit character set of files made on the
// classroom machines this program replaces, and of the password digest.
namespace cp1252 {

// The character of one byte. The five bytes the code page leaves unassigned
// map to the control characters of the same number, as Windows does.
QChar toUnicode(unsigned char byte);
QString decode(const QByteArray& bytes);

// The byte of one character; a character outside the code page gives '?' (63).
unsigned char fromUnicode(QChar ch);

// The first character of the text outside the code page; -1 when every one
// has a byte of its own.
qsizetype firstOutside(const QString& text);

} // namespace cp1252
