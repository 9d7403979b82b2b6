#include "TestHelpers.h"
#include "TestMain.h"
#include "core/facts/MissedFacts.h"

#include <QTest>

namespace {

FactAnswers summary(int a, int b, int asked, int right, qint64 medianMs) {
    return {{}, a, b, asked, right, {medianMs}, {}};
}

} // namespace

class tst_MissedFacts : public QObject {
    Q_OBJECT

private slots:
    // The deck is what the fact chart does not show green, asked at least
    // once, each fact the way round it was asked.
    void theDeckIsWhatTheChartDoesNotShowGreen() {
        const FactChart chart = FactChart::fromSummary({
            summary(7, 8, 4, 1, 3000),   // red
            summary(8, 7, 10, 10, 2000), // green: 8 x 7 is known, 7 x 8 is not
            summary(6, 7, 10, 8, 2000),  // amber
            summary(3, 3, 10, 10, 9000), // right but slow: amber
            summary(2, 2, 1, 1, 1000),   // green
            summary(15, 3, 5, 0, 1000),  // off the grid
        });
        QStringList deck;
        for (const Factors& f : missedFacts(chart))
            deck << factorsText(f);
        QCOMPARE(deck, (QStringList{"3x3", "6x7", "7x8"}));
        QVERIFY(missedFacts(FactChart::fromSummary({})).isEmpty());
    }
};

ZORVANE_TEST(tst_MissedFacts)
#include "tst_missedfacts.moc"
