#pragma once

#include <QList>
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

    // Vanished: the roster this copy read or wrote before is gone (a file
    // deleted while the program runs); it is not made again empty, as that
    // would read as every name deleted.
    enum class LoadResult { Loaded, Created, Failed, NotARoster, Vanished };
    // The names as they stand, in list order.
    virtual LoadResult load(QStringList& names) = 0;

    // Applies one copy's change to the roster as it stands now (see
    // list_order::applyChange). Returns the names then listed, in list
    // order; nullopt on failure, with vanished() telling a roster gone.
    virtual std::optional<QStringList> apply(const QStringList& add, const QStringList& remove) = 0;
    // Whether the last load or apply found the roster gone.
    virtual bool vanished() const { return false; }
    // Writes the names whole: a roster that vanished, made again from the
    // list this copy holds.
    virtual bool rewrite(const QStringList& names) = 0;

    // The lines of the roster as last read that the name rule refused as a
    // name (a damaged character), from 1; they are left out of the names.
    virtual QList<int> refusedLines() const { return {}; }

    // How many times a load or change found the roster changed by someone
    // else (another copy, an editor) since this copy last read or wrote it.
    // A lab's roster says so through the store's notifications instead.
    virtual quint64 outsideChanges() const { return 0; }
};
