#pragma once

class QAccessibleInterface;
class QVersionNumber;
class QWidget;

// Tells a screen reader on the AT-SPI bus that the widget's accessible name
// changed, with the new name as the event's text. Qt up to 6.7 sends that
// event with the object itself where the text belongs, and Orca, which
// speaks a new name of the focused object, then says nothing; this sends the
// event as the AT-SPI bus defines it, from Qt's own bus connection, so that
// the path names the same object. A reader that has the name already from
// Qt's event drops this one as unchanged. Does nothing where no screen reader
// bus is connected, and nothing with a Qt, built against or run with, that
// sends the text itself (6.8 and later). The connection is Qt's own, known
// by the name its bridge gives it ("a11y"): where this Qt names it otherwise,
// nothing is sent and Qt's own event is all a reader hears.
void sayNameChanged(QWidget* widget);
// The same for an object that is no widget of its own (a table's cell).
void sayNameChanged(QAccessibleInterface* object);
// The same for the widget's accessible description.
void sayDescriptionChanged(QWidget* widget);
void sayDescriptionChanged(QAccessibleInterface* object);

// Whether that Qt sends a name change without its text.
bool nameChangeNeedsText(const QVersionNumber& qt);
