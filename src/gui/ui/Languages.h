#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The language the windows speak: the desktop's, where Zorvane has a
// translation for it, and English otherwise. Qt's own texts (the print and
// file dialogs, the message boxes' buttons) follow in the same language.
namespace languages {

// The folders the program's translations are looked for in: translations/
// beside the program (a build tree), then the installed
// share/zorvane/translations.
QStringList folders();

// Installs the program's and Qt's translations for the locale, in place of
// any installed before. Returns the language the windows now speak, as the
// translation names it ("de", "fr", "es"), or "en".
QString install(const QLocale& locale, const QStringList& where = folders());

// The language install() chose last; empty before the first call.
QString current();

// The windows' numbers in the form of the language they speak: a decimal
// comma in German, French and Spanish, a point in English. Files, the
// store and the printed report keep the point.
QLocale numbers();
// A figure made with a point ("2.70", "1.3 s"), as the windows show it.
QString figure(const QString& withPoint);

// A text for a label that wraps, with its figures held to their words: no
// line starts with a number, a unit ("%", "s") or a sign ("=", "X", a
// French ":"), so that "60 %" or "of 144" never breaks apart.
QString keepFiguresTogether(const QString& text);

} // namespace languages
