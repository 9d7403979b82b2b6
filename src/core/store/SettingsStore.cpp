#include "core/store/SettingsStore.h"

#include <algorithm>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

using store_sql::Sql;

// Counts the write transactions the store is in, whatever way their body
// leaves: a body that throws leaves the count as it found it.
class TransactionDepth {
public:
    explicit TransactionDepth(SettingsStore& store) : m_store(store) {
        ++m_store.m_transactionDepth;
    }
    ~TransactionDepth() { --m_store.m_transactionDepth; }
    TransactionDepth(const TransactionDepth&) = delete;
    TransactionDepth& operator=(const TransactionDepth&) = delete;

private:
    SettingsStore& m_store;
};

std::optional<QList<SettingsStore::Row>> SettingsStore::readRows(Sql statement,
                                                                 const Row& binds) const {
    m_lost = false;
    std::optional<QList<Row>> rows = readRowsOnce(statement, binds);
    if (!rows && retryAfterLoss())
        rows = readRowsOnce(statement, binds);
    return rows;
}

std::optional<QList<SettingsStore::Row>> SettingsStore::readRowsOnce(Sql statement,
                                                                     const Row& binds) const {
    if (failIfClosed())
        return std::nullopt;
    QSqlQuery* q = prepared(store_sql::sql(statement, dialect()));
    if (!q)
        return std::nullopt;
    for (int i = 0; i < binds.size(); ++i)
        q->bindValue(i, binds.at(i));
    if (!watched([q] { return q->exec(); })) {
        fail(tr("Cannot read %1").arg(m_path), reason(q->lastError()));
        return std::nullopt;
    }
    QList<Row> rows;
    const int columns = q->record().count();
    while (q->next()) {
        Row row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(q->value(c));
        rows.append(std::move(row));
    }
    // A statement left open would keep its snapshot of the file.
    q->finish();
    return rows;
}

bool SettingsStore::writeRows(Sql statement, const QList<Row>& rows) {
    Change change = Change::Everything;
    switch (statement) {
    case Sql::SaveData:
        change = Change::Values;
        break;
    case Sql::RosterAdd:
    case Sql::RosterRemove:
        change = Change::Roster;
        break;
    case Sql::SavePupil:
    case Sql::SaveAnswer:
    case Sql::SaveFact:
    case Sql::SaveMemory:
    case Sql::SaveProgress:
        change = Change::Records;
        break;
    default:
        break;
    }
    return writeRows(store_sql::sql(statement, dialect()), rows, change);
}

bool SettingsStore::writeRows(const QString& statement, const QList<Row>& rows) {
    return writeRows(statement, rows, Change::Everything);
}

bool SettingsStore::writeRows(const QString& statement, const QList<Row>& rows, Change change) {
    if (failIfClosed())
        return false;
    const auto writeEach = [&] {
        // On a lab, the rows go in as few statements as the rows allow (a
        // round trip each): up to 64 rows a statement.
        constexpr int chunk = 64;
        if (isShared() && rows.size() > 1 && !store_sql::multiRow(statement, 2).isEmpty()) {
            for (qsizetype from = 0; from < rows.size(); from += chunk) {
                const int n = int(std::min<qsizetype>(chunk, rows.size() - from));
                QSqlQuery* q = prepared(n == 1 ? statement : store_sql::multiRow(statement, n));
                if (!q)
                    return false;
                int place = 0;
                for (qsizetype r = from; r < from + n; ++r)
                    for (const QVariant& value : rows.at(r))
                        q->bindValue(place++, value);
                if (!watched([q] { return q->exec(); })) {
                    fail(tr("Cannot write %1").arg(m_path), reason(q->lastError()));
                    return false;
                }
            }
            return true;
        }
        QSqlQuery* q = prepared(statement);
        if (!q)
            return false;
        for (const Row& binds : rows) {
            for (int i = 0; i < binds.size(); ++i)
                q->bindValue(i, binds.at(i));
            if (!watched([q] { return q->exec(); })) {
                fail(tr("Cannot write %1").arg(m_path), reason(q->lastError()));
                return false;
            }
        }
        return true;
    };
    if (rows.isEmpty())
        return true;
    // One statement is atomic by itself; on a lab's store it goes through a
    // transaction all the same, which is tried again after a lost connection.
    return rows.size() == 1 && !isShared() ? writeEach() : writeTransaction(writeEach, change);
}

bool SettingsStore::writeTransaction(const std::function<bool()>& body, Change change) {
    if (m_transactionDepth > 0)
        return !failIfClosed() && body();
    m_lost = false;
    bool committing = false;
    if (transactionOnce(body, change, committing))
        return true;
    // A transaction the lost connection took before it committed did
    // nothing: it runs once more on a fresh connection. One lost while
    // committing may have been kept, and is only reported.
    return !committing && retryAfterLoss() && transactionOnce(body, change, committing);
}

bool SettingsStore::pupilTransaction(const QString& pupil, const std::function<bool()>& body) {
    if (m_transactionDepth > 0 || !isShared())
        return writeTransaction(body);
    m_lockedPupil = pupil;
    const bool ok = writeTransaction(body, Change::Records);
    m_lockedPupil.clear();
    return ok;
}

