// Start-up and close of Zorvane's main window, side by side in one run with
// a bare Qt window that shows a list of as many names: the store opened, the
// roster read, the teacher settings restored, the window shown, then the
// close with its roster write, record check and mode save. Reported as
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
#include <QFile>
#include <QListWidget>
#include <QMainWindow>

#include <benchmark/benchmark.h>

namespace {

void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void runZorvane(const QString& dir) {
    WindowServices services(dir);
    services.setMessageHandler([](const MessageRequest&) {});
    SettingsStore store(dir + QStringLiteral("/zorvane.sqlite"));
    RosterFile roster(dir + QLatin1Char('/') + RosterFile::FileName);
    Module1 module;
    {
        frmLogin window(AppContext{services, store, roster, module});
        window.show();
        settle();
        window.close();
        settle();
    }
    settle();
}

void runBare(const QString& rosterPath) {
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
    window.show();
    settle();
    window.close();
    settle();
}

void BM_StartUpAndClose(benchmark::State& state) {
    QTemporaryDir dir = benchDir();
    const QStringList names = classOf(int(state.range(0)));
    {
        RosterFile roster(dir.filePath(RosterFile::FileName));
        roster.save(names);
        SettingsStore store(dir.filePath(QStringLiteral("zorvane.sqlite")));
        seedStudentRecords(store, names);
    }
    double zorvane = 0;
    double bare = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        runZorvane(dir.path());
        const double z = clock.nsecsElapsed() / 1e9;
        clock.start();
        runBare(dir.filePath(RosterFile::FileName));
        const double b = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(z);
        zorvane += z;
        bare += b;
    }
    state.counters["bare_ms"] = benchmark::Counter(bare * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = zorvane / bare;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StartUpAndClose)
    ->ZORVANE_CLASS_SIZES->UseManualTime()
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

} // namespace
