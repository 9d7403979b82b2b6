#include "core/store/Transaction.h"

#include "core/store/Connection.h"

namespace {

Transaction::Change joinedChange(Transaction::Change a, Transaction::Change b) {
    if (a == Transaction::Change::None || a == b)
        return b;
    if (b == Transaction::Change::None)
        return a;
    return Transaction::Change::Everything;
}

QString failure(const Connection& c) {
    return Connection::tr("Cannot write %1").arg(c.name());
}

} // namespace

Transaction::Transaction(Connection& connection, Lock lock, Change change, const QString& pupil)
    : m_connection(connection), m_outer(connection.transaction()) {
    if (m_outer) {
        m_outer->m_change = joinedChange(m_outer->m_change, change);
        m_open = m_outer->m_open && !m_outer->m_finished && m_outer->take(lock, pupil);
        return;
    }
    m_change = change;
    // SQLite: the write lock at once, so that what is read stays true. A
    // lab: the locks the transaction names, taken inside it.
    if (!m_connection.exec(m_connection.isShared() ? QStringLiteral("BEGIN")
                                                   : QStringLiteral("BEGIN IMMEDIATE"),
                           failure(m_connection)))
        return;
    m_begun = true;
    m_connection.setTransaction(this);
    m_open = take(lock, pupil);
}

Transaction::~Transaction() {
    if (!m_outer && m_begun && !m_finished)
        rollback();
}

bool Transaction::take(Lock lock, const QString& pupil) {
    if (!m_connection.isShared())
        return true;
    if (lock == Lock::Lab && !m_labLocked) {
        if (!m_connection.exec(store_sql::labLock(), failure(m_connection)))
            return false;
        m_labLocked = true;
    }
    if (lock == Lock::Pupil && !m_pupilsLocked.contains(pupil)) {
        // The name bound, never written into the statement; prepared once
        // for the connection, as every statement is.
        if (!m_connection.read(store_sql::Sql::PupilLock, {pupil}))
            return false;
        m_pupilsLocked.append(pupil);
    }
    return true;
}

bool Transaction::commit() {
    if (!m_open || m_finished)
        return false;
    m_finished = true;
    if (m_outer)
        return true;
    // The lab's other computers hear of it as it commits: what changed, in
    // one of the program's own words.
    if (m_connection.isShared() && m_change != Change::None) {
        QString notice = store_sql::sql(store_sql::Sql::Notify, m_connection.dialect());
        if (m_change == Change::Roster)
            notice += QStringLiteral(", 'roster'");
        else if (m_change == Change::Values)
            notice += QStringLiteral(", 'values'");
        if (!m_connection.exec(notice, failure(m_connection))) {
            rollback();
            return false;
        }
    }
    m_committing = true;
    if (m_connection.exec(QStringLiteral("COMMIT"), failure(m_connection))) {
        m_connection.setTransaction(nullptr);
        return true;
    }
    rollback();
    return false;
}

void Transaction::rollback() {
    m_finished = true;
    // The reason it failed stays the one the user reads.
    const QString error = m_connection.lastError();
    const QString code = m_connection.lastErrorCode();
    m_connection.exec(QStringLiteral("ROLLBACK"), failure(m_connection));
    m_connection.setError(error, code);
    m_connection.setTransaction(nullptr);
}

bool transact(Connection& connection, Transaction::Lock lock, Transaction::Change change,
              const std::function<bool()>& body, const QString& pupil) {
    const bool outermost = connection.transaction() == nullptr;
    const quint64 losses = connection.losses();
    bool mayHaveCommitted = false;
    const auto once = [&] {
        Transaction t(connection, lock, change, pupil);
        if (!t.isOpen() || !body())
            return false;
        const bool ok = t.commit();
        mayHaveCommitted = t.mayHaveCommitted();
        return ok;
    };
    if (once())
        return true;
    // One lost while committing may have been kept, and is only reported.
    return outermost && !mayHaveCommitted && connection.losses() != losses && connection.reopen() &&
           once();
}
