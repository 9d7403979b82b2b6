// The actions a pupil or teacher waits for, through the main window as the
// tests drive it, at 30, 1,000 and 10,000 pupils. Each includes the event
// loop's work that it leaves behind (layout, painting, deferred deletes).
#include "BenchSupport.h"
#include "Harness.h"
#include "core/roster/RosterFormat.h"
#include "core/store/StudentRecord.h"
#include "gui/quiz/QuizSettingsPanel.h"
#include "gui/quiz/frmMain.h"
#include "gui/results/frmResults.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// A main window on a roster of n pupils, each with a record unless told
// otherwise; modal windows open without a loop and their clocks stay still.
// ZORVANE_BENCH_STORE=postgres: on the lab's server that PGHOST and the
// rest name, its tables made afresh for each class.
bool onLab() {
    return qEnvironmentVariable("ZORVANE_BENCH_STORE") == QLatin1String("postgres");
}

std::optional<StoreConfig> labStore() {
    if (!onLab())
        return std::nullopt;
    static QTemporaryDir unused;
    return benchStore(unused);
}

class School : public Harness {
public:
    explicit School(int pupils, bool records = true) : Harness(labStore()) {
        const QStringList names = classOf(pupils);
        if (onLab())
            roster().apply(names, {});
        else
            writeRoster(roster_format::serialize(names));
        if (records)
            seedStudentRecords(store(), names);
        services.setModalHandler([this](QDialog* d) {
            if (auto* m = qobject_cast<frmMain*>(d)) {
                m->Timer1->stop();
                drill = m;
            } else if (auto* r = qobject_cast<frmResults*>(d)) {
                r->Timer1->stop();
                results = r;
            }
        });
        frmLogin& w = start();
        w.show();
        settle();
    }
    void type(const QString& name) { window().txtName->setText(name); }
    void leaveQuiz() {
        if (results) {
            results->Timer1_Timer();
            results->Command1_Click();
        } else if (drill) {
            drill->finish();
        }
        settle();
    }

    QPointer<frmMain> drill;
    QPointer<frmResults> results;
};

