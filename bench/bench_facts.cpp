// The fact chart of a class of 1,000 pupils with 100,000 answers: the
// store's summary and the chart made from it, as the window opens it.
#include "BenchSupport.h"
#include "core/facts/FactChart.h"
#include "core/store/Answers.h"
#include "core/store/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

void BM_ClassChart(benchmark::State& state) {
    QTemporaryDir dir = benchDir();
    const QStringList names = classOf(int(state.range(0)));
    SettingsStore store(dir.filePath(QStringLiteral("bench.sqlite")));
    std::mt19937 random(7);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const int perPupil = int(state.range(1)) / int(names.size());
    store.writeTransaction([&] {
        for (const QString& name : names) {
            QList<Answer> answers;
            for (int i = 0; i < perPupil; ++i)
                answers.append({int(random() % 12) + 1, int(random() % 12) + 1, random() % 4 != 0,
                                qint64(500 + random() % 8000), now});
            AnswerStore(store).save(name, answers);
        }
        return true;
    });
    for (auto _ : state) {
        const auto summary = AnswerStore(store).summary(names, AnswerStore::Grouping::Class);
        benchmark::DoNotOptimize(FactChart::fromSummary(*summary));
    }
}
BENCHMARK(BM_ClassChart)->Args({1000, 100000})->Unit(benchmark::kMillisecond);

// One pupil's chart out of the same store.
void BM_PupilChart(benchmark::State& state) {
    QTemporaryDir dir = benchDir();
    const QStringList names = classOf(int(state.range(0)));
    SettingsStore store(dir.filePath(QStringLiteral("bench.sqlite")));
    std::mt19937 random(7);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    store.writeTransaction([&] {
        for (const QString& name : names) {
            QList<Answer> answers;
            for (int i = 0; i < 100; ++i)
                answers.append({int(random() % 12) + 1, int(random() % 12) + 1, true, 900, now});
            AnswerStore(store).save(name, answers);
        }
        return true;
    });
    for (auto _ : state) {
        const auto summary =
            AnswerStore(store).summary({names[names.size() / 2]}, AnswerStore::Grouping::Class);
        benchmark::DoNotOptimize(FactChart::fromSummary(*summary));
    }
}
BENCHMARK(BM_PupilChart)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
