// What the store costs the actions a pupil waits for, at 30, 1,000 and
// 10,000 pupils (on a lab's server with ZORVANE_BENCH_STORE=postgres): the check of every listed
// pupil's record (each Add Name, quiz start and close), seeding a new class, deleting a pupil,
// opening the store, and recording a quiz.
#include "BenchSupport.h"
#include "core/results/QuizRecord.h"
#include "core/roster/RosterTable.h"
#include "core/store/SettingsStore.h"
#include "core/store/StudentRecord.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// A store where every pupil of the class has a record.
StoreConfig seededStore(QTemporaryDir& dir, const QStringList& names) {
    const StoreConfig config = benchStore(dir);
    SettingsStore store(config);
    seedStudentRecords(store, names);
    return config;
}

void BM_CheckExistingRecords(benchmark::State& state) {
    QTemporaryDir dir = benchDir();
    const QStringList names = classOf(int(state.range(0)));
    SettingsStore store(seededStore(dir, names));
    for (auto _ : state)
        benchmark::DoNotOptimize(seedStudentRecords(store, names));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CheckExistingRecords)
    ->ZORVANE_CLASS_SIZES->Complexity()
    ->Unit(benchmark::kMillisecond);

void BM_SeedNewClass(benchmark::State& state) {
    const QStringList names = classOf(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir = benchDir();
        {
            SettingsStore store(benchStore(dir));
            state.ResumeTiming();
            benchmark::DoNotOptimize(seedStudentRecords(store, names));
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SeedNewClass)->ZORVANE_CLASS_SIZES->Complexity()->Unit(benchmark::kMillisecond);

void BM_DeletePupil(benchmark::State& state) {
    QTemporaryDir dir = benchDir();
    const QStringList names = classOf(int(state.range(0)));
    SettingsStore store(seededStore(dir, names));
    int i = 0;
    for (auto _ : state) {
        const QString& name = names[i++ % names.size()];
        benchmark::DoNotOptimize(store.deleteSection(name));
        state.PauseTiming();
        store.save(name, freshStudentRecord());
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DeletePupil)->ZORVANE_CLASS_SIZES->Complexity()->Unit(benchmark::kMillisecond);

void BM_OpenStore(benchmark::State& state) {
    QTemporaryDir dir = benchDir();
    const StoreConfig config = seededStore(dir, classOf(int(state.range(0))));
    for (auto _ : state) {
        SettingsStore store(config);
        benchmark::DoNotOptimize(store.isOpen());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenStore)->ZORVANE_CLASS_SIZES->Complexity()->Unit(benchmark::kMillisecond);

void BM_RecordQuiz(benchmark::State& state) {
    QTemporaryDir dir = benchDir();
    const QStringList names = classOf(int(state.range(0)));
    SettingsStore store(seededStore(dir, names));
    const QString& name = names[names.size() / 2];
    for (auto _ : state)
        benchmark::DoNotOptimize(recordQuiz(store, name, {7, 10, 25}, true));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RecordQuiz)->ZORVANE_CLASS_SIZES->Complexity()->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The roster of a lab's shared store: one name added or taken away, the
// names then listed read back (what Add Name and Delete Name do there).
void BM_RosterTableChange(benchmark::State& state) {
    QTemporaryDir dir = benchDir();
    SettingsStore store(benchStore(dir));
    RosterTable(store).apply(classOf(int(state.range(0))), {});
    const QStringList one{QStringLiteral("Zoe")};
    bool add = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(add ? RosterTable(store).apply(one, {})
                                     : RosterTable(store).apply({}, one));
        add = !add;
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RosterTableChange)->ZORVANE_CLASS_SIZES->Complexity()->Unit(benchmark::kMillisecond);

} // namespace
