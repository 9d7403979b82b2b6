/*
 * Tests the class-list import, which works in four steps. read turns raw file bytes into a table
 * or refuses them. guess proposes a Choice of header and name columns. plan sorts each table line
 * against the names already listed. added collects the names the plan would add. Each test calls
 * read first, since guess and plan take the table it returns. The rows cover encodings,
 * separators, quoting, duplicates and the limits at which a whole file or a single line is
 * refused.
 */
#include "TestMain.h"
#include "core/roster/NameImport.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using name_import::Choice;
using name_import::Line;

// Registers Choice with the meta-type system, so that the QTest data columns below can hold it.
Q_DECLARE_METATYPE(name_import::Choice)

namespace {

// Builds UTF-16 little-endian bytes with a byte-order mark in front, the mark prepended by hand so
// the reader has it to detect.
QByteArray utf16(const QString& text) {
    QStringEncoder encoder(QStringEncoder::Utf16LE);
    return QByteArray("\xFF\xFE", 2) + QByteArray(encoder.encode(text));
}

} // namespace

// Each private slot is one QTest case; a _data slot fills rows that the slot of the same name
// fetches by column name.
class tst_NameImport : public QObject {
    Q_OBJECT

private slots:
    // The files a school office exports, and the names each gives.
    void aClassListIsReadAsItsFileSays_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Choice>("choice");
        // The names plan would add, in order, given that Anna is already listed.
        QTest::addColumn<QStringList>("added");
        // Anna is already listed, so only Ben and Cora are added: Ben's spaces are trimmed and the
        // empty line gives nothing.
        QTest::newRow("one a line, spaces trimmed, a blank line")
            << QByteArray("Anna\n  Ben  \n\nCora\n") << Choice{} << QStringList{"Ben", "Cora"};
        QTest::newRow("UTF-8 with a byte-order mark and CR LF")
            << QByteArray("\xEF\xBB\xBFJos\xC3\xA9\r\nZo\xC3\xAB\r\n") << Choice{}
            << QStringList{"José", "Zoë"};
        // No mark and not valid UTF-8: the expected names show the bytes read as Windows-1252.
        QTest::newRow("Windows-1252")
            << QByteArray("Ren\xE9\r\nM\xFCller\r\n") << Choice{} << QStringList{"René", "Müller"};
        // By the expected output, column 1 gives the first name and column 0 follows it, with the
        // heading line skipped: "Bauer;Lena" becomes "Lena Bauer".
        QTest::newRow("UTF-16, columns with a header, first name then surname")
            << utf16("Surname;First name\r\nBauer;Lena\r\nKlein;Tom\r\n") << Choice{1, 0, true}
            << QStringList{"Lena Bauer", "Tom Klein"};
        // The quotes keep the comma inside the field, and with -1 as the second column only column
        // 0 is used, kept as written rather than turned round.
        QTest::newRow("\"Surname, First name\" quoted in a comma file")
            << QByteArray("Name,Class\n\"Bauer, Lena\",4b\n\"Klein, Tom\",4b\n")
            << Choice{0, -1, true} << QStringList{"Bauer, Lena", "Klein, Tom"};
        // Tab is the separator here, and the class column is left out because the second column is
        // -1.
        QTest::newRow("a tab file, one column")
            << QByteArray("Lena\t4b\nTom\t4b\n") << Choice{0, -1, false}
            << QStringList{"Lena", "Tom"};
        // The control byte is removed outright, not replaced by a space.
        QTest::newRow("a control character dropped")
            << QByteArray("Li\x01na\n") << Choice{} << QStringList{"Lina"};
    }
    void aClassListIsReadAsItsFileSays() {
        QFETCH(QByteArray, bytes);
        QFETCH(Choice, choice);
        QFETCH(QStringList, added);
        // An empty optional here would mean read refused the bytes.
        const auto table = name_import::read(bytes);
        QVERIFY(table);
        const QList<Line> lines = name_import::plan(*table, choice, {"Anna"});
        QCOMPARE(name_import::added(lines), added);
    }

    // What a school office's file most likely means: the choice the import
    // starts from, and the first name it gives.
    void theImportGuessesAsATeacherWould_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("header");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("added");
        // Each row gives the bytes, whether the guess should see a header, the first name added
        // and how many names are added.
        const auto row = [](const char* name, const QByteArray& bytes, bool header,
                            const char* first, int added) {
            QTest::newRow(name) << bytes << header << QString::fromUtf8(first) << added;
        };
        // The headings put surname first, so the guess swaps the columns, "Bäcker;Ömer" gives
        // "Ömer Bäcker", and the class column is not used.
        row("German office: surname, first name, class",
            "Nachname;Vorname;Klasse\r\nBäcker;Ömer;3b\r\nLee;Ann;3b\r\n", true, "Ömer Bäcker", 2);
        row("English: first name, surname", "First name,Surname\nLiam,Patel\n", true, "Liam Patel",
            1);
        row("French", "Nom;Prénom\nMartin;Léo\n", true, "Léo Martin", 1);
        row("Spanish", "Nombre;Apellidos\nLucía;García Pérez\n", true, "Lucía García Pérez", 1);
        // With a single name column, whole names are kept as they stand.
        row("one column of whole names", "Name;Klasse\nAnna Berg;3b\n", true, "Anna Berg", 1);
        // Without a header, lines in "Surname, First name" form are turned round: "Patel, Liam"
        // becomes "Liam Patel".
        row("\"Surname, First name\" lines", "Patel, Liam\nSmith, Ann\n", false, "Liam Patel", 2);
        // A title line that is no name is taken as a header, which leaves two names.
        row("a plain list under a title", "Pupils 3b 2026/27\nAnna\nBen\n", true, "Anna", 2);
        row("a plain list", "Anna\nBen\n", false, "Anna", 2);
        // Without headings the first column is taken as the name, so "3b" is never added.
        row("columns without headings", "Anna;3b\nBen;3b\n", false, "Anna", 2);
    }
    void theImportGuessesAsATeacherWould() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, header);
        QFETCH(QString, first);
        QFETCH(int, added);
        const auto table = name_import::read(bytes);
        QVERIFY(table);
        const Choice choice = name_import::guess(*table);
        QCOMPARE(choice.header, header);
        // Whatever the guess, it must not join a column to itself.
        QVERIFY(choice.first != choice.second);
        // Planned against an empty roster, so every name line counts.
        const QStringList names = name_import::added(name_import::plan(*table, choice, {}));
        QCOMPARE(names.size(), added);
        // value(0) gives an empty string instead of failing when no name was added.
        QCOMPARE(names.value(0), first);
    }

    // Before anything is added the teacher sees what happens to each line.
    void eachLineSaysWhatHappens() {
        const auto table = name_import::read("Name\nAnna\nBen\n\nBen\nanna\n");
        QVERIFY(table);
        // The lines are a heading, Anna (listed), Ben, a blank, Ben again and lowercase anna.
        const QList<Line> lines = name_import::plan(*table, Choice{0, -1, true}, {"Anna"});
        QList<Line::Kind> kinds;
        for (const Line& line : lines)
            kinds << line.kind;
        // Lowercase anna is Added although Anna is listed, while the second Ben is Twice.
        QCOMPARE(kinds,
                 (QList<Line::Kind>{Line::Kind::Header, Line::Kind::Listed, Line::Kind::Added,
                                    Line::Kind::Empty, Line::Kind::Twice, Line::Kind::Added}));
        // row counts file lines from 1, heading included: the second Ben is index 4 and row 5.
        QCOMPARE(lines.at(4).row, 5);
    }

    // A quote left open ends with its line, which says so; the lines after
    // it are lines of their own.
    void aQuoteLeftOpenEndsWithItsLine() {
        // The first line opens a quote that never closes; the expected names show it ending at the
        // line break, so Ben and Cara still split on the semicolon.
        const auto table = name_import::read("Anna;\"Smith\r\nBen;Jones\r\nCara;\"Lee\"\r\n");
        QVERIFY(table);
        const QList<Line> lines = name_import::plan(*table, Choice{0, 1, false}, {});
        QCOMPARE(name_import::added(lines), (QStringList{"Anna Smith", "Ben Jones", "Cara Lee"}));
        // Only the line whose quote stays open carries openQuote; Cara's quote closes.
        QCOMPARE(lines.at(0).openQuote, true);
        QCOMPARE(lines.at(1).openQuote, false);
        QCOMPARE(lines.at(2).openQuote, false);
    }

    // No class list is a file of megabytes or thousands of lines, or has a
    // name longer than any name: such a file is refused before it is read
    // through, such a line says why it is skipped.
    void whatIsNoClassListIsRefused() {
        // Starting from None, the checks below show that read writes the refusal on every call.
        name_import::Refusal refusal = name_import::Refusal::None;
        // One byte past MaxBytes is refused as TooLarge.
        QVERIFY(!name_import::read(QByteArray(name_import::MaxBytes + 1, 'a'), &refusal));
        QCOMPARE(refusal, name_import::Refusal::TooLarge);
        QByteArray many;
        // The loop runs MaxLines + 1 times, so the text has one line too many.
        for (int i = 0; i <= name_import::MaxLines; ++i)
            many += "Pupil " + QByteArray::number(i) + "\n";
        QVERIFY(!name_import::read(many, &refusal));
        QCOMPARE(refusal, name_import::Refusal::TooManyLines);
        // Cutting at the last "Pupil" drops exactly that extra line, leaving MaxLines lines, which
        // are accepted; the refusal goes back to None.
        QVERIFY(name_import::read(many.left(many.lastIndexOf("Pupil")), &refusal));
        QCOMPARE(refusal, name_import::Refusal::None);
        // A 200-character line does not refuse the file: plan marks it TooLong, and the line after
        // it is still added.
        const auto table = name_import::read(QByteArray(200, 'x') + "\nBen\n");
        QVERIFY(table);
        const QList<Line> lines = name_import::plan(*table, Choice{}, {});
        QCOMPARE(lines.at(0).kind, Line::Kind::TooLong);
        QCOMPARE(name_import::added(lines), QStringList{"Ben"});
    }

    // A file that is no text (a spreadsheet's own format, a picture) is
    // refused.
    void aFileThatIsNoTextIsRefused() {
        // The leading bytes of two non-text formats; read must give an empty optional for each.
        QCOMPARE(name_import::read(QByteArray("PK\x03\x04\x00\x00", 6)).has_value(), false);
        QCOMPARE(name_import::read(QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)).has_value(),
                 false);
    }
};

ZORVANE_TEST(tst_NameImport)
#include "tst_nameimport.moc"
