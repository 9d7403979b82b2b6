#include "CycleRandom.h"
#include "core/facts/MissedFacts.h"

#include <QTest>

namespace {

FactAnswers fact(int a, int b, int asked, int right, qint64 medianMs) {
    return {{}, a, b, asked, right, {medianMs}, {}};
}

QString text(const Factors& f) {
    return QStringLiteral("%1x%2").arg(f.first).arg(f.second);
}

} // namespace

class tst_MissedFacts : public QObject {
    Q_OBJECT

private slots:
    // The deck is what the fact chart does not show green, asked at least
    // once, each fact the way round it was asked.
    void theDeckIsWhatTheChartDoesNotShowGreen() {
        const FactChart chart = FactChart::fromSummary({
            fact(7, 8, 4, 1, 3000),   // red
            fact(8, 7, 10, 10, 2000), // green: 8 x 7 is known, 7 x 8 is not
            fact(6, 7, 10, 8, 2000),  // amber
            fact(3, 3, 10, 10, 9000), // right but slow: amber
            fact(2, 2, 1, 1, 1000),   // green
            fact(15, 3, 5, 0, 1000),  // off the grid
        });
        QStringList deck;
        for (const Factors& f : missedFacts(chart))
            deck << text(f);
        QCOMPARE(deck, (QStringList{"3x3", "6x7", "7x8"}));
        QVERIFY(missedFacts(FactChart::fromSummary({})).isEmpty());
    }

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
        MissedDeck source(facts, random);
        QStringList got;
        for (const QChar answer : answers) {
            const Factors f = source.next();
            got << text(f);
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
        MissedDeck source(facts, random);
        QList<QStringList> rounds;
        for (int round = 0; round < 3; ++round) {
            QStringList dealt;
            for (int i = 0; i < facts.size(); ++i)
                dealt << text(source.next());
            rounds << dealt;
            QStringList sorted = dealt;
            sorted.sort();
            QCOMPARE(sorted, (QStringList{"1x2", "2x3", "3x4", "4x5", "5x6", "6x7"}));
        }
        QVERIFY(rounds[0] != rounds[1] || rounds[1] != rounds[2]);
    }
};

QTEST_GUILESS_MAIN(tst_MissedFacts)
#include "tst_missedfacts.moc"
