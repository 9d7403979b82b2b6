#include "TestMain.h"
#include "core/report/ReportLayout.h"

#include <QHash>
#include <QTest>

namespace {

// A line with each text starting at its character column.
QString at(std::initializer_list<std::pair<int, QString>> cells) {
    QString line;
    for (const auto& [column, text] : cells) {
        if (text.isEmpty())
            continue; // nothing printed there
        while (line.size() < column - 1)
            line += QLatin1Char(' ');
        line += text;
    }
    return line;
}

RecordFigures record(const QStringList& keys) {
    // Level, TotalCorrect, TotalAttempted, TotalTime, LastCorrect, LastAttempted, LastTime
    return RecordFigures{keys[0], keys[1], keys[2], keys[3], keys[4], keys[5], keys[6]};
}

struct Class {
    QList<report::Pupil> pupils;
    QHash<QString, RecordFigures> records;

    void add(const QString& name, bool selected, const QStringList& keys = {}) {
        pupils.append({name, selected});
        if (!keys.isEmpty())
            records.insert(name, record(keys));
    }
    QList<PrintDocument> build(bool graph) const {
        const auto read = [this](const QString& name) -> std::optional<RecordFigures> {
            return records.value(name);
        };
        const std::optional<QList<PrintDocument>> docs = report::build(pupils, graph, read);
        return docs.value_or(QList<PrintDocument>());
    }
};

// The lines of the table, after the two empty lines and the heading.
QStringList tableLines(const Class& c) {
    const QList<PrintDocument> docs = c.build(false);
    return docs.isEmpty() ? QStringList() : report::render(docs.first()).mid(3);
}

const QStringList sampleRecord{"3", "29", "50", "200", "7", "10", "35"};

} // namespace

class tst_ReportLayout : public QObject {
    Q_OBJECT

private slots:
    void theHeading() {
        Class c;
        const QStringList lines = report::render(c.build(false).first());
        QCOMPARE(lines.mid(0, 3), (QStringList{"", "",
                                               at({{1, "    Name"},
                                                   {27, "Level"},
                                                   {34, "Overall Correct"},
                                                   {51, "Overall Attempted"},
                                                   {71, "Overall %"},
                                                   {83, "Secs/Prob"},
                                                   {94, "Last Correct"},
                                                   {110, "Last Attempted"},
                                                   {128, "Last %"}})}));
        QCOMPARE(c.build(false).first().lines[2].first().kind, PrintItem::Kind::FontSize);
    }

    void pupilLines_data() {
        QTest::addColumn<QStringList>("keys"); // empty: no record at all
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QStringList>("lines");
        const auto na = [](const QString& level) {
            return at({{1, "    Anna"},
                       {29, level},
                       {41, "NA"},
                       {58, "NA"},
                       {74, "NA"},
                       {87, "NA"},
                       {99, "NA"},
                       {116, "NA"},
                       {129, "NA"}});
        };
        QTest::newRow("full line") << sampleRecord << true
                                   << QStringList{at({{1, "    Anna"},
                                                      {29, "3"},
                                                      {41, "29"},
                                                      {58, "50"},
                                                      {72, " 57  %"},
                                                      {86, "3.50"},
                                                      {99, "7"},
                                                      {116, "10"},
                                                      {127, " 70  %"}})};
        QTest::newRow("not selected") << sampleRecord << false << QStringList{na("3")};
        QTest::newRow("fresh record")
            << QStringList{"1", "0", "0", "0", "0", "0", "0"} << true << QStringList{na("1")};
        QTest::newRow("no record") << QStringList{} << true << QStringList{na("")};
        QTest::newRow("zero divisors") << QStringList{"2", "0", "0", "30", "0", "0", "30"} << true
                                       << QStringList{at({{1, "    Anna"},
                                                          {29, "2"},
                                                          {41, "0"},
                                                          {58, "0"},
                                                          {74, "NA"},
                                                          {87, "NA"},
                                                          {99, "0"},
                                                          {116, "0"},
                                                          {129, "NA"}})};
        QTest::newRow("half a second a problem")
            << QStringList{"1", "10", "10", "5", "10", "10", "5"} << true
            << QStringList{at({{1, "    Anna"},
                               {29, "1"},
                               {41, "10"},
                               {58, "10"},
                               {72, " 100  %"},
                               {86, ".50"},
                               {99, "10"},
                               {116, "10"},
                               {127, " 100  %"}})};
    }
    void pupilLines() {
        QFETCH(QStringList, keys);
        QFETCH(bool, selected);
        QFETCH(QStringList, lines);
        Class c;
        c.add("Anna", selected, keys);
        QCOMPARE(tableLines(c), lines);
    }

