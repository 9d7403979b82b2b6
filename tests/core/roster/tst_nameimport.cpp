#include "TestMain.h"
#include "core/roster/NameImport.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using name_import::Choice;
using name_import::Line;

Q_DECLARE_METATYPE(name_import::Choice)

namespace {

QByteArray utf16(const QString& text) {
    QStringEncoder encoder(QStringEncoder::Utf16LE);
    return QByteArray("\xFF\xFE", 2) + QByteArray(encoder.encode(text));
}

} // namespace

class tst_NameImport : public QObject {
    Q_OBJECT

private slots:
    // The files a school office exports, and the names each gives.
    void aClassListIsReadAsItsFileSays_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("one a line, spaces trimmed, a blank line")
            << QByteArray("Anna\n  Ben  \n\nCora\n") << Choice{} << QStringList{"Ben", "Cora"};
        QTest::newRow("UTF-8 with a byte-order mark and CR LF")
            << QByteArray("\xEF\xBB\xBFJos\xC3\xA9\r\nZo\xC3\xAB\r\n") << Choice{}
            << QStringList{"José", "Zoë"};
        QTest::newRow("Windows-1252")
            << QByteArray("Ren\xE9\r\nM\xFCller\r\n") << Choice{} << QStringList{"René", "Müller"};
        QTest::newRow("UTF-16, columns with a header, first name then surname")
            << utf16("Surname;First name\r\nBauer;Lena\r\nKlein;Tom\r\n") << Choice{1, 0, true}
            << QStringList{"Lena Bauer", "Tom Klein"};
        QTest::newRow("\"Surname, First name\" quoted in a comma file")
            << QByteArray("Name,Class\n\"Bauer, Lena\",4b\n\"Klein, Tom\",4b\n")
            << Choice{0, -1, true} << QStringList{"Bauer, Lena", "Klein, Tom"};
        QTest::newRow("a tab file, one column")
            << QByteArray("Lena\t4b\nTom\t4b\n") << Choice{0, -1, false}
            << QStringList{"Lena", "Tom"};
        QTest::newRow("a control character dropped")
            << QByteArray("Li\x01na\n") << Choice{} << QStringList{"Lina"};
    }
    void aClassListIsReadAsItsFileSays() {
        QFETCH(QByteArray, bytes);
        QFETCH(Choice, choice);
        QFETCH(QStringList, added);
        const auto table = name_import::read(bytes);
        QVERIFY(table);
        const QList<Line> lines = name_import::plan(*table, choice, {"Anna"});
        QCOMPARE(name_import::added(lines), added);
    }

    // Before anything is added the teacher sees what happens to each line.
    void eachLineSaysWhatHappens() {
        const auto table = name_import::read("Name\nAnna\nBen\n\nBen\nanna\n");
        QVERIFY(table);
        const QList<Line> lines = name_import::plan(*table, Choice{0, -1, true}, {"Anna"});
        QList<Line::Kind> kinds;
        for (const Line& line : lines)
            kinds << line.kind;
        QCOMPARE(kinds,
                 (QList<Line::Kind>{Line::Kind::Header, Line::Kind::Listed, Line::Kind::Added,
                                    Line::Kind::Empty, Line::Kind::Twice, Line::Kind::Added}));
        QCOMPARE(lines.at(4).row, 5);
    }

    // A quote left open ends with its line, which says so; the lines after
    // it are lines of their own.
    void aQuoteLeftOpenEndsWithItsLine() {
        const auto table = name_import::read("Anna;\"Smith\r\nBen;Jones\r\nCara;\"Lee\"\r\n");
        QVERIFY(table);
        const QList<Line> lines = name_import::plan(*table, Choice{0, 1, false}, {});
        QCOMPARE(name_import::added(lines), (QStringList{"Anna Smith", "Ben Jones", "Cara Lee"}));
        QCOMPARE(lines.at(0).openQuote, true);
        QCOMPARE(lines.at(1).openQuote, false);
        QCOMPARE(lines.at(2).openQuote, false);
    }

    // No class list is a file of megabytes or thousands of lines, or has a
    // name longer than any name: such a file is refused before it is read
    // through, such a line says why it is skipped.
    void whatIsNoClassListIsRefused() {
        name_import::Refusal refusal = name_import::Refusal::None;
        QVERIFY(!name_import::read(QByteArray(name_import::MaxBytes + 1, 'a'), &refusal));
        QCOMPARE(refusal, name_import::Refusal::TooLarge);
        QByteArray many;
        for (int i = 0; i <= name_import::MaxLines; ++i)
            many += "Pupil " + QByteArray::number(i) + "\n";
        QVERIFY(!name_import::read(many, &refusal));
        QCOMPARE(refusal, name_import::Refusal::TooManyLines);
        QVERIFY(name_import::read(many.left(many.lastIndexOf("Pupil")), &refusal));
        QCOMPARE(refusal, name_import::Refusal::None);
        const auto table = name_import::read(QByteArray(200, 'x') + "\nBen\n");
        QVERIFY(table);
        const QList<Line> lines = name_import::plan(*table, Choice{}, {});
        QCOMPARE(lines.at(0).kind, Line::Kind::TooLong);
        QCOMPARE(name_import::added(lines), QStringList{"Ben"});
    }

    // A file that is no text (a spreadsheet's own format, a picture) is
    // refused.
    void aFileThatIsNoTextIsRefused() {
        QCOMPARE(name_import::read(QByteArray("PK\x03\x04\x00\x00", 6)).has_value(), false);
        QCOMPARE(name_import::read(QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)).has_value(),
                 false);
    }
};

ZORVANE_TEST(tst_NameImport)
#include "tst_nameimport.moc"
