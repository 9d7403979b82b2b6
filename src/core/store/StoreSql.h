#pragma once

#include <QString>
#include <QStringList>

// The store's schema and every statement it runs, in the words of each back
// end: SQLite on one computer, PostgreSQL for a lab.
namespace store_sql {

// A lab's pupils' computers speak to the server only through the owner's
// functions (Lab); the owner's tools speak to the tables (Postgres).
enum class Dialect { Sqlite, Postgres, Lab };

enum class Sql {
    ReadData,
    AllData,
    SaveData,
    ReadValue,
    ReadSection,
    SavePupil,
    PupilsWithout,
    DeletePupil,
    DeleteAnswers,
    DeleteFacts,
    DeletePupilId,
    PupilId,
    AddPupilId,
    SaveAnswer,
    ReadFact,
    SaveFact,
    ClassSummary,
    WholeStoreSummary,
    ListedShare,
    PupilFacts,
    PupilHistory,
    KnownRecords,
    Begin,
    Commit,
    Rollback,
    RosterNames,
    RosterAdd,
    RosterRemove,
    AllPupilValues,
    AllAnswers,
    HoldsPupils,
    Notify,
    // A store from before answers were kept by pupil number: its table
    // "answers" moves into the new ones.
    HasOldAnswers,
    MoveOldPupils,
    MoveOldAnswers,
    OldAnswers,
    DropOldAnswers,
    // The answers and facts of pupils with no record: pupils an older
    // program deleted without knowing of today's tables.
    ForgetUnrecordedAnswers,
    ForgetUnrecordedFacts,
    ForgetUnrecordedPupils,
    ForgetUnrecordedMemory,
    ForgetUnrecordedProgress,
    // Each pupil's memory of each pair of facts, and their counts of known
    // and automatic facts week by week.
    ReadMemory,
    PupilMemory,
    SaveMemory,
    DeleteMemory,
    LatestProgress,
    SaveProgress,
    PupilProgress,
    DeleteProgress,
    // Taking the whole answer log in again, pupil after pupil.
    PupilIds,
    PupilLog,
    ClearMemory,
    ClearProgress,
    // A quiz's own key, taken once: a quiz sent twice (from a computer's
    // journal after the server came back) is recorded once.
    ClaimQuiz,
    // Each pupil's quizzes as recorded.
    SaveQuiz,
    PupilQuizzes,
    AllQuizzes,
    DeleteQuizzes,
    ForgetUnrecordedQuizzes,
    // One pupil's lock on a lab, held to the end of the transaction.
    PupilLock,
    // The first place free for a quiz's answers among the pupil's answers
    // given within its times.
    FreeAnswerPlace,
    // The teacher's values on a lab, through the owner's functions that
    // check the password.
    PasswordSet,
    CheckPassword,
    SetPassword,
    SetMode,
    SaveSettings,
    // A quiz recorded on a lab by the owner's function, which works out
    // everything it changes.
    RecordQuiz,
    // A lab's computers only: the roster changed from a version, new
    // pupils' fresh records, a pupil deleted with everything kept of them,
    // the tables' version.
    ChangeRoster,
    SeedFresh,
    DeletePupilEverywhere,
    SchemaVersion,
    // The owner's: the lab's password cleared, with its count of wrong ones.
    ClearPassword,
    // Names stored before the name rule, tidied once.
    StoredNames,
    NameHasRecord,
    RenamePupilValues,
    RenamePupilId,
    // What the owner asks of the pupils' group role's rights.
    RoleExists,
    RoleMayRun,
    RoleMayMakeTemporary,
};

// The channel a lab's store notifies of every change.
QString changeChannel();

QString sql(Sql statement, Dialect dialect);

// The same values saved for each pupil of a JSON array: one (key, value)
// pair of binds for each of `pairs` values.
QString saveForEach(Dialect dialect, int pairs);

// A lab's seeding: fresh values for each pupil of a JSON array (the first
// bind) whose value under a key (the second) is missing or empty; then one
// (key, value) pair of binds for each of `pairs` values. A value already
// there that is not empty is never written over, even one another computer
// committed while the statement ran.
QString seedRecords(int pairs);

// An INSERT of one row of values ("... VALUES (?, ?) ...") made into one of
// `rows` rows; empty when the statement is no such INSERT.
QString multiRow(const QString& statement, int rows);

// The tables of the store, in the order they are made.
const QStringList& tables();

// What makes the tables and their index on a fresh store; each statement
// leaves an existing table alone.
QStringList createTables(Dialect dialect);

// Statements to run on opening, before the tables: the journal of SQLite.
QStringList openingPragmas(Dialect dialect);

// The one lock of a shared database that every write transaction takes.
QString labLock();

// The texts as a JSON array of strings, for a list bound as one value.
QString jsonArray(const QStringList& texts);

} // namespace store_sql
