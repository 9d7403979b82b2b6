#include "TestMain.h"
#include "core/facts/FactChart.h"
#include "core/learning/RecentAnswers.h"
#include "core/report/ReportLayout.h"

#include <QTest>

namespace {

FactAnswers fact(const QString& pupil, int a, int b, int asked, int right, QList<qint64> ms,
                 const QString& last = QStringLiteral("2026-12-01T10:00:00.000Z")) {
    return {pupil, a, b, asked, right, ms, QDateTime::fromString(last, Qt::ISODateWithMs)};
}

// Reads CSV as spreadsheets do (RFC 4180): quoted fields may hold the
// separator, doubled quotes and line breaks. German and French settings
// read ";" as the separator, and some read a tab.
QList<QStringList> readCsv(const QString& text, QChar separator = ',') {
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            row << field;
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(FactColour)

class tst_FactChart : public QObject {
    Q_OBJECT

private slots:
    void colours_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("right");
        QTest::addColumn<qint64>("median");
        QTest::addColumn<FactColour>("colour");
        QTest::newRow("never asked") << 0 << 0 << qint64(-1) << FactColour::None;
        QTest::newRow("half right") << 10 << 5 << qint64(1000) << FactColour::Red;
        QTest::newRow("59 %") << 100 << 59 << qint64(1000) << FactColour::Red;
        QTest::newRow("60 %") << 10 << 6 << qint64(1000) << FactColour::Amber;
        QTest::newRow("89 %, quick") << 100 << 89 << qint64(1000) << FactColour::Amber;
        QTest::newRow("90 %, 5 s") << 10 << 9 << qint64(5000) << FactColour::Green;
        QTest::newRow("90 %, a hair slower") << 10 << 9 << qint64(5001) << FactColour::Amber;
        QTest::newRow("all right, slow") << 4 << 4 << qint64(12000) << FactColour::Amber;
    }
    void colours() {
        QFETCH(int, asked);
        QFETCH(int, right);
        QFETCH(qint64, median);
        QFETCH(FactColour, colour);
        FactCell cell{asked, right, median < 0 ? std::nullopt : std::optional<qint64>(median), {}};
        QCOMPARE(factColour(cell), colour);
    }

    void medians() {
        QCOMPARE(medianOf({}), std::nullopt);
        QCOMPARE(medianOf({3000}), std::optional<qint64>(3000));
        QCOMPARE(medianOf({5000, 1000, 3000}), std::optional<qint64>(3000));
        QCOMPARE(medianOf({4000, 1000, 2000, 9000}), std::optional<qint64>(3000));
    }

    // What a pupil's fact keeps of the answers: the latest 10, the times to
    // a hundredth of a second.
    void latestAnswers_data() {
        QTest::addColumn<QString>("given"); // answers oldest first: r or w, each 1 s
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("latestFirst");
        QTest::newRow("none") << "" << 0 << 0 << "";
        QTest::newRow("one wrong") << "w" << 1 << 0 << "w";
        QTest::newRow("ten") << "wrwrwrwrwr" << 10 << 5 << "rwrwrwrwrw";
        QTest::newRow("old misses fall out") << "wwwrrrrrrrrrr" << 10 << 10 << "rrrrrrrrrr";
        QTest::newRow("a new miss counts") << "rrrrrrrrrrrw" << 10 << 9 << "wrrrrrrrrr";
    }
    void latestAnswers() {
        QFETCH(QString, given);
        QFETCH(int, asked);
        QFETCH(int, right);
        QFETCH(QString, latestFirst);
        RecentAnswers recent;
        qint64 when = 1000;
        for (const QChar c : given)
            recent.add(c == 'r', 1000, when += 1000);
        // Kept and read back as the store keeps them.
        recent = RecentAnswers::unpack(recent.rightBits, recent.packedTimes(), recent.lastAsked);
        QCOMPARE(recent.asked(), asked);
        QCOMPARE(recent.right(), right);
        QString marks;
        for (int i = 0; i < recent.asked(); ++i)
            marks += (recent.rightBits >> i) & 1 ? 'r' : 'w';
        QCOMPARE(marks, latestFirst);
        QCOMPARE(recent.lastAsked, given.isEmpty() ? 0 : 1000 + 1000 * given.size());
    }

    void latestTimes() {
        RecentAnswers recent;
        for (const qint64 ms : {1234, 7, 2'000'000, 2000})
            recent.add(true, ms, 1);
        recent = RecentAnswers::unpack(recent.rightBits, recent.packedTimes(), recent.lastAsked);
        // Rounded to 10 ms; an answer of over 11 minutes counts as 655.35 s.
        QCOMPARE(recent.ms, (QList<qint64>{2000, 655350, 10, 1230}));
        QCOMPARE(recent.median(), std::optional<qint64>(1615));
    }

    void charts() {
        QVERIFY(FactChart::fromSummary({}).answers() == 0);
        QCOMPARE(FactChart::fromSummary({}).cell(7, 8).asked, 0);

        // The class: two pupils' answers to 7 x 8 add up, their times form one median.
        const FactChart c = FactChart::fromSummary({
            fact("Anna", 7, 8, 3, 1, {1000, 2000, 9000}, "2026-12-01T10:00:00.000Z"),
            fact("Ben", 7, 8, 2, 2, {3000, 4000}, "2026-12-02T10:00:00.000Z"),
            fact("Ben", 3, 4, 1, 1, {800}),
            fact("Ben", 13, 2, 2, 0, {5000, 6000}), // a random bound above 12
            fact("Ben", 2, 45, 1, 1, {100}),        // a teacher's bound of 45
        });
        const FactCell& f = c.cell(7, 8);
        QCOMPARE(f.asked, 5);
        QCOMPARE(f.right, 3);
        QCOMPARE(f.medianMs, std::optional<qint64>(3000));
        QCOMPARE(f.lastAsked, QDateTime::fromString("2026-12-02T10:00:00.000Z", Qt::ISODateWithMs));
        QCOMPARE(factColour(f), FactColour::Amber);
        QCOMPARE(c.cell(8, 7).asked, 0); // 8 x 7 is a fact of its own
        QCOMPARE(factColour(c.cell(3, 4)), FactColour::Green);
        QCOMPARE(c.outside(), 3);
        QCOMPARE(c.answers(), 9);
    }

    void csvReadsBackAsWritten() {
        const QList<FactAnswers> rows{
            fact("O'Brien, \"Jo\"", 7, 8, 3, 1, {1000, 2000, 9000}),
            fact("Ann\nMarie", 3, 4, 1, 1, {800}),
            fact("Anna", 13, 2, 2, 0, {5000, 6000}),
        };
        const QByteArray csv = factsCsv(rows);
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> read = readCsv(QString::fromUtf8(csv.mid(3)));
        QCOMPARE(read.size(), 4);
        QCOMPARE(read[0], (QStringList{"Pupil", "First factor", "Second factor", "Asked", "Right",
                                       "Median seconds", "Last asked"}));
        const QString last = QDateTime::fromString("2026-12-01T10:00:00.000Z", Qt::ISODateWithMs)
                                 .toLocalTime()
                                 .toString("yyyy-MM-dd HH:mm:ss");
        QCOMPARE(read[1], (QStringList{"Ann\nMarie", "3", "4", "1", "1", "0.80", last}));
        QCOMPARE(read[2], (QStringList{"Anna", "13", "2", "2", "0", "5.50", last}));
        QCOMPARE(read[3], (QStringList{"O'Brien, \"Jo\"", "7", "8", "3", "1", "2.00", last}));
    }

    // A name that starts like a formula is written as text: a spreadsheet
    // would run it even inside quotes.
    void csvNamesNeverRunAsFormulas_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cell");
        QTest::newRow("equals") << "=HYPERLINK(\"http://x\",\"Anna\")"
                                << "'=HYPERLINK(\"http://x\",\"Anna\")";
        QTest::newRow("plus") << "+1+2"
                              << "'+1+2";
        QTest::newRow("minus") << "-2+3"
                               << "'-2+3";
        QTest::newRow("at") << "@SUM(A1)"
                            << "'@SUM(A1)";
        QTest::newRow("tab") << "\t=1"
                             << "'\t=1";
        QTest::newRow("carriage return") << "\r=1"
                                         << "'\r=1";
        QTest::newRow("a formula sign inside") << "Anna=Ben"
                                               << "Anna=Ben";
        QTest::newRow("a plain name") << "Anna"
                                      << "Anna";
    }
    void csvNamesNeverRunAsFormulas() {
        QFETCH(QString, name);
        QFETCH(QString, cell);
        const QByteArray csv = factsCsv({fact(name, 2, 3, 1, 1, {900})});
        const QList<QStringList> read = readCsv(QString::fromUtf8(csv.mid(3)));
        QCOMPARE(read.size(), 2);
        QCOMPARE(read[1].value(0), cell);
    }

