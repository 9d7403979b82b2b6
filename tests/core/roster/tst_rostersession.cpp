#include "TestMain.h"
#include "core/roster/ListOrder.h"
#include "core/roster/RosterFile.h"
#include "core/roster/RosterSession.h"
#include "core/store/SettingsStore.h"
#include "core/store/StudentRecord.h"

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Kind = RosterSession::Problem::Kind;

// One copy of the program: its store and its session over name.lst.
struct Copy {
    explicit Copy(const QTemporaryDir& dir)
        : store(dir.filePath("zorvane.sqlite")), file(dir.filePath("name.lst")),
          session(file, store) {}
    SettingsStore store;
    RosterFile file;
    RosterSession session;
};

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

} // namespace

class tst_RosterSession : public QObject {
    Q_OBJECT

private slots:
    // The list's order is QString's case-blind order, whatever the names
    // hold: the quick path for plain letters must agree with it.
    void theListsOrderIsCaseBlind() {
        const QStringList names{
            "anna", "Anna", "ANNE", "ann", "Ann-Marie", "ann_b", "Ann Z", "Émile", "emile",
            "Ælfred", "zoë", "Zoe", "Zoë", "\u212Aai", "kai", "Kai", "straße", "STRASSE",
            "\U0001F600x", "x\U0001F600", "", "1a", "A1", "[x]", "_x", "`x", "Äa", "ab",
            // Long beginnings alike, and a pair of surrogates split by them.
            "Pupil 00001", "pupil 00001", "Pupil 00010", "Pupil 0001", "PUPIL 0001x",
            "abcd\U0001F600", "abcd\U0001F601", "abcD\U0001F600", "abc\U0001F600",
            "abcdefg\U0001F600a", "abcdefg\U0001F601", "abcdefgH"};
        // The quick way through plain letters gives the language's order,
        // in each language the program speaks and one it does not.
        const QLocale before;
        for (const char* language : {"C", "en_GB", "de_DE", "fr_FR", "es_ES", "cs_CZ"}) {
            QLocale::setDefault(QLocale(QString::fromLatin1(language)));
            QCollator collator;
            collator.setCaseSensitivity(Qt::CaseInsensitive);
            for (const QString& a : names) {
                for (const QString& b : names)
                    QVERIFY2(list_order::before(a, b) == (collator.compare(a, b) < 0),
                             qPrintable(QString::fromLatin1(language) + ": " + a + " / " + b));
            }
        }
        QLocale::setDefault(before);
    }

