#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The one list of pupils: the file name.lst of one computer, or the roster
// table of a lab's shared store.
class Roster {
public:
    virtual ~Roster() = default;

    // Where the roster is, as a message names it.
    virtual QString path() const = 0;
    virtual QString lastError() const = 0;

    enum class LoadResult { Loaded, Created, Failed, NotARoster };
    // The names as they stand, in list order (a file: in file order).
    virtual LoadResult load(QStringList& names) = 0;

    // Applies one copy's change to the roster as it stands now, so that two
    // copies of the program never lose each other's changes: removes the
    // names of `remove`, adds those of `add` not there yet. Returns the
    // names then listed, in list order.
    virtual std::optional<QStringList> apply(const QStringList& add, const QStringList& remove) = 0;

    // How many times a load or change found the roster changed by someone
    // else (another copy, an editor) since this copy last read or wrote it.
    // A lab's roster says so through the store's notifications instead.
    virtual quint64 outsideChanges() const { return 0; }
};
