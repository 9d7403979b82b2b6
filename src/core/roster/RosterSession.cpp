#include "core/roster/RosterSession.h"

#include "core/roster/ListOrder.h"
#include "core/store/SettingsStore.h"

RosterSession::RosterSession(Roster& roster, SettingsStore& store, QObject* parent)
    : QObject(parent), m_roster(roster), m_store(store), m_records(store) {}

bool RosterSession::isListed(const QString& name) const {
    return list_order::contains(m_names, name);
}

RosterSession::Problem RosterSession::failure(Problem::Kind kind) const {
    return {kind, m_roster.path(), m_roster.lastError()};
}

void RosterSession::show(QStringList names) {
    // A roster gives its names in list order already.
    if (names == m_names)
        return;
    m_names = std::move(names);
    ++m_revision;
    emit namesChanged();
}

RosterSession::Problem RosterSession::load() {
    QStringList listed;
    const Roster::LoadResult result = m_roster.load(listed);
    if (result != Roster::LoadResult::Loaded && result != Roster::LoadResult::Created) {
        // Never overwrite a roster that could not be read with an empty list.
        m_readable = false;
        return failure(result == Roster::LoadResult::NotARoster ? Problem::Kind::NotARoster
                                                                : Problem::Kind::Unreadable);
    }
    m_lastRoster = listed;
    show(listed);
    return {};
}

void RosterSession::list(const QString& name) {
    if (list_order::applyChange(m_names, {name}, {}))
        ++m_revision;
    m_toSeed.append(name);
    m_unsavedRemovals.removeAll(name);
    m_unsavedAdds.append(name);
}

void RosterSession::add(const QString& name) {
    list(name);
    m_records.forget(name);
}

RosterSession::Problem RosterSession::remove(const QString& name) {
    if (!m_store.deleteSection(name))
        // The statistics are still there; so is the name, to try again.
        return {Problem::Kind::RecordNotDeleted, name, m_store.lastError()};
    m_records.forget(name);
    if (m_names.removeAll(name) > 0)
        ++m_revision;
    m_unsavedAdds.removeAll(name);
    m_unsavedRemovals.append(name);
    return {};
}

RosterSession::Problem RosterSession::rewriteVanished() {
    // The names held here are the truth: the file is made again from them,
    // with this copy's changes in.
    if (!m_roster.rewrite(m_names))
        return failure(Problem::Kind::NotSaved);
    m_unsavedAdds.clear();
    m_unsavedRemovals.clear();
    m_lastRoster = m_names;
    return {Problem::Kind::Vanished, m_roster.path(), {}};
}

RosterSession::Problem RosterSession::save() {
    if (!m_readable) {
        // Read again: the server may be back, the file readable now. A file
        // that is no roster stays untouched.
        QStringList listed;
        const Roster::LoadResult result = m_roster.load(listed);
        if (result == Roster::LoadResult::Loaded || result == Roster::LoadResult::Created) {
            m_readable = true;
            for (const QString& name : std::as_const(m_names)) {
                if (!listed.contains(name) && !m_unsavedAdds.contains(name))
                    m_unsavedAdds.append(name);
            }
        }
    }
    if (!m_readable)
        return failure(Problem::Kind::NotSaved);
    // This copy's changes go into the roster as it stands, so that another
    // copy of Zorvane on the same roster keeps its own.
    const std::optional<QStringList> listed = m_roster.apply(m_unsavedAdds, m_unsavedRemovals);
    if (!listed)
        return m_roster.vanished() ? rewriteVanished() : failure(Problem::Kind::NotSaved);
    m_unsavedAdds.clear();
    m_unsavedRemovals.clear();
    m_lastRoster = *listed;
    // The list shows this copy's changes already; it changes only when the
    // roster brought someone else's.
    if (m_roster.outsideChanges() != m_seenRosterChanges || listed->size() != m_names.size()) {
        show(*listed);
        noticeOutsideChanges();
    }
    return {};
}

RosterSession::Problem RosterSession::refresh() {
    Problem problem = read();
    // A roster that cannot be read is told once; the names held here stay.
    if (problem.kind == Problem::Kind::Unreadable) {
        if (m_unreadableTold)
            return {};
        m_unreadableTold = true;
    }
    return problem;
}

RosterSession::Problem RosterSession::read() {
    // The roster as it stands now, with this copy's changes not yet in it:
    // a name deleted elsewhere leaves the list, and is never seeded again.
    if (!m_readable)
        return failure(Problem::Kind::Unreadable);
    QStringList listed;
    const Roster::LoadResult result = m_roster.load(listed);
    if (result == Roster::LoadResult::Vanished)
        return rewriteVanished();
    if (result != Roster::LoadResult::Loaded)
        return failure(Problem::Kind::Unreadable);
    m_unreadableTold = false;
    // Unchanged since this copy last read or wrote it: the list shows it.
    if (listed == m_lastRoster)
        return {};
    m_lastRoster = listed;
    list_order::applyChange(listed, m_unsavedAdds, m_unsavedRemovals);
    show(listed);
    noticeOutsideChanges();
    return {};
}

RosterSession::Problem RosterSession::seedListed() {
    // A roster that cannot be read is said by the save that follows.
    Problem problem = read();
    if (problem.kind == Problem::Kind::Unreadable)
        problem = {};
    learnRecordsOnce();
    if (!m_records.seed(m_toSeed))
        return {Problem::Kind::RecordsNotSaved, {}, m_store.lastError()};
    m_toSeed.clear();
    return problem;
}

RosterSession::Problem RosterSession::listAndSeed(const QString& name) {
    list(name);
    // A name missing from the roster may still have statistics stored; they
    // are kept, never replaced by a fresh record.
    m_records.forget(name);
    if (m_records.seed(name) == SeedResult::Failed)
        return {Problem::Kind::RecordsNotSaved, name, m_store.lastError()};
    return {};
}

void RosterSession::learnRecords() {
    m_recordsLearnt = true;
    m_seenRosterChanges = m_roster.outsideChanges();
    if (m_store.isOpen())
        m_records.learn();
    // Names typed into the roster by hand have none yet: they are seeded at
    // the next quiz start or close.
    m_toSeed.clear();
    for (const QString& name : std::as_const(m_names)) {
        if (!m_records.knows(name))
            m_toSeed.append(name);
    }
}

void RosterSession::learnRecordsOnce() {
    if (!m_recordsLearnt)
        learnRecords();
}

bool RosterSession::noticeOutsideChanges() {
    // Another copy or an editor changed the roster: it may have deleted a
    // pupil this copy knew, so who has a record is read again.
    if (!m_recordsLearnt || m_roster.outsideChanges() == m_seenRosterChanges)
        return false;
    learnRecords();
    return true;
}

RosterSession::Problem RosterSession::keepListed(const QString& pupil) {
    const Problem found = read();
    // Whether the pupil is on a roster that cannot be read is not known.
    if (found.kind == Problem::Kind::Unreadable)
        return {Problem::Kind::NotListedAgain, pupil, found.detail};
    if (isListed(pupil) && !m_unsavedAdds.contains(pupil))
        return found;
    if (!isListed(pupil)) {
        list(pupil);
        m_records.forget(pupil);
        emit namesChanged();
    }
    const Problem saved = save();
    if (saved.kind == Problem::Kind::NotSaved)
        return {Problem::Kind::NotListedAgain, pupil, saved.detail};
    return saved ? saved : found;
}

RosterSession::Problem RosterSession::follow() {
    const Problem problem = refresh();
    // Another computer may have deleted a pupil or seeded one.
    learnRecords();
    return problem;
}