    // Whatever separator a spreadsheet reads, no cell starts a formula.
    void noCellStartsAFormulaWhateverTheSeparator_data() {
        QTest::addColumn<QChar>("separator");
        QTest::newRow("comma") << QChar(',');
        QTest::newRow("semicolon") << QChar(';');
        QTest::newRow("tab") << QChar('\t');
    }
    void noCellStartsAFormulaWhateverTheSeparator() {
        QFETCH(QChar, separator);
        const QByteArray csv =
            factsCsv({fact("Max;=10*10;", 2, 3, 1, 1, {900}), fact("Ida\t=1+1", 2, 3, 1, 1, {900}),
                      fact("Eva,+2", 2, 3, 1, 1, {900}), fact("Ole;@SUM(A1)", 2, 3, 1, 1, {900})});
        const QList<QStringList> read = readCsv(QString::fromUtf8(csv.mid(3)), separator);
        QCOMPARE(read.size(), 5);
        for (const QStringList& row : read) {
            for (const QString& cell : row)
                QVERIFY2(cell.isEmpty() || !QStringLiteral("=+-@").contains(cell.front()),
                         qPrintable(cell));
        }
    }

    void onePagePerChart() {
        const FactChart chart =
            FactChart::fromSummary({fact("Anna", 7, 8, 3, 1, {1000, 2000, 9000})});
        const PrintDocument doc =
            chartsDocument({{"Facts of the class", chart}, {"Facts of Anna", chart}});
        int breaks = 0;
        for (const PrintLine& line : doc.lines)
            for (const PrintItem& item : line)
                breaks += item.kind == PrintItem::Kind::PageBreak;
        QCOMPARE(breaks, 1);
        const QStringList text = report::render(doc);
        QCOMPARE(text.first(), QStringLiteral("Facts of the class"));
        QVERIFY(text.contains("\fFacts of Anna"));
        // Row 7: the cell of 7 x 8 shows 33 % and the median of 2.0 s.
        const QString row7 = text[3 + 2 * 6];
        QVERIFY2(row7.startsWith(QStringLiteral("7 \u00D7")) && row7.contains("R 33%"),
                 qPrintable(row7));
        QVERIFY(text[4 + 2 * 6].contains("2.0 s"));
        // The colour rule is on the page, within the grid's width (so
        // within the page's margins), every word of it.
        const int width = 7 + 12 * 8; // the grid: the row heads, then 12 cells of 8 columns
        int legendLines = 0;
        QString legend;
        for (const QString& line : text) {
            if (line.startsWith("Each pupil's") || legendLines > 0) {
                if (line.isEmpty() || line.startsWith('\f'))
                    break;
                QVERIFY2(line.size() <= width, qPrintable(line));
                legend += (legend.isEmpty() ? "" : " ") + line;
                ++legendLines;
            }
        }
        QVERIFY(legendLines > 1);
        QCOMPARE(legend, factLegend());
    }

    // Each colour has its letter, so the chart reads on a black-and-white
    // printer too.
    void everyColourHasItsLetter_data() {
        QTest::addColumn<int>("right");
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("red below 60 %") << 5 << qint64(1000) << "R 50%";
        QTest::newRow("amber at 60 %") << 6 << qint64(1000) << "A 60%";
        QTest::newRow("amber: right but slow") << 10 << qint64(5100) << "A 100%";
        QTest::newRow("green") << 9 << qint64(5000) << "G 90%";
        QTest::newRow("blue: automatic") << 10 << qint64(2900) << "B 100%";
    }
    void everyColourHasItsLetter() {
        QFETCH(int, right);
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        FactCell cell;
        cell.asked = 10;
        cell.right = right;
        cell.medianMs = ms;
        QCOMPARE(markedShareText(cell), text);
        QCOMPARE(markedShareText(FactCell{}), QString());
    }
};

ZORVANE_TEST(tst_FactChart)
#include "tst_factchart.moc"