    void aLongNamePushesTheLineOn() {
        Class c;
        const QString name(26, QLatin1Char('W')); // four blanks and 26 letters pass column 28
        c.add(name, true, sampleRecord);
        const QStringList lines = tableLines(c);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], "    " + name);
        QCOMPARE(lines[1], at({{29, "3"},
                               {41, "29"},
                               {58, "50"},
                               {72, " 57  %"},
                               {86, "3.50"},
                               {99, "7"},
                               {116, "10"},
                               {127, " 70  %"}}));

        // In the charts the bar goes to column 25 of the next line.
        const QStringList chart = report::render(c.build(true).first());
        const int levels = chart.indexOf(at({{7, "Levels"}}));
        QVERIFY(levels > 0);
        QCOMPARE(chart.mid(levels + 1, 2),
                 (QStringList{"    " + name, at({{25, QString(99, '*')}})})); // 33 times 3
    }

    void levelBars_data() {
        QTest::addColumn<QStringList>("levels");
        QTest::addColumn<QList<int>>("stars");
        QTest::newRow("1, 3, 8: scale 12") << QStringList{"1", "3", "8"} << QList<int>{12, 36, 96};
        QTest::newRow("1, 2, 4: scale 25") << QStringList{"1", "2", "4"} << QList<int>{25, 50, 100};
        QTest::newRow("200: scale 0") << QStringList{"1", "200"} << QList<int>{0, 0};
        QTest::newRow("all 0") << QStringList{"0", "0"} << QList<int>{0, 0};
        QTest::newRow("negative and empty") << QStringList{"-3", "", "2"} << QList<int>{0, 0, 100};
        QTest::newRow("too large a level") << QStringList{"1e300", "5"} << QList<int>{0, 0};
    }
    void levelBars() {
        QFETCH(QStringList, levels);
        QFETCH(QList<int>, stars);
        Class c;
        for (int i = 0; i < levels.size(); ++i)
            c.add(QStringLiteral("P%1").arg(i), true, {levels[i], "0", "0", "0", "0", "0", "0"});
        const QStringList lines = report::render(c.build(true).first());
        const int heading = lines.indexOf(at({{7, "Levels"}}));
        QVERIFY(heading > 0);
        QCOMPARE(lines.mid(heading - 2, 2), (QStringList{"", ""}));
        for (int i = 0; i < levels.size(); ++i)
            QCOMPARE(lines[heading + 1 + i],
                     at({{1, QStringLiteral("    P%1").arg(i)}, {25, QString(stars[i], '*')}}));
    }

    void percentageBars() {
        Class c;
        c.add("Anna", false, {"1", "29", "50", "0", "0", "0", "0"});
        c.add("Ben", true, {"1", "50", "50", "9", "0", "0", "0"});
        c.add("Carl", true, {"1", "0", "0", "0", "0", "0", "0"});
        c.add("Dora", true);
        const PrintDocument doc = c.build(true).first();
        const QStringList lines = report::render(doc);
        const int heading = lines.indexOf(at({{7, "Percentages"}}));
        QVERIFY(heading > 0);
        QCOMPARE(lines.mid(heading + 1), (QStringList{at({{1, "    Anna"}, {25, QString(57, '*')}}),
                                                      at({{1, "    Ben"}, {25, QString(100, '*')}}),
                                                      "    Carl", "    Dora"}));
        // The two chart headings are the only bold text.
        int bold = 0;
        for (const PrintLine& line : doc.lines)
            for (const PrintItem& item : line)
                bold += item.kind == PrintItem::Kind::BoldOn;
        QCOMPARE(bold, 2);
    }

    void documents_data() {
        QTest::addColumn<int>("pupils");
        QTest::addColumn<bool>("graph");
        QTest::addColumn<int>("documents");
        QTest::newRow("15 with the graph") << 15 << true << 1;
        QTest::newRow("16 with the graph") << 16 << true << 2;
        QTest::newRow("16 without") << 16 << false << 1;
        QTest::newRow("30 with the graph") << 30 << true << 2;
        QTest::newRow("31 with the graph") << 31 << true << 3;
        QTest::newRow("31 without") << 31 << false << 1;
        QTest::newRow("nobody") << 0 << true << 1;
    }
    void documents() {
        QFETCH(int, pupils);
        QFETCH(bool, graph);
        QFETCH(int, documents);
        Class c;
        for (int i = 0; i < pupils; ++i)
            c.add(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), i % 2 == 0, sampleRecord);
        const QList<PrintDocument> docs = c.build(graph);
        QCOMPARE(docs.size(), documents);
        if (documents > 1)
            QCOMPARE(report::render(docs[1]).mid(0, 3), (QStringList{"", "", at({{7, "Levels"}})}));
        if (documents > 2)
            QCOMPARE(report::render(docs[2]).mid(0, 3),
                     (QStringList{"", "", at({{7, "Percentages"}})}));
    }

    void anUnreadableStoreMakesNoReport() {
        const auto failing = [](const QString&) -> std::optional<RecordFigures> {
            return std::nullopt;
        };
        QVERIFY(!report::build({{"Anna", true}}, true, failing));
    }
};

ZORVANE_TEST(tst_ReportLayout)
#include "tst_reportlayout.moc"
