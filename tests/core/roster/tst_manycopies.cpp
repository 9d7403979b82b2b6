#include "TestMain.h"
#include "TestStores.h"
#include "core/results/QuizRecord.h"
#include "core/roster/RosterFile.h"
#include "core/roster/RosterSession.h"
#include "core/roster/RosterTable.h"
#include "core/store/SettingsStore.h"
#include "core/store/StudentRecord.h"

#include <QHash>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <random>

namespace {

// What the copies recorded, pupil by pupil, as the store must show it.
struct Recorded {
    QMutex mutex;
    QHash<QString, long long> attempted;
    QHash<QString, long long> answers;
    int quizzes = 0;
    int failures = 0;
    QStringList failed;
};

} // namespace

// Several copies of the program at once on one store and one roster, each
// in a thread of its own with its own connection, lock and list: they add
// names, start quizzes for names their own list does not show yet (another
// copy listed them) and record them. Every quiz is in the totals at the end,
// and every answer in the log: seeding never writes over a record.
class tst_ManyCopies : public QObject {
    Q_OBJECT

    test_store::Files m_files;

private slots:
    void init() { m_files.reset(); }

    void noCopyLosesAnotherCopysQuizzes() {
        QTemporaryDir dir;
        const QString roster = dir.filePath(RosterFile::FileName);
        StoreConfig config = m_files.config();
        config.owner = false; // each copy a computer of the lab
        Recorded recorded;
        constexpr int copies = 4;
        constexpr int actions = 60;
        QList<QThread*> threads;
        for (int copy = 0; copy < copies; ++copy) {
            threads << QThread::create([&, copy] {
                SettingsStore store(config);
                std::unique_ptr<Roster> list;
                if (store.isShared())
                    list = std::make_unique<RosterTable>(store);
                else
                    list = std::make_unique<RosterFile>(roster);
                RosterSession session(*list, store);
                session.load();
                std::mt19937 random(7 + copy);
                for (int i = 0; i < actions; ++i) {
                    const QString pupil = QStringLiteral("Pupil %1").arg(random() % 9);
                    const unsigned what = random() % 10;
                    if (what < 2) {
                        session.add(pupil);
                        session.seedListed();
                        session.save();
                        continue;
                    }
                    if (what < 3) {
                        session.refresh();
                        continue;
                    }
                    // A quiz start, as the quiz start does it, then the quiz.
                    session.seedListed();
                    if (!session.isListed(pupil))
                        session.listAndSeed(pupil);
                    session.save();
                    const int completed = 1 + int(random() % 5);
                    QList<Answer> answers;
                    for (int a = 0; a < completed; ++a)
                        answers << Answer{2, 3 + a, true, 900, QDateTime::currentDateTimeUtc()};
                    const auto kept =
                        recordQuiz(store, pupil, {completed, completed, 10}, false, answers);
                    QMutexLocker lock(&recorded.mutex);
                    if (!kept) {
                        ++recorded.failures;
                        recorded.failed << store.lastError();
                        continue;
                    }
                    recorded.attempted[pupil] += completed;
                    recorded.answers[pupil] += completed;
                    ++recorded.quizzes;
                }
            });
        }
        for (QThread* t : std::as_const(threads))
            t->start();
        for (QThread* t : std::as_const(threads)) {
            QVERIFY(t->wait(120000));
            delete t;
        }
        QVERIFY2(recorded.failures == 0, qPrintable(recorded.failed.join('\n')));
        QVERIFY(recorded.quizzes > copies * actions / 2);
        SettingsStore store(config);
        for (auto it = recorded.attempted.cbegin(); it != recorded.attempted.cend(); ++it) {
            QCOMPARE(store.read(it.key(), RecordKey::TotalAttempted), QString::number(it.value()));
            const auto history = store.answers().history({it.key()});
            QVERIFY(history);
            long long given = 0;
            for (const FactAnswers& f : *history)
                given += f.asked;
            QCOMPARE(given, recorded.answers.value(it.key()));
        }
    }
};

ZORVANE_TEST(tst_ManyCopies)
#include "tst_manycopies.moc"
