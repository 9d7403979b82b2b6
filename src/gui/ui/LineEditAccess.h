#pragma once

#include <QAccessible>
#include <QString>

class QVersionNumber;

// What a screen reader reads of a text box. Qt up to 6.7 answers a reader
// that asks for the word at the end of a box (Orca does on Ctrl+Left) by
// spinning for ever in QTextBoundaryFinder, and tells the box's value as
// runs of one character each, so that "Ben" is read "Be"; with those Qt
// versions every QLineEdit gets an accessible interface of this program's:
// characters, words and the whole value by plain rules at every offset, the
// end included, and one run of attributes over the whole value. Whatever
// the version, a password box's text and its change events carry one mask
// character for each typed one, never the character itself.
namespace line_edit_access {

// Installs both, once; call after the application is made.
void install();

// Whether that Qt needs the interface of our own.
bool needsOwnInterface(const QVersionNumber& qt);

// The segment of `text` at `offset` by `boundary`, and the ones before and
// after it (`step` -1, 0, +1), with its start and end; empty, with both at
// the length, when there is none.
QString segment(const QString& text, QAccessible::TextBoundaryType boundary, int offset, int step,
                int* start, int* end);

} // namespace line_edit_access
