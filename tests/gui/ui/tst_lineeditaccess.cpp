/*
 * Tests the accessible text interface that the program installs for line edits. It covers
 * segment's word, character and line boundaries at given offsets, whole-box reading on Qt versions
 * that need the program's own interface, and the masking of password text in change events.
 * initTestCase installs record as the update handler before calling line_edit_access::install.
 * aPasswordIsNeverHeard then reads back the handler in place at that point, calls it with events
 * it builds, and expects them to reach record with password text masked.
 */
#include "TestMain.h"
#include "gui/ui/LineEditAccess.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QVersionNumber>

namespace {

// What reaches the bus, as Qt would send it on.
QStringList heard;
void record(QAccessibleEvent* event) {
    // Keeps the inserted text of insert and update events; every other event type is ignored.
    if (event->type() == QAccessible::TextInserted)
        heard << static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    else if (event->type() == QAccessible::TextUpdated)
        heard << static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
}

} // namespace

// What a screen reader reads of a text box, offset by offset.
class tst_LineEditAccess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QAccessible::installUpdateHandler(record);
        line_edit_access::install();
        QAccessible::setActive(true);
    }

    void segments_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("step"); // -1 before, 0 at, +1 after
        QTest::addColumn<QString>("segment");
        QTest::addColumn<int>("start");
        const int word = QAccessible::WordBoundary, chr = QAccessible::CharBoundary,
                  line = QAccessible::LineBoundary;
        QTest::newRow("the word at the end") << "Ben" << word << 3 << 0 << "Ben" << 0;
        QTest::newRow("the word at the start") << "Ben" << word << 0 << 0 << "Ben" << 0;
        QTest::newRow("a number at its end") << "12" << word << 2 << 0 << "12" << 0;
        // A word segment includes its trailing space: at offset 2 in "Anna Ben" the word runs from
        // 0 to 5.
        QTest::newRow("a word with its space") << "Anna Ben" << word << 2 << 0 << "Anna " << 0;
        QTest::newRow("the last word at the end") << "Anna Ben" << word << 8 << 0 << "Ben" << 5;
        QTest::newRow("the word before") << "Anna Ben" << word << 6 << -1 << "Anna " << 0;
        QTest::newRow("the word after") << "Anna Ben" << word << 0 << 1 << "Ben" << 5;
        // Past the last word there is nothing, and the empty segment starts at the offset asked,
        // 8.
        QTest::newRow("nothing after the last") << "Anna Ben" << word << 8 << 1 << "" << 8;
        QTest::newRow("nothing before the first") << "Ben" << word << 1 << -1 << "" << 0;
        QTest::newRow("an empty box") << "" << word << 0 << 0 << "" << 0;
        QTest::newRow("a character") << "Ben" << chr << 1 << 0 << "e" << 1;
        QTest::newRow("no character at the end") << "Ben" << chr << 3 << 0 << "" << 3;
        QTest::newRow("the last character before the end") << "Ben" << chr << 3 << -1 << "n" << 2;
        // A character outside the BMP is a surrogate pair, so the segment is two UTF-16 units long
        // and ends at 3.
        QTest::newRow("a letter beyond the BMP")
            << "a\U0001D49Cb" << chr << 1 << 0 << "\U0001D49C" << 1;
        QTest::newRow("the line, whole") << "Anna Ben" << line << 8 << 0 << "Anna Ben" << 0;
    }
    void segments() {
        QFETCH(QString, text);
        QFETCH(int, boundary);
        QFETCH(int, offset);
        QFETCH(int, step);
        QFETCH(QString, segment);
        QFETCH(int, start);
        // Both bounds start at -1, so the comparisons below fail if segment does not set them.
        int from = -1, to = -1;
        QCOMPARE(line_edit_access::segment(text, QAccessible::TextBoundaryType(boundary), offset,
                                           step, &from, &to),
                 segment);
        QCOMPARE(from, start);
        // The end is the start plus the segment's length in UTF-16 units.
        QCOMPARE(to, start + int(segment.size()));
    }

    // A reader asking for the word at the end of a box gets it (Qt 6.4's own
    // interface never answered), and the value is one run, read whole.
    void aBoxIsReadWholeAtEveryOffset() {
        // Runs only where needsOwnInterface says the running Qt version needs the program's
        // interface.
        if (!line_edit_access::needsOwnInterface(
                QVersionNumber::fromString(QString::fromLatin1(qVersion()))))
            QSKIP("this Qt's own interface answers");
        QLineEdit box;
        box.setText(QStringLiteral("Ben"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(a && a->textInterface());
        int start = -1, end = -1;
        // Offsets 0 to 3 include the end of the text, the case the comment above names.
        for (int offset = 0; offset <= 3; ++offset)
            QCOMPARE(
                a->textInterface()->textAtOffset(offset, QAccessible::WordBoundary, &start, &end),
                QStringLiteral("Ben"));
        // The attribute run asked for at offset 2 covers the whole text, from 0 to 3.
        a->textInterface()->attributes(2, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 3);
        QCOMPARE(a->role(), QAccessible::EditableText);
        QVERIFY(a->state().editable);
        QCOMPARE(a->text(QAccessible::Value), QStringLiteral("Ben"));
    }

    // A password typed is never on the bus, nor in the box's text; a plain
    // box's changes go as they are.
    void aPasswordIsNeverHeard() {
        // The handler every change goes through, as Qt hands it on.
        const QAccessible::UpdateHandler changes = QAccessible::installUpdateHandler(record);
        // Putting back the handler just returned leaves the chain as it was, so reading it had no
        // other effect.
        QAccessible::installUpdateHandler(changes);
        QLineEdit password;
        password.setEchoMode(QLineEdit::Password);
        password.setText(QStringLiteral("abc1"));
        QLineEdit plain;
        // Cleared so that events from setting up the boxes do not count.
        heard.clear();
        QAccessibleTextInsertEvent typed(&password, 3, QStringLiteral("1"));
        changes(&typed);
        QAccessibleTextUpdateEvent pasted(&password, 0, QStringLiteral("ab"),
                                          QStringLiteral("abc1"));
        changes(&pasted);
        QAccessibleTextInsertEvent name(&plain, 0, QStringLiteral("Ben"));
        changes(&name);
        // Each inserted password character becomes one mask character: "1" gives one, and the
        // update's inserted text "abc1" gives four. The plain box's "Ben" passes unchanged.
        QCOMPARE(heard, (QStringList{QString(1, QChar(0x2022)), QString(4, QChar(0x2022)),
                                     QStringLiteral("Ben")}));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&password);
        QVERIFY(!a->text(QAccessible::Value).contains(QLatin1Char('b')));
        // A text interface may be absent; where it exists, its text must be masked as well.
        if (a->textInterface())
            QCOMPARE(a->textInterface()->text(0, 4), QString(4, QChar(0x2022)));
        QVERIFY(a->state().passwordEdit);
    }
};

ZORVANE_TEST(tst_LineEditAccess)
#include "tst_lineeditaccess.moc"
