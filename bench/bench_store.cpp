// What the store costs the actions a pupil waits for: the seeding of every
// listed pupil that runs at each quiz start and at the close, and the one
// transaction that stores a quiz's results.
#include "store/SettingsStore.h"
#include "store/StudentRecord.h"

#include <QCoreApplication>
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

// The seven writes of one quiz's results.
void BM_SaveQuizResults(benchmark::State& state) {
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(QStringLiteral("bench.sqlite")));
    const QString name = QStringLiteral("Anna");
    writeFreshStudentRecord(store, name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.save(name, {{RecordKey::Level, "2"},
                                                   {RecordKey::LastCorrect, "7"},
                                                   {RecordKey::LastAttempted, "10"},
                                                   {RecordKey::LastTime, "25"},
                                                   {RecordKey::TotalCorrect, "7"},
                                                   {RecordKey::TotalAttempted, "10"},
                                                   {RecordKey::TotalTime, "25"}}));
    }
}
BENCHMARK(BM_SaveQuizResults)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
