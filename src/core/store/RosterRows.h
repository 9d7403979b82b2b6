#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Connection;

// The roster table of a lab's shared store (on one computer the roster is
// name.lst; the table is there too, for copying into a lab), and its
// version, a program-wide value that every change raises in the same
// transaction, so that every computer sees the change.
class RosterRows {
public:
    explicit RosterRows(Connection& connection) : m_connection(connection) {}

    // The version as it stands; empty before the first change.
    std::optional<QString> version();
    // The names as stored, in no order.
    std::optional<QStringList> names();
    // Removes and adds names and raises the version, in one transaction
    // under the lab's lock that tells the other computers (the caller's,
    // when there is one); the version now.
    std::optional<QString> change(const QStringList& add, const QStringList& remove);
    // On a lab's computer: the same, from the version the names were read
    // at, in one call that takes its own lock; `stale`, with nothing
    // written, when another computer changed the roster since.
    struct Changed {
        bool stale = false;
        QString version;
    };
    std::optional<Changed> changeFrom(const QString& read, const QStringList& add,
                                      const QStringList& remove);

private:
    Connection& m_connection;
};
