#pragma once

#include "core/roster/KnownRecords.h"
#include "core/roster/Roster.h"

#include <QAbstractListModel>
#include <QStringList>

class SettingsStore;

// The roster as this copy of the program knows it: the names in list order
// with this copy's changes not yet written, who has a record, and the rules
// that keep them. The roster behind it (a file or a lab's table) is read
// again before each action, and this copy's changes go into it as it stands
// then. A roster that vanished is written whole from the names held here,
// never taken as every name deleted; one that cannot be read is left alone
// while the names here stay.
//
// It is the list's model too: a view over it shows the names, each change a
// row inserted or removed, so that the view keeps its selection.
class RosterSession : public QAbstractListModel {
    Q_OBJECT
public:
    RosterSession(Roster& roster, SettingsStore& store, QObject* parent = nullptr);

    // What went wrong, or what the teacher should know, for the window to say.
    struct Problem {
        enum class Kind {
            None,
            Unreadable, // the roster cannot be read (at start-up: starts empty)
            NotARoster, // the file holds no text: left as it is
            NotSaved,   // a change could not be written
            RecordsNotSaved,
            RecordNotDeleted,
            Vanished,       // the roster was deleted, and written again from the list
            NotListedAgain, // a pupil whose quiz was kept could not be listed again
            LinesRefused,   // lines of the roster that are no name (detail: their numbers)
        };
        Kind kind = Kind::None;
        QString subject; // the roster's path, or the pupil's name
        QString detail;  // the system's or the store's reason
        explicit operator bool() const { return kind != Kind::None; }
    };

    Roster& roster() const { return m_roster; }
    // The names in list order, this copy's unwritten changes in them.
    const QStringList& names() const { return m_names; }
    bool isListed(const QString& name) const;
    // The row of the name, spelt exactly so; -1 when it is not listed.
    int rowOf(const QString& name) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Reads the roster at start-up.
    Problem load();
    // Lists a name (Add Name), without the characters no name may hold; it
    // goes into the roster at the next save(), and the store is asked
    // whether it has a record at the next seeding. False when nothing is
    // left of it, or it is listed already.
    bool add(const QString& name);
    // Deletes the pupil's records, then takes the name off the list; the
    // roster follows at the next save(). Nothing changes when the records
    // cannot be deleted.
    Problem remove(const QString& name);
    // Writes this copy's changes into the roster as it stands.
    Problem save();
    // Reads what others changed; the list keeps this copy's changes.
    Problem refresh();

    // Gives every listed name that may have none a record (names listed
    // since the last seeding, names found without one).
    Problem seedListed();
    // A name new to the list at a quiz start: listed, and seeded unless the
    // store holds a record under it already.
    Problem listAndSeed(const QString& name);
    // Who has a record, read from the store (one query).
    void learnRecords();
    void learnRecordsOnce();
    bool recordsLearnt() const { return m_recordsLearnt; }

    // After a quiz has been recorded: the pupil is listed again when the
    // roster lost them during the quiz (deleted on another computer).
    Problem keepListed(const QString& pupil);

    // Another computer of the lab changed something: the roster and who has
    // a record are read again.
    Problem follow();

private:
    // Reads the roster as it stands; Unreadable each time it cannot.
    Problem read();
    // Lists the name (clean already) unless it is; its row, or -1.
    int list(const QString& name);
    void insertRow(int row, const QString& name);
    void takeRow(int row);
    // Shows these names, in list order: a few changes as rows inserted and
    // removed, a list much changed anew.
    void show(QStringList names);
    // The roster vanished: written whole from the names held here.
    Problem rewriteVanished();
    Problem failure(Problem::Kind kind) const;
    // The lines of the roster as last read that are no name, if any.
    Problem refusedLines() const;
    // Reads who has a record again when someone else changed the roster;
    // true then.
    bool noticeOutsideChanges();

    Roster& m_roster;
    SettingsStore& m_store;
    KnownRecords m_records;
    QStringList m_names;
    // The roster as this copy last read or wrote it.
    QStringList m_lastRoster;
    // Changes of the list that the roster does not hold yet.
    QStringList m_unsavedAdds;
    QStringList m_unsavedRemovals;
    // Names that may have no record yet.
    QStringList m_toSeed;
    bool m_readable = true;
    bool m_unreadableTold = false;
    bool m_recordsLearnt = false;
    quint64 m_seenRosterChanges = 0;
};
