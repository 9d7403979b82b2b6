#include "core/roster/RosterTable.h"

#include "core/roster/ListOrder.h"
#include "core/store/SettingsStore.h"
#include "core/store/Transaction.h"

#include <QCoreApplication>

QString RosterTable::path() const {
    return QCoreApplication::translate("RosterTable", "the list of names on the server %1")
        .arg(m_store.path());
}

QString RosterTable::lastError() const {
    return m_store.lastError();
}

std::optional<QStringList> RosterTable::readAll() {
    std::optional<QStringList> names = m_store.rosterRows().names();
    if (names)
        list_order::sort(*names);
    return names;
}

std::optional<QStringList> RosterTable::current() {
    // The version first: a change made while the names are read is seen
    // next time.
    const std::optional<QString> version = m_store.rosterRows().version();
    if (!version)
        return std::nullopt;
    if (m_known && *version == m_version)
        return m_known;
    std::optional<QStringList> names = readAll();
    if (names) {
        m_known = names;
        m_version = *version;
    }
    return names;
}

std::optional<QStringList> RosterTable::names() {
    return current();
}

Roster::LoadResult RosterTable::load(QStringList& names) {
    names.clear();
    const std::optional<QStringList> listed = current();
    if (!listed)
        return LoadResult::Failed;
    names = *listed;
    return LoadResult::Loaded;
}

std::optional<QStringList> RosterTable::apply(const QStringList& add, const QStringList& remove) {
    // A change that changes nothing (no names, or names already listed and
    // none to remove) takes no lock, raises no version and tells no other
    // computer.
    if (std::optional<QStringList> before = current()) {
        QStringList after = *before;
        if (!list_order::applyChange(after, add, remove))
            return before;
    }
    std::optional<QStringList> listed;
    std::optional<QString> version;
    Connection& c = m_store.connection();
    if (c.dialect() == store_sql::Dialect::Lab) {
        // A lab's computer: the change goes from the names as read; when
        // another computer changed them meanwhile, they are read again and
        // the change made anew over them.
        for (int tries = 0; tries < 16; ++tries) {
            listed = current();
            if (!listed)
                break;
            QStringList added;
            list_order::applyChange(*listed, add, remove, &added);
            const auto changed = m_store.rosterRows().changeFrom(m_version, added, remove);
            if (!changed) {
                listed.reset();
                break;
            }
            if (!changed->stale) {
                m_known = listed;
                m_version = changed->version;
                return listed;
            }
            m_known.reset();
        }
        m_known.reset();
        if (listed)
            c.setError(QCoreApplication::translate(
                           "RosterTable", "Cannot write %1: other computers kept changing it")
                           .arg(path()));
        return std::nullopt;
    }
    const bool ok = transact(c, Transaction::Lock::Lab, Transaction::Change::Roster, [&] {
        // Under the lab's lock: the names as they stand, from memory when
        // no other computer changed them since.
        listed = current();
        if (!listed)
            return false;
        // The names go in as the list holds them.
        QStringList added;
        list_order::applyChange(*listed, add, remove, &added);
        version = m_store.rosterRows().change(added, remove);
        return version.has_value();
    });
    if (!ok) {
        m_known.reset();
        return std::nullopt;
    }
    m_known = listed;
    m_version = *version;
    return listed;
}
