#include "core/roster/RosterSession.h"

#include "core/common/PupilName.h"
#include "core/roster/ListOrder.h"
#include "core/store/SettingsStore.h"

#include <algorithm>
#include <functional>

RosterSession::RosterSession(Roster& roster, SettingsStore& store, QObject* parent)
    : QAbstractListModel(parent), m_roster(roster), m_store(store), m_records(store) {}

bool RosterSession::isListed(const QString& name) const {
    return list_order::contains(m_names, name);
}

int RosterSession::rowOf(const QString& name) const {
    // Among the names that sort alike, just before its place, the one spelt
    // exactly so.
    for (qsizetype at = list_order::position(m_names, name) - 1;
         at >= 0 && !list_order::before(m_names.at(at), name); --at) {
        if (m_names.at(at) == name)
            return int(at);
    }
    return -1;
}

int RosterSession::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant RosterSession::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_names.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole)
        return m_names.at(index.row());
    return {};
}

void RosterSession::insertRow(int row, const QString& name) {
    beginInsertRows({}, row, row);
    m_names.insert(row, name);
    endInsertRows();
}

void RosterSession::takeRow(int row) {
    beginRemoveRows({}, row, row);
    m_names.removeAt(row);
    endRemoveRows();
}

RosterSession::Problem RosterSession::failure(Problem::Kind kind) const {
    return {kind, m_roster.path(), m_roster.lastError()};
}

void RosterSession::show(QStringList names) {
    // A roster gives its names in list order already.
    if (names == m_names)
        return;
    // The rows to insert and remove, by one walk through both lists: the
    // names before `row` are those of `names` before `at`.
    const auto walk = [&](const std::function<void(bool insert, int row, qsizetype at)>& edit) {
        int row = 0;
        qsizetype at = 0;
        qsizetype shown = m_names.size();
        while (row < shown || at < names.size()) {
            if (row < shown && at < names.size() && m_names.at(row) == names.at(at)) {
                ++row;
                ++at;
            } else if (at < names.size() &&
                       (row == shown || list_order::before(names.at(at), m_names.at(row)))) {
                edit(true, row++, at++);
                ++shown;
            } else {
                edit(false, row, at);
                --shown;
            }
        }
    };
    int edits = 0;
    QStringList before = m_names;
    walk([&](bool insert, int row, qsizetype at) {
        ++edits;
        if (insert)
            m_names.insert(row, names.at(at));
        else
            m_names.removeAt(row);
    });
    m_names = std::move(before);
    // A list much changed is shown anew.
    if (edits > 32 && edits > m_names.size() / 8) {
        beginResetModel();
        m_names = std::move(names);
        endResetModel();
        return;
    }
    walk([&](bool insert, int row, qsizetype at) {
        if (insert)
            insertRow(row, names.at(at));
        else
            takeRow(row);
    });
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
    return refusedLines();
}

RosterSession::Problem RosterSession::refusedLines() const {
    const QList<int> lines = m_roster.refusedLines();
    if (lines.isEmpty())
        return {};
    QStringList numbers;
    for (const int line : lines)
        numbers << QString::number(line);
    return {Problem::Kind::LinesRefused, m_roster.path(), numbers.join(QStringLiteral(", "))};
}

int RosterSession::list(const QString& name) {
    int row = -1;
    if (!isListed(name)) {
        row = int(list_order::position(m_names, name));
        insertRow(row, name);
    }
    m_toSeed.append(name);
    m_unsavedRemovals.removeAll(name);
    m_unsavedAdds.append(name);
    return row;
}

bool RosterSession::add(const QString& typed) {
    const QString name = pupil_name::clean(typed);
    if (name.isEmpty() || isListed(name))
        return false;
    list(name);
    m_records.forget(name);
    return true;
}

RosterSession::Problem RosterSession::remove(const QString& name) {
    if (!m_store.deleteSection(name))
        // The statistics are still there; so is the name, to try again.
        return {Problem::Kind::RecordNotDeleted, name, m_store.lastError()};
    m_records.forget(name);
    for (int row = rowOf(name); row >= 0; row = rowOf(name))
        takeRow(row);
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
    // Another copy may have made it again first: the list shows both.
    QStringList listed;
    if (m_roster.load(listed) == Roster::LoadResult::Loaded)
        show(listed);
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
    return refusedLines();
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

RosterSession::Problem RosterSession::listAndSeed(const QString& typed) {
    const QString name = pupil_name::clean(typed);
    if (name.isEmpty())
        return {};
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
