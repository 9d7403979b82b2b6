// The class report of 1,000 pupils with the charts, built and drawn to a PDF
// file, beside the store reads alone that it needs.
#include "BenchSupport.h"
#include "core/report/ReportLayout.h"
#include "core/results/QuizRecord.h"
#include "core/store/SettingsStore.h"
#include "core/store/StudentRecord.h"
#include "gui/report/ReportPrinter.h"

#include <QPrinter>

#include <benchmark/benchmark.h>

namespace {

// A class in its own bench folder whose SQLite file is named directly, not through benchStore, so
// ZORVANE_BENCH_STORE has no effect on these benchmarks; the class is built before the timed loop.
struct Fixture {
    QTemporaryDir dir = benchDir();
    QStringList names;
    std::unique_ptr<SettingsStore> store;

    explicit Fixture(int pupils) : names(classOf(pupils)) {
        store = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("bench.sqlite")));
        seedStudentRecords(*store, names);
        // Each pupil gets one quiz with figures that vary by index: pupil 13 records {3, 10, 33}
        // with false, pupil 12 {2, 10, 32} with true.
        for (int i = 0; i < names.size(); ++i)
            recordQuiz(*store, names[i], {i % 10, 10, 20 + i % 30}, i % 3 == 0);
    }
};

// One readRecord per pupil per iteration, the reads that BM_ReportToPdf's build also makes, so the
// two can be compared.
void BM_ReportStoreReads(benchmark::State& state) {
    Fixture f(int(state.range(0)));
    for (auto _ : state) {
        for (const QString& name : f.names)
            benchmark::DoNotOptimize(readRecord(*f.store, name));
    }
}
BENCHMARK(BM_ReportStoreReads)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ReportToPdf(benchmark::State& state) {
    Fixture f(int(state.range(0)));
    QList<report::Pupil> pupils;
    // Even-indexed pupils get true as the flag.
    for (int i = 0; i < f.names.size(); ++i)
        pupils.append({f.names[i], i % 2 == 0});
    for (auto _ : state) {
        const auto documents = report::build(
            pupils, true, [&](const QString& name) { return readRecord(*f.store, name); });
        // The printer is remade each iteration, so each one times its own setup and overwrites the
        // same report.pdf.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(f.dir.filePath(QStringLiteral("report.pdf")));
        ReportPrinter printing(printer);
        benchmark::DoNotOptimize(printing.print(*documents));
    }
}
BENCHMARK(BM_ReportToPdf)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
