#pragma once

#include <QString>
#include <QStringList>

// The order of the roster list: the language's order of letters (the
// program's locale: "Émilie" among the E's, "Ñ" after "N" in Spanish),
// without regard to letter case, names that compare equal keeping their
// order. The file, the lab's table and the
// main window's list all keep their names so, and every change of a list
// of names goes through applyChange().
namespace list_order {

bool before(const QString& a, const QString& b);

// Sorts the names, in one pass when they are sorted already; true when they
// were.
bool sort(QStringList& names);

// Where a name goes in names in list order: after every name that sorts
// before it or with it.
qsizetype position(const QStringList& names, const QString& name);

// Whether the name is in names kept in list order.
bool contains(const QStringList& names, const QString& name);

// The one merge of a change into a roster as it stands, so that two copies
// of the program never lose each other's changes: removes every name of
// `remove`, then adds each name of `add` (with the characters no name may
// hold dropped) that is not listed yet, at its place. `names` is in list
// order before and after. Returns whether anything changed; `added`, when
// given, gains each name added, as the list holds it.
bool applyChange(QStringList& names, const QStringList& add, const QStringList& remove,
                 QStringList* added = nullptr);

} // namespace list_order
