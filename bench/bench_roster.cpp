// The roster file: reading a class's file, and a change written durably
// under the lock (what Add Name, Delete Name, a quiz start and the close do).
#include "BenchSupport.h"
#include "core/roster/RosterFile.h"
#include "core/roster/RosterFormat.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ParseRoster(benchmark::State& state) {
    const QByteArray bytes = roster_format::serialize(classOf(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(roster_format::parse(bytes));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseRoster)->ZORVANE_CLASS_SIZES->Complexity()->Unit(benchmark::kMillisecond);

void BM_ApplyChange(benchmark::State& state) {
    QTemporaryDir dir = benchDir();
    RosterFile roster(dir.filePath(RosterFile::FileName));
    roster.save(classOf(int(state.range(0))));
    const QStringList added{QStringLiteral("Zoe")};
    bool add = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(add ? roster.apply(added, {}) : roster.apply({}, added));
        add = !add;
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ApplyChange)->ZORVANE_CLASS_SIZES->Complexity()->Unit(benchmark::kMillisecond);

} // namespace