    // Names as a teacher in Germany, France or Spain reads them in order.
    void namesAreInTheLanguagesOrder_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("German") << "de_DE"
                                << QStringList{"Anna", "Émilie Schröder", "Ömer Bäcker", "Zed",
                                               "Zoë Großmann"};
        QTest::newRow("French") << "fr_FR" << QStringList{"Chloé", "Élodie", "Eva", "Zoé"};
        QTest::newRow("Spanish, ñ after n")
            << "es_ES" << QStringList{"Núñez", "Nuria", "Ñaki", "Óscar"};
    }
    void namesAreInTheLanguagesOrder() {
        QFETCH(QString, language);
        QFETCH(QStringList, names);
        const QLocale before;
        QLocale::setDefault(QLocale(language));
        QStringList shuffled = names;
        std::reverse(shuffled.begin(), shuffled.end());
        list_order::sort(shuffled);
        QLocale::setDefault(before);
        QCOMPARE(shuffled, names);
    }

    // The one merge every roster goes through.
    void aChangeIsMergedIntoTheRosterAsItStands_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("add");
        QTest::addColumn<QStringList>("remove");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("into an empty roster") << QStringList{} << QStringList{"Ben", "anna"}
                                              << QStringList{} << QStringList{"anna", "Ben"};
        QTest::newRow("a name listed already") << QStringList{"Anna", "Ben"} << QStringList{"Anna"}
                                               << QStringList{} << QStringList{"Anna", "Ben"};
        QTest::newRow("the same name in another case")
            << QStringList{"Anna", "Ben"} << QStringList{"anna"} << QStringList{}
            << QStringList{"Anna", "anna", "Ben"};
        QTest::newRow("removing a name not listed")
            << QStringList{"Anna"} << QStringList{} << QStringList{"Ben"} << QStringList{"Anna"};
        QTest::newRow("removed and added again")
            << QStringList{"Anna", "Ben"} << QStringList{"Ben"} << QStringList{"Ben"}
            << QStringList{"Anna", "Ben"};
        QTest::newRow("control characters dropped, an empty name skipped")
            << QStringList{"Anna"} << QStringList{"Co\tra", "\n"} << QStringList{}
            << QStringList{"Anna", "Cora"};
    }
    void aChangeIsMergedIntoTheRosterAsItStands() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, add);
        QFETCH(QStringList, remove);
        QFETCH(QStringList, after);
        list_order::applyChange(names, add, remove);
        QCOMPARE(names, after);
    }

    // The session is the list's model: what another copy changed arrives as
    // rows inserted and removed, so that a view keeps its selection; only a
    // list much changed is shown anew.
    void otherCopiesChangesArriveAsRows_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("anew");
        QTest::newRow("one added")
            << QByteArray("Anna\r\nCora\r\n") << QByteArray("Anna\r\nBen\r\nCora\r\n") << false;
        QTest::newRow("one removed, one added") << QByteArray("Anna\r\nBen\r\nCora\r\n")
                                                << QByteArray("Anna\r\nCora\r\nDan\r\n") << false;
        QTest::newRow("names alike but for case, in another order")
            << QByteArray("anna\r\nAnna\r\nBen\r\n") << QByteArray("Anna\r\nanna\r\nBen\r\n")
            << false;
        QTest::newRow("all gone") << QByteArray("Anna\r\nBen\r\n") << QByteArray() << false;
        QByteArray many;
        for (int i = 0; i < 100; ++i)
            many += QByteArray("Pupil ") + QByteArray::number(100 + i) + "\r\n";
        QTest::newRow("a new class") << QByteArray("Anna\r\n") << many << true;
    }
    void otherCopiesChangesArriveAsRows() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(bool, anew);
        QTemporaryDir dir;
        write(dir.filePath("name.lst"), before);
        Copy c(dir);
        QVERIFY(!c.session.load());
        int resets = 0;
        connect(&c.session, &QAbstractItemModel::modelReset, this, [&] { ++resets; });
        QStringList shown = c.session.names();
        connect(&c.session, &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex&, int first, int last) {
                    for (int row = first; row <= last; ++row)
                        shown.insert(row, c.session.names().at(row));
                });
        connect(&c.session, &QAbstractItemModel::rowsRemoved, this,
                [&](const QModelIndex&, int first, int last) {
                    shown.remove(first, last - first + 1);
                });
        write(dir.filePath("name.lst"), after);
        QVERIFY(!c.session.refresh());
        QStringList expected = QString::fromUtf8(after).split("\r\n", Qt::SkipEmptyParts);
        list_order::sort(expected);
        QCOMPARE(c.session.names(), expected);
        QCOMPARE(resets, anew ? 1 : 0);
        if (!anew)
            QCOMPARE(shown, expected);
    }

    // A roster deleted while the program runs is written again from the
    // names held, with this copy's change in, and said once.
    void aVanishedRosterIsWrittenFromMemory() {
        QTemporaryDir dir;
        write(dir.filePath("name.lst"), "Anna\r\nBen\r\n");
        Copy c(dir);
        QVERIFY(!c.session.load());
        QVERIFY(QFile::remove(dir.filePath("name.lst")));
        QCOMPARE(c.session.refresh().kind, Kind::Vanished);
        QCOMPARE(read(dir.filePath("name.lst")), QByteArray("Anna\r\nBen\r\n"));
        QVERIFY(QFile::remove(dir.filePath("name.lst")));
        c.session.add("Cora");
        const RosterSession::Problem saved = c.session.save();
        QCOMPARE(saved.kind, Kind::Vanished);
        QCOMPARE(saved.subject, dir.filePath("name.lst"));
        QCOMPARE(read(dir.filePath("name.lst")), QByteArray("Anna\r\nBen\r\nCora\r\n"));
        QCOMPARE(c.session.names(), (QStringList{"Anna", "Ben", "Cora"}));
    }

    // Two copies that both found the roster deleted put it back one after
    // the other, under its lock: the second adds its names to what the first
    // wrote.
    void twoCopiesPuttingBackADeletedRosterKeepEachOthersNames() {
        QTemporaryDir dir;
        write(dir.filePath("name.lst"), "Anna\r\n");
        Copy a(dir);
        Copy b(dir);
        QVERIFY(!a.session.load() && !b.session.load());
        QVERIFY(QFile::remove(dir.filePath("name.lst")));
        QVERIFY(a.file.rewrite({"Anna", "Ben"}));
        QVERIFY(b.file.rewrite({"Anna", "Cora"}));
        QCOMPARE(read(dir.filePath("name.lst")), QByteArray("Anna\r\nBen\r\nCora\r\n"));
    }

    // A roster that cannot be read keeps the names held, is said once, and
    // is never written over.
    void anUnreadableRosterKeepsTheNamesHeld() {
        QTemporaryDir dir;
        write(dir.filePath("name.lst"), "Anna\r\n");
        Copy c(dir);
        QVERIFY(!c.session.load());
        write(dir.filePath("name.lst"), QByteArray("\0\1", 2));
        const RosterSession::Problem first = c.session.refresh();
        QCOMPARE(first.kind, Kind::Unreadable);
        QVERIFY(first.detail.contains("is not a list of names"));
        QVERIFY(!c.session.refresh()); // said once
        c.session.add("Ben");
        const RosterSession::Problem saved = c.session.save();
        QCOMPARE(saved.kind, Kind::NotSaved);
        QVERIFY2(saved.detail.contains(dir.filePath("name.lst")), qPrintable(saved.detail));
        QCOMPARE(c.session.names(), (QStringList{"Anna", "Ben"}));
        QCOMPARE(read(dir.filePath("name.lst")), QByteArray("\0\1", 2));
    }

    // Two copies on one roster keep each other's changes; a copy deleted
    // elsewhere is listed again by keepListed, with a record asked for.
    void twoCopiesAndAPupilPutBack() {
        QTemporaryDir dir;
        write(dir.filePath("name.lst"), "Anna\r\nBen\r\n");
        Copy a(dir);
        Copy b(dir);
        QVERIFY(!a.session.load() && !b.session.load());
        a.session.add("Cora");
        QVERIFY(!a.session.save());
        QVERIFY(!b.session.remove("Ben"));
        QVERIFY(!b.session.save());
        QCOMPARE(read(dir.filePath("name.lst")), QByteArray("Anna\r\nCora\r\n"));
        QCOMPARE(b.session.names(), (QStringList{"Anna", "Cora"}));
        QVERIFY(!a.session.remove("Anna"));
        QVERIFY(!a.session.save());
        QVERIFY(!b.session.keepListed("Anna"));
        QCOMPARE(read(dir.filePath("name.lst")), QByteArray("Anna\r\nCora\r\n"));
        QVERIFY(!b.session.seedListed());
        QCOMPARE(b.store.read("Anna", RecordKey::Level), QStringLiteral("1"));
    }

    // Putting a pupil back on a roster that is now a link fails, and says
    // which file and why; the link is never written through.
    void aPupilIsNotPutBackThroughALink() {
        QTemporaryDir dir;
        write(dir.filePath("name.lst"), "Anna\r\n");
        Copy c(dir);
        QVERIFY(!c.session.load());
        QVERIFY(QFile::remove(dir.filePath("name.lst")));
        QVERIFY(QFile::link(dir.filePath("other"), dir.filePath("name.lst")));
        const RosterSession::Problem kept = c.session.keepListed("Anna");
        QCOMPARE(kept.kind, Kind::NotListedAgain);
        QCOMPARE(kept.subject, QStringLiteral("Anna"));
        QVERIFY2(kept.detail.contains("is a link to another file"), qPrintable(kept.detail));
        QVERIFY(!QFile::exists(dir.filePath("other")));
    }
};

ZORVANE_TEST(tst_RosterSession)
#include "tst_rostersession.moc"
