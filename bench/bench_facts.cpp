// The fact chart of a class of 1,000 pupils with 100,000 and 1,000,000
// answers kept, as the window opens it; one pupil's chart; one quiz recorded
// into such a store; and what the store takes per answer.
#include "BenchSupport.h"
#include "core/facts/FactChart.h"
#include "core/results/QuizRecord.h"
#include "core/store/Answers.h"
#include "core/store/SettingsStore.h"
#include "core/store/StudentRecord.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <map>
#include <memory>
#include <random>

namespace {

constexpr int classSize = 1000;

QList<Answer> quizOf(std::mt19937& random, int count, qint64& when) {
    QList<Answer> answers;
    answers.reserve(count);
    for (int i = 0; i < count; ++i)
        answers.append({int(random() % 12) + 1, int(random() % 12) + 1, random() % 4 != 0,
                        qint64(500 + random() % 8000),
                        QDateTime::fromMSecsSinceEpoch(when += 3000, Qt::UTC)});
    return answers;
}

// A store of the class with that many answers, given quiz by quiz (20 a
// quiz), made once per run of the program.
struct Kept {
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<SettingsStore> store;
    QStringList names;
};

Kept& storeWith(int answers) {
    static std::map<int, Kept> made;
    // Closed while Qt is still there.
    static const bool cleared = [] {
        qAddPostRoutine([] { made.clear(); });
        return true;
    }();
    Q_UNUSED(cleared);
    Kept& kept = made[answers];
    if (kept.store)
        return kept;
    kept.dir = std::make_unique<QTemporaryDir>(benchDir());
    kept.names = classOf(classSize);
    kept.store = std::make_unique<SettingsStore>(benchStore(*kept.dir));
    SettingsStore& store = *kept.store;
    seedStudentRecords(store, kept.names);
    std::mt19937 random(7);
    qint64 when = QDateTime(QDate(2026, 9, 1), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch();
    const int perPupil = answers / classSize;
    for (const QString& name : kept.names) {
        store.writeTransaction([&] {
            for (int given = 0; given < perPupil; given += 20) {
                if (!AnswerStore(store).save(name,
                                             quizOf(random, std::min(20, perPupil - given), when)))
                    return false;
            }
            return true;
        });
    }
    return kept;
}

void BM_ClassChart(benchmark::State& state) {
    Kept& kept = storeWith(int(state.range(0)));
    for (auto _ : state) {
        const auto summary = AnswerStore(*kept.store).recent(kept.names);
        benchmark::DoNotOptimize(FactChart::fromSummary(*summary));
    }
    if (!kept.store->isShared()) {
        // The whole store (records, answers, summary) over the answers kept.
        const QString file = kept.store->path();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "bench-size");
            db.setDatabaseName(file);
            if (db.open())
                QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench-size"));
        const qint64 bytes = QFileInfo(file).size() + QFileInfo(file + "-wal").size();
        state.counters["bytes_per_answer"] = double(bytes) / double(state.range(0));
    }
}
BENCHMARK(BM_ClassChart)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// One pupil's chart out of the same store.
void BM_PupilChart(benchmark::State& state) {
    Kept& kept = storeWith(int(state.range(0)));
    for (auto _ : state) {
        const auto summary = AnswerStore(*kept.store).recent({kept.names[classSize / 2]});
        benchmark::DoNotOptimize(FactChart::fromSummary(*summary));
    }
}
BENCHMARK(BM_PupilChart)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A quiz of 20 answers recorded, totals, answers and summary in one
// transaction, into a store that keeps that many answers.
void BM_RecordQuizWithAnswers(benchmark::State& state) {
    Kept& kept = storeWith(int(state.range(0)));
    std::mt19937 random(11);
    qint64 when = QDateTime(QDate(2027, 1, 1), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch();
    const QString& name = kept.names[classSize / 3];
    for (auto _ : state)
        benchmark::DoNotOptimize(
            recordQuiz(*kept.store, name, {15, 20, 60}, false, quizOf(random, 20, when)));
}
BENCHMARK(BM_RecordQuizWithAnswers)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