void BM_AddName(benchmark::State& state) {
    School s(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        s.type(QStringLiteral("New pupil %1").arg(i++));
        s.window().cmdAddName->click();
        settle();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AddName)->ZORVANE_CLASS_SIZES->Complexity()->Unit(benchmark::kMillisecond);

void BM_DeleteName(benchmark::State& state) {
    School s(int(state.range(0)));
    frmLogin& w = s.window();
    for (auto _ : state) {
        state.PauseTiming();
        const QString deleted = w.names().value(w.names().size() / 2);
        w.selectName(deleted);
        settle();
        state.ResumeTiming();
        s.window().cmdDeleteName->click();
        settle();
        state.PauseTiming();
        // The same name back, so that the class keeps its size.
        s.type(deleted);
        s.window().cmdAddName->click();
        settle();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DeleteName)->ZORVANE_CLASS_SIZES->Complexity()->Unit(benchmark::kMillisecond);

void BM_StartQuiz(benchmark::State& state) {
    School s(int(state.range(0)));
    s.type(classOf(1).first());
    for (auto _ : state) {
        s.window().cmdStart->click();
        settle();
        state.PauseTiming();
        s.leaveQuiz();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StartQuiz)->ZORVANE_CLASS_SIZES->Complexity()->Unit(benchmark::kMillisecond);

void BM_Answer(benchmark::State& state) {
    School s(int(state.range(0)));
    s.window().settings->txtNumberProblem->setText(QStringLiteral("30000"));
    s.type(classOf(1).first());
    s.window().cmdStart->click();
    settle();
    for (auto _ : state) {
        s.drill->txtAnswer->setText(QStringLiteral("12"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(s.drill->txtAnswer, &enter);
        settle();
    }
    s.leaveQuiz();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Answer)->ZORVANE_CLASS_SIZES->Complexity()->Unit(benchmark::kMillisecond);

// From the end of a quiz (the quiz recorded durably first) to the results
// window's first paint. Counters: saved_ms, to the window's show (the quiz
// recorded with its disk sync, the figures filled in), and drawn_ms, from
// its show to its first paint.
void BM_ResultsWindow(benchmark::State& state) {
    School s(int(state.range(0)));
    s.type(classOf(1).first());
    QElapsedTimer clock;
    FirstPaintOf<frmResults> painted(clock);
    double saved = 0;
    double drawn = 0;
    for (auto _ : state) {
        s.window().cmdStart->click();
        settle();
        painted.reset();
        clock.start();
        s.drill->TestOver();
        settle();
        state.SetIterationTime(painted.seconds());
        saved += painted.shownSeconds();
        drawn += painted.seconds() - painted.shownSeconds();
        s.leaveQuiz();
    }
    state.counters["saved_ms"] =
        benchmark::Counter(saved * 1000, benchmark::Counter::kAvgIterations);
    state.counters["drawn_ms"] =
        benchmark::Counter(drawn * 1000, benchmark::Counter::kAvgIterations);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ResultsWindow)
    ->ZORVANE_CLASS_SIZES->UseManualTime()
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// What BM_ResultsWindow is held against: a bare dialog with the same
// widgets (a heading, three group boxes of 3, 3 and 4 rows of two labels, a
// word-wrapped message and a button), made, shown and painted; no store, no
// figures, no names for a screen reader. drawn_ms: from its show to its
// first paint.
void BM_BareResultsDialog(benchmark::State& state) {
    QElapsedTimer clock;
    FirstPaintOf<QDialog> painted(clock);
    double drawn = 0;
    for (auto _ : state) {
        painted.reset();
        clock.start();
        auto* dialog = new QDialog;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QGridLayout(dialog);
        layout->addWidget(new QLabel(QStringLiteral("Results")), 0, 0, 1, 2);
        const auto box = [&](int rows, int row, int column, int rowSpan, bool message) {
            auto* frame = new QGroupBox(QStringLiteral("Statistics"));
            auto* grid = new QGridLayout(frame);
            if (message) {
                auto* text = new QLabel(QStringLiteral("Sorry, You didn't move up to next level."));
                text->setWordWrap(true);
                grid->addWidget(text, 0, 0, 1, 2);
            }
            for (int r = 0; r < rows; ++r) {
                grid->addWidget(new QLabel(QStringLiteral("Total Correct:")), r + 1, 0);
                grid->addWidget(new QLabel(QStringLiteral("7")), r + 1, 1);
            }
            layout->addWidget(frame, row, column, rowSpan, 1);
        };
        box(3, 1, 0, 1, false);
        box(3, 2, 0, 1, false);
        box(4, 1, 1, 2, true);
        layout->addWidget(new QPushButton(QStringLiteral("Exit")), 3, 1);
        dialog->show();
        settle();
        state.SetIterationTime(painted.seconds());
        drawn += painted.seconds() - painted.shownSeconds();
        dialog->close();
        settle();
    }
    state.counters["drawn_ms"] =
        benchmark::Counter(drawn * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BareResultsDialog)->UseManualTime()->Unit(benchmark::kMillisecond);

void closeMainWindow(benchmark::State& state, bool records) {
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<School>(int(state.range(0)), records);
        state.ResumeTiming();
        s->close();
        settle();
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

void BM_CloseMainWindow(benchmark::State& state) {
    closeMainWindow(state, true);
}
BENCHMARK(BM_CloseMainWindow)->ZORVANE_CLASS_SIZES->Complexity()->Unit(benchmark::kMillisecond);

// The first close of a roster whose pupils have no records yet (a class list
// made in another program): every pupil gets a fresh record.
void BM_FirstCloseWithoutRecords(benchmark::State& state) {
    closeMainWindow(state, false);
}
BENCHMARK(BM_FirstCloseWithoutRecords)
    ->ZORVANE_CLASS_SIZES->Complexity()
    ->Unit(benchmark::kMillisecond);

} // namespace
