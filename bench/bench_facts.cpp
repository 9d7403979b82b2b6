// The fact chart of a class of 1,000 pupils with 100,000 and 1,000,000
// answers kept, as the window opens it; one pupil's chart; one quiz recorded
// into such a store; and what the store takes per answer.
#include "BenchSupport.h"
#include "core/facts/FactChart.h"
#include "core/facts/Practice.h"
#include "core/learning/FactLearner.h"
#include "core/results/QuizRecord.h"
#include "core/store/SettingsStore.h"
#include "core/store/StudentRecord.h"
#include "core/store/Transaction.h"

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
        transact(store.connection(), Transaction::Lock::Lab, Transaction::Change::None, [&] {
            for (int given = 0; given < perPupil; given += 20) {
                if (!store.answers().save(name,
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
        const auto summary = kept.store->answers().recent(kept.names);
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
        const auto summary = kept.store->answers().recent({kept.names[classSize / 2]});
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

// What the memory of the facts adds to recording a quiz, in CPU alone: a
// quiz of 20 answers taken in by the learner from the states the store
// holds (its reads and writes are the three statements beside the summary's).
void BM_LearnQuiz(benchmark::State& state) {
    std::mt19937 random(5);
    qint64 when = QDateTime(QDate(2026, 9, 1), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch();
    FactLearner history;
    for (int i = 0; i < 2000; ++i)
        for (const Answer& a : quizOf(random, 1, when))
            history.take(a, a.asked.toMSecsSinceEpoch());
    const QList<Answer> quiz = quizOf(random, 20, when);
    for (auto _ : state) {
        FactLearner learner;
        for (const PairMemory& m : history.memory())
            learner.setMemory(m);
        for (const Answer& a : quiz)
            learner.take(a, a.asked.toMSecsSinceEpoch());
        benchmark::DoNotOptimize(learner.weeks());
    }
}
BENCHMARK(BM_LearnQuiz)->Unit(benchmark::kMicrosecond);

// A practice session dealt for a pupil with ten years of answers (120,000:
// 40 weeks a year, three quizzes of 100 answers a week) in the store of a
// million: the pupil's facts and memory read, the plan made, 20 problems
// dealt.
void BM_DealPractice(benchmark::State& state) {
    Kept& kept = storeWith(1'000'000);
    static const QString veteran = QStringLiteral("Ten Years");
    static const bool made = [&] {
        std::mt19937 random(3);
        qint64 when = QDateTime(QDate(2016, 9, 1), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch();
        seedStudentRecord(*kept.store, veteran);
        Connection& c = kept.store->connection();
        return transact(c, Transaction::Lock::Lab, Transaction::Change::None, [&] {
            for (int quiz = 0; quiz < 1200; ++quiz) {
                when += 2 * 86400000LL;
                if (!kept.store->answers().save(veteran, quizOf(random, 100, when)))
                    return false;
            }
            return true;
        });
    }();
    if (!made) {
        state.SkipWithError("the pupil's answers could not be stored");
        return;
    }
    FixedSeedRandom random;
    const qint64 now = QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch();
    for (auto _ : state) {
        AnswerStore& answers = kept.store->answers();
        const auto facts = answers.recent({veteran});
        const auto memory = answers.memory(veteran);
        PracticeDeck deck(planPractice(*memory, FactChart::fromSummary(*facts), now), random);
        for (int i = 0; i < 20; ++i)
            benchmark::DoNotOptimize(deck.next());
    }
}
BENCHMARK(BM_DealPractice)->Unit(benchmark::kMillisecond);

// A store of the version before, its million answers taken into the facts'
// memory and weekly counts when it first opens.
void BM_RelearnStore(benchmark::State& state) {
    Kept& kept = storeWith(1'000'000);
    for (auto _ : state)
        benchmark::DoNotOptimize(kept.store->answers().relearnAll());
}
BENCHMARK(BM_RelearnStore)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
