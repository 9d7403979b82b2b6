#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Connection;

// One write transaction on a connection, open from its making until
// commit() or its end; whatever way the scope is left without a commit,
// nothing of it is kept.
//
// It says which lock it takes: the lab's, which every change of the roster
// and the program's values takes so that what it reads stays true until it
// commits; a pupil's, which a quiz takes so that two pupils' quizzes never
// wait for each other; or none. On one computer's store every transaction
// holds SQLite's one write lock. It also says what its commit tells a lab's
// other computers (the roster, the program's values, or everything; a
// pupil's record wakes nobody, as no computer shows one live).
//
// A transaction made while another is open on the connection joins it: its
// lock is taken in the open one (once), what it announces is added to the
// open one's, and it commits with it.
class Transaction {
public:
    enum class Lock { None, Lab, Pupil };
    enum class Change { None, Roster, Values, Everything };

    Transaction(Connection& connection, Lock lock, Change change, const QString& pupil = {});
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Begun, or joined, with its lock.
    bool isOpen() const { return m_open; }
    // Commits (a joined one: leaves it to the one it joined); false, with
    // the connection's error, when it failed and kept nothing.
    bool commit();
    // The commit failed as it was sent: the server may have kept it.
    bool mayHaveCommitted() const { return m_committing; }

private:
    bool take(Lock lock, const QString& pupil);
    void rollback();

    Connection& m_connection;
    Transaction* m_outer = nullptr; // the one this joins
    bool m_begun = false;
    bool m_open = false;
    bool m_finished = false;
    bool m_committing = false;
    // The outermost's: the locks held, and what its commit announces.
    bool m_labLocked = false;
    QStringList m_pupilsLocked;
    Change m_change = Change::None;
};

// Runs `body` in a transaction and commits it when `body` returns true. A
// transaction that the lost connection took before it committed kept
// nothing: it runs once more on a fresh connection (not when it joined
// another, which decides that for both).
bool transact(Connection& connection, Transaction::Lock lock, Transaction::Change change,
              const std::function<bool()>& body, const QString& pupil = {});
