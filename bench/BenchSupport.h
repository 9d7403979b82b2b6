#pragma once

#include "core/store/StoreConfig.h"
#include "core/store/StoreSql.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

// A class of pupils with names as a school's list would have them.
inline QStringList classOf(int pupils) {
    QStringList names;
    names.reserve(pupils);
    for (int i = 0; i < pupils; ++i)
        names << QStringLiteral("Pupil %1").arg(i, 5, 10, QLatin1Char('0'));
    return names;
}

// A folder on the disk the program would use (not a memory file system), so
// that durable writes cost what they cost.
inline QTemporaryDir benchDir() {
    return QTemporaryDir(QDir::current().filePath(QStringLiteral("bench-XXXXXX")));
}

// The store a benchmark runs on, empty: a SQLite file in `dir`, or, when
// ZORVANE_BENCH_STORE is "postgres", the database that PGHOST, PGPORT,
// PGUSER and PGDATABASE name (its tables dropped first).
inline StoreConfig benchStore(const QTemporaryDir& dir) {
    if (qEnvironmentVariable("ZORVANE_BENCH_STORE") != QLatin1String("postgres"))
        return StoreConfig::sqlite(dir.filePath(QStringLiteral("bench.sqlite")));
    StoreConfig c;
    c.kind = StoreConfig::Kind::Postgres;
    c.createTables = true;
    c.database = qEnvironmentVariable("PGDATABASE");
    c.port =
        qEnvironmentVariableIntValue("PGPORT") > 0 ? qEnvironmentVariableIntValue("PGPORT") : 5432;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), "bench-admin");
        db.setDatabaseName(c.database);
        db.setPort(c.port);
        if (db.open())
            QSqlQuery(db).exec(QStringLiteral("DROP TABLE IF EXISTS ") +
                               store_sql::tables().join(QStringLiteral(", ")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-admin"));
    return c;
}

// The class sizes every benchmark runs at.
#define ZORVANE_CLASS_SIZES Arg(30)->Arg(1000)->Arg(10000)

// The time from a clock's start to the first paint of a window of the given
// kind, wherever it comes from: the window is on the screen from then.
template <typename Window> class FirstPaintOf : public QObject {
public:
    explicit FirstPaintOf(const QElapsedTimer& clock) : m_clock(clock) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FirstPaintOf() override { QCoreApplication::instance()->removeEventFilter(this); }
    void reset() { m_seconds = m_shown = 0; }
    double seconds() const { return m_seconds; }
    // From the clock's start to the window's show: what came before its
    // drawing.
    double shownSeconds() const { return m_shown; }
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool mine = (event->type() == QEvent::Paint || event->type() == QEvent::Show) &&
                          qobject_cast<Window*>(watched);
        if (mine && event->type() == QEvent::Show && m_shown == 0)
            m_shown = double(m_clock.nsecsElapsed()) / 1e9;
        if (mine && event->type() == QEvent::Paint && m_seconds == 0)
            m_seconds = double(m_clock.nsecsElapsed()) / 1e9;
        return false;
    }

private:
    const QElapsedTimer& m_clock;
    double m_seconds = 0;
    double m_shown = 0;
};
