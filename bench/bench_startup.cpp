// Start-up of Zorvane's main window to the window shown, side by side in one
// run with a bare Qt window that shows a list of as many names with rows of
// one height: the store opened, the roster read, who has a record learnt,
// the teacher settings read, the window shown. The close that follows (its
// roster write, record check and mode save) is not timed. Reported as
// Zorvane's time, with the bare window's time and the ratio as counters.
#include "BenchSupport.h"
#include "app/frmLogin.h"
#include "core/roster/RosterFile.h"
#include "core/store/SettingsStore.h"
#include "core/store/StudentRecord.h"
#include "gui/ui/Module1.h"
#include "gui/ui/WindowServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QListWidget>
#include <QMainWindow>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <functional>

namespace {

void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// The bytes the process holds in memory now, after freed memory has gone
// back to the system.
double residentKb() {
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / 1024 : 0;
}

// Each returns the seconds from its start to its window's first paint;
// `whileShown` runs while the window is on the screen.
double runZorvane(const QString& dir, const std::function<void()>& whileShown = {}) {
    QElapsedTimer clock;
    clock.start();
    WindowServices services(dir);
    services.setMessageHandler([](const MessageRequest&) {});
    SettingsStore store(dir + QStringLiteral("/zorvane.sqlite"));
    RosterFile roster(dir + QLatin1Char('/') + RosterFile::FileName);
    Module1 module;
    double shown = 0;
    {
        frmLogin window(AppContext{services, store, roster, module});
        FirstPaintOf<QMainWindow> painted(clock);
        window.show();
        settle();
        shown = painted.seconds();
        if (whileShown)
            whileShown();
        window.close();
        settle();
    }
    settle();
    return shown;
}

double runBare(const QString& rosterPath, const std::function<void()>& whileShown = {}) {
    QElapsedTimer clock;
    clock.start();
    QMainWindow window;
    auto* list = new QListWidget(&window);
    // As the program's own list: rows of one height.
    list->setUniformItemSizes(true);
    QFile file(rosterPath);
    file.open(QIODevice::ReadOnly);
    list->addItems(
        QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
    window.setCentralWidget(list);
    window.resize(440, 300);
    FirstPaintOf<QMainWindow> painted(clock);
    window.show();
    settle();
    const double shown = painted.seconds();
    if (whileShown)
        whileShown();
    window.close();
    settle();
    return shown;
}

// A class of that many pupils in the folder: its roster, and a record each.
void makeClass(const QTemporaryDir& dir, int pupils) {
    const QStringList names = classOf(pupils);
    RosterFile roster(dir.filePath(RosterFile::FileName));
    roster.save(names);
    SettingsStore store(dir.filePath(QStringLiteral("zorvane.sqlite")));
    seedStudentRecords(store, names);
}

void BM_StartUp(benchmark::State& state) {
    QTemporaryDir dir = benchDir();
    makeClass(dir, int(state.range(0)));
    double zorvane = 0;
    double bare = 0;
    for (auto _ : state) {
        const double z = runZorvane(dir.path());
        const double b = runBare(dir.filePath(RosterFile::FileName));
        state.SetIterationTime(z);
        zorvane += z;
        bare += b;
    }
    state.counters["bare_ms"] = benchmark::Counter(bare * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = zorvane / bare;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StartUp)
    ->ZORVANE_CLASS_SIZES->UseManualTime()
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// The memory each window holds while it is shown, beyond what the process
// held before it started (libraries and fonts already loaded by a first run
// of each), with the ratio as a counter.
void BM_ShownMemory(benchmark::State& state) {
    QTemporaryDir dir = benchDir();
    makeClass(dir, int(state.range(0)));
    const QString rosterPath = dir.filePath(RosterFile::FileName);
    runZorvane(dir.path());
    runBare(rosterPath);
    double zorvane = 0;
    double bare = 0;
    for (auto _ : state) {
        double before = residentKb();
        runZorvane(dir.path(), [&] { zorvane = residentKb() - before; });
        before = residentKb();
        runBare(rosterPath, [&] { bare = residentKb() - before; });
    }
    state.counters["zorvane_kb"] = zorvane;
    state.counters["bare_kb"] = bare;
    state.counters["ratio"] = bare > 0 ? zorvane / bare : 0;
}
BENCHMARK(BM_ShownMemory)->Arg(10'000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
