#include "CycleRandom.h"
#include "TestHelpers.h"
#include "TestMain.h"
#include "bench/term/PlainDeck.h"

#include <QTest>

// The plain deck of the simulated term, and through it the rule every deck
// deals by: a miss comes back three problems later.
class tst_PlainDeck : public QObject {
    Q_OBJECT

private slots:
    // A table of quizzes: the deck, the answers given (r or w, one per
    // problem), and the problems dealt.
    void dealing_data() {
        QTest::addColumn<QStringList>("deck");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QStringList>("dealt");
        const QStringList three{"7x8", "6x7", "3x3"};
        // The shuffle with r = 0.99 always keeps the order; dealt last first.
        QTest::newRow("each once a round, then again")
            << three << "rrrrrrr" << QStringList{"3x3", "6x7", "7x8", "3x3", "6x7", "7x8", "3x3"};
        QTest::newRow("a miss comes back three problems later")
            << three << "wrrrrrr" << QStringList{"3x3", "6x7", "7x8", "3x3", "3x3", "6x7", "7x8"};
        QTest::newRow("missed again, back again")
            << three << "wrrwrrrr"
            << QStringList{"3x3", "6x7", "7x8", "3x3", "3x3", "6x7", "3x3", "7x8"};
        QTest::newRow("two misses, two returns")
            << three << "wwrrrrr" << QStringList{"3x3", "6x7", "7x8", "3x3", "6x7", "3x3", "6x7"};
        QTest::newRow("one fact") << QStringList{"9x9"} << "wrr"
                                  << QStringList{"9x9", "9x9", "9x9"};
    }
    void dealing() {
        QFETCH(QStringList, deck);
        QFETCH(QString, answers);
        QFETCH(QStringList, dealt);
        QList<Factors> facts;
        for (const QString& f : deck)
            facts.append({std::int16_t(f.section('x', 0, 0).toInt()),
                          std::int16_t(f.section('x', 1, 1).toInt())});
        Cycle random({0.99});
        PlainDeck source(facts, random);
        QStringList got;
        for (const QChar answer : answers) {
            const Factors f = source.next();
            got << factorsText(f);
            source.judged(f, answer == 'r');
        }
        QCOMPARE(got, dealt);
    }

    // Shuffled: each round deals every fact once, in an order of its own.
    void everyRoundDealsEveryFactOnce() {
        QList<Factors> facts;
        for (std::int16_t a = 1; a <= 6; ++a)
            facts.append({a, std::int16_t(a + 1)});
        Cycle random({0.1, 0.7, 0.3, 0.9, 0.5, 0.2, 0.8});
        PlainDeck source(facts, random);
        QList<QStringList> rounds;
        for (int round = 0; round < 3; ++round) {
            QStringList dealt;
            for (int i = 0; i < facts.size(); ++i)
                dealt << factorsText(source.next());
            rounds << dealt;
            QStringList sorted = dealt;
            sorted.sort();
            QCOMPARE(sorted, (QStringList{"1x2", "2x3", "3x4", "4x5", "5x6", "6x7"}));
        }
        QVERIFY(rounds[0] != rounds[1] || rounds[1] != rounds[2]);
    }
};

ZORVANE_TEST(tst_PlainDeck)
#include "tst_plaindeck.moc"