bool SettingsStore::lockPupil(const QString& pupil) {
    if (!isShared() || m_transactionDepth == 0)
        return true;
    return writeRows(Sql::PupilLock, {{pupil}});
}

bool SettingsStore::transactionOnce(const std::function<bool()>& body, Change change,
                                    bool& committing) {
    committing = false;
    if (failIfClosed())
        return false;
    if (!run(Sql::Begin)) {
        if (isShared())
            QSqlQuery(QSqlDatabase::database(m_connection, false)).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    bool ok = false;
    try {
        const TransactionDepth inside(*this);
        ok = body();
    } catch (...) {
        // Nothing of it is kept; the caller hears of what was thrown.
        const QString error = m_lastError;
        run(Sql::Rollback);
        m_lastError = error;
        throw;
    }
    // The lab's other computers hear of it when it commits: of a change of
    // the roster, the mode or the settings, which they follow, and which of
    // them. Records (a quiz, seeding, a deleted pupil, whose roster change
    // follows) change nothing they show, and wake nobody.
    if (ok && isShared() && change != Change::Records) {
        m_notice = change;
        ok = run(Sql::Notify);
    }
    committing = ok;
    if (ok && run(Sql::Commit))
        return true;
    const QString error = m_lastError;
    const bool lost = m_lost;
    run(Sql::Rollback);
    m_lastError = error;
    m_lost = lost;
    return false;
}

std::optional<QString> SettingsStore::readOne(Sql statement, const Row& binds) const {
    const auto rows = readRows(statement, binds);
    if (!rows)
        return std::nullopt;
    return rows->isEmpty() ? QString() : rows->first().first().toString();
}

std::optional<SettingsStore::Section> SettingsStore::readPairs(Sql statement,
                                                               const Row& binds) const {
    const auto rows = readRows(statement, binds);
    if (!rows)
        return std::nullopt;
    Section out;
    for (const Row& row : *rows)
        out.insert(row.at(0).toString(), row.at(1).toString());
    return out;
}

namespace {

QList<SettingsStore::Row> keyedRows(const QString* pupil, const SettingsStore::Values& values) {
    QList<SettingsStore::Row> rows;
    rows.reserve(values.size());
    for (const auto& [key, value] : values)
        rows.append(pupil ? SettingsStore::Row{*pupil, key, value}
                          : SettingsStore::Row{key, value});
    return rows;
}

} // namespace

QString SettingsStore::readData(const QString& key) const {
    return lookupData(key).value_or(QString());
}

std::optional<QString> SettingsStore::lookupData(const QString& key) const {
    return readOne(Sql::ReadData, {key});
}

std::optional<SettingsStore::Section> SettingsStore::dataSection() const {
    return readPairs(Sql::AllData, {});
}

bool SettingsStore::saveData(const QString& key, const QString& value) {
    return saveData(Values{{key, value}});
}

bool SettingsStore::saveData(const Values& values) {
    return writeRows(Sql::SaveData, keyedRows(nullptr, values));
}

QString SettingsStore::read(const QString& pupil, const QString& key) const {
    return lookup(pupil, key).value_or(QString());
}

std::optional<QString> SettingsStore::lookup(const QString& pupil, const QString& key) const {
    return readOne(Sql::ReadValue, {pupil, key});
}

std::optional<SettingsStore::Section> SettingsStore::section(const QString& pupil) const {
    return readPairs(Sql::ReadSection, {pupil});
}

std::optional<QStringList> SettingsStore::pupilsWithoutValue(const QStringList& pupils,
                                                             const QString& key) const {
    if (failIfClosed())
        return std::nullopt;
    if (pupils.isEmpty())
        return QStringList();
    const auto rows = readRows(Sql::PupilsWithout, {store_sql::jsonArray(pupils), key});
    if (!rows)
        return std::nullopt;
    QStringList out;
    out.reserve(rows->size());
    for (const Row& row : *rows)
        out.append(row.at(0).toString());
    return out;
}

bool SettingsStore::save(const QString& pupil, const QString& key, const QString& value) {
    return save(pupil, Values{{key, value}});
}

bool SettingsStore::save(const QString& pupil, const Values& values) {
    return writeRows(Sql::SavePupil, keyedRows(&pupil, values));
}

bool SettingsStore::saveForEach(const QStringList& pupils, const Values& values) {
    if (failIfClosed())
        return false;
    if (pupils.isEmpty() || values.isEmpty())
        return true;
    Row binds{store_sql::jsonArray(pupils)};
    for (const auto& [key, value] : values)
        binds << key << value;
    return writeRows(store_sql::saveForEach(dialect(), int(values.size())), {binds});
}

bool SettingsStore::deleteSection(const QString& pupil) {
    return writeTransaction(
        [&] {
            return lockPupil(pupil) && writeRows(Sql::DeletePupil, {{pupil}}) &&
                   writeRows(Sql::DeleteAnswers, {{pupil}}) &&
                   writeRows(Sql::DeleteFacts, {{pupil}}) &&
                   writeRows(Sql::DeleteMemory, {{pupil}}) &&
                   writeRows(Sql::DeleteProgress, {{pupil}}) &&
                   writeRows(Sql::DeletePupilId, {{pupil}});
        },
        Change::Records);
}
