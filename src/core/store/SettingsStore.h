#pragma once

#include "core/store/StoreConfig.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QSqlQuery;

// One answer a pupil gave: the two factors, whether it was right, how long
// it took and when it was given.
struct Answer {
    int first = 0;
    int second = 0;
    bool right = false;
    qint64 ms = 0;
    QDateTime asked; // UTC
};

// What the answers to one fact add up to.
struct FactAnswers {
    QString pupil; // empty when summed over several pupils
    int first = 0;
    int second = 0;
    int asked = 0;
    int right = 0;
    QList<qint64> ms; // every answer's time
    QDateTime lastAsked;
};

// The per-user store of text values. Program-wide values (the section the
// rest of the program calls "Data") and the pupils' sections live in separate
// tables, so no pupil name can ever reach or delete a program-wide value.
// Every save is durable when the call returns; a list of saves goes in one
// transaction.
class SettingsStore {
public:
    using Values = QList<QPair<QString, QString>>;
    using Section = QHash<QString, QString>;

    // The SQLite store in that file.
    explicit SettingsStore(const QString& databasePath);
    // The store the configuration names: a SQLite file or a PostgreSQL
    // database shared by many computers.
    explicit SettingsStore(const StoreConfig& config);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The store file in the user's data folder for the application "Zorvane".
    static QString defaultPath();

    // The file, or the server as a message names it.
    QString path() const { return m_path; }
    const StoreConfig& config() const { return m_config; }
    bool isShared() const { return m_config.kind == StoreConfig::Kind::Postgres; }
    bool isOpen() const { return m_open; }
    // What went wrong in the last failed call, for the user.
    QString lastError() const { return m_lastError; }

    // Program-wide values. A missing key reads as the empty string.
    QString readData(const QString& key) const;
    std::optional<QString> lookupData(const QString& key) const;
    // Every program-wide value at once; nullopt when the store cannot be read.
    std::optional<Section> dataSection() const;
    bool saveData(const QString& key, const QString& value);
    bool saveData(const Values& values);

    // A pupil's section, named exactly by the pupil's name.
    QString read(const QString& pupil, const QString& key) const;
    // nullopt when the store could not be read; the empty string when the
    // key is missing.
    std::optional<QString> lookup(const QString& pupil, const QString& key) const;
    // Every key of a pupil's section; empty when the section is missing.
    std::optional<Section> section(const QString& pupil) const;
    // Of the given pupils, in their order, those whose section has no
    // value, or an empty one, under `key`; one query, whatever their number.
    std::optional<QStringList> pupilsWithoutValue(const QStringList& pupils,
                                                  const QString& key) const;
    bool save(const QString& pupil, const QString& key, const QString& value);
    bool save(const QString& pupil, const Values& values);
    // The same saves for each of the pupils, one pupil after the other and
    // each pupil's in their order, in one transaction and one statement.
    bool saveForEach(const QStringList& pupils, const Values& values);
    // Deletes the pupil's section and every answer the pupil gave.
    bool deleteSection(const QString& pupil);

    // Keeps a quiz's answers; inside the quiz's write transaction.
    bool saveAnswers(const QString& pupil, const QList<Answer>& answers);
    // The answers of the given pupils, per fact: summed over them all, or
    // one row per pupil and fact.
    enum class AnswerGrouping { Class, PerPupil };
    std::optional<QList<FactAnswers>> answerSummary(const QStringList& pupils,
                                                    AnswerGrouping grouping) const;

    // The roster, on a shared store: the names in list order, and one
    // copy's change applied to them as they stand (inside a write
    // transaction), giving the names then listed.
    std::optional<QStringList> rosterNames() const;
    std::optional<QStringList> changeRoster(const QStringList& add, const QStringList& remove);

    // Everything the store holds, for copying it to another: each pupil's
    // values, each answer, and whether it holds any pupil or roster name.
    struct PupilValue {
        QString pupil, key, value;
    };
    std::optional<QList<PupilValue>> allPupilValues() const;
    std::optional<QList<QPair<QString, Answer>>> allAnswers() const;
    std::optional<bool> holdsPupils() const;

    // Runs `body` in one write transaction that no other copy of the program
    // can interleave with: what it reads stays true until it commits. It
    // commits when `body` returns true and rolls back otherwise; reads and
    // saves inside it join it.
    bool writeTransaction(const std::function<bool()>& body);

private:
    enum class Sql;
    QString sql(Sql statement) const;
    bool openDatabase();
    bool createTables();
    // A shared store whose connection failed is opened again before the
    // next action: the server may be back.
    bool reconnectIfBroken() const;
    std::optional<Section> readPairs(Sql statement, const QStringList& binds) const;
    std::optional<QString> readOne(Sql statement, const QStringList& binds) const;
    QSqlQuery* execute(Sql statement, const QStringList& binds, const char* verb) const;
    QSqlQuery* prepared(const QString& sql) const;
    bool writeAll(Sql statement, const QString* pupil, const Values& values);
    bool run(Sql statement);
    bool failIfClosed() const;
    void fail(const QString& what, const QString& detail) const;

    StoreConfig m_config;
    QString m_path;
    QString m_connection;
    bool m_open = false;
    mutable bool m_broken = false;
    int m_transactionDepth = 0;
    mutable QString m_lastError;
    // Statements compiled once and kept for the life of the connection.
    mutable QHash<QString, std::shared_ptr<QSqlQuery>> m_statements;
};
