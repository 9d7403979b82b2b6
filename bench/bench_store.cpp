// What the store costs the actions a pupil waits for: the seeding of every
// listed pupil that runs at each quiz start and at the close, and the one
// transaction that stores a quiz's results.
#include "store/QuizRecord.h"
#include "store/SettingsStore.h"
#include "store/StudentRecord.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QStringList classOf(int pupils) {
    QStringList names;
    for (int i = 0; i < pupils; ++i)
        names << QStringLiteral("Pupil %1").arg(i);
    return names;
}

// Every pupil already has a record: the common case, reads only.
void BM_SeedExistingClass(benchmark::State& state) {
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(QStringLiteral("bench.sqlite")));
    const QStringList names = classOf(int(state.range(0)));
    seedStudentRecords(store, names);
    for (auto _ : state)
        benchmark::DoNotOptimize(seedStudentRecords(store, names));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SeedExistingClass)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

// A new class: one durable transaction per fresh record.
void BM_SeedNewClass(benchmark::State& state) {
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(QStringLiteral("bench.sqlite")));
    const QStringList names = classOf(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        for (const QString& name : names)
            store.deleteSection(name);
        state.ResumeTiming();
        benchmark::DoNotOptimize(seedStudentRecords(store, names));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SeedNewClass)->Arg(30)->Unit(benchmark::kMillisecond);

// Recording one quiz: the record read, the seven writes and the read-back,
// in one write transaction.
void BM_RecordQuiz(benchmark::State& state) {
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(QStringLiteral("bench.sqlite")));
    const QString name = QStringLiteral("Anna");
    writeFreshStudentRecord(store, name);
    for (auto _ : state)
        benchmark::DoNotOptimize(recordQuiz(store, name, {7, 10, 25}, true));
}
BENCHMARK(BM_RecordQuiz)->Unit(benchmark::kMicrosecond);

} // namespace
