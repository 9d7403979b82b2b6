#include "TestMain.h"
#include "TestStores.h"
#include "core/common/PupilName.h"
#include "core/roster/NameImport.h"
#include "core/roster/RosterFile.h"
#include "core/roster/RosterSession.h"
#include "core/roster/RosterTable.h"
#include "core/store/SettingsStore.h"
#include "core/store/StoreSchema.h"
#include "core/store/StudentRecord.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray utf16Lines(const QStringList& lines) {
    QStringEncoder encoder(QStringEncoder::Utf16LE);
    QByteArray bytes("\xFF\xFE", 2);
    for (const QString& line : lines)
        bytes += encoder.encode(line + QStringLiteral("\r\n"));
    return bytes;
}

// A name as a test's failure shows it: every character outside plain
// letters as its code.
QString shown(const QString& name) {
    QString out;
    for (const QChar c : name)
        out += c.unicode() >= 0x20 && c.unicode() < 0x7F
                   ? QString(c)
                   : QStringLiteral("<U+%1>").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
    return out;
}

} // namespace

class tst_PupilName : public QObject {
    Q_OBJECT

    test_store::Files m_files;

private slots:
    void init() { m_files.reset(); }

    // One form of each name, whichever way it comes in: typed or pasted
    // (Add Name, Start Quiz), a roster file in UTF-8 or UTF-16, an imported
    // class list, a lab's roster table; and the store keeps the pupil under
    // that same form, on both back ends.
    void everyWayInKeepsOneFormOfAName_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("kept"); // empty: refused
        const QString zoe = QString::fromUtf8("Zo\xC3\xAB");
        QTest::newRow("plain") << "Anna"
                               << "Anna";
        QTest::newRow("a byte-order mark in front") << "\uFEFFAnna"
                                                    << "Anna";
        QTest::newRow("a byte-order mark read the wrong way round") << "\uFFFEAnna"
                                                                    << "Anna";
        QTest::newRow("a zero-width space") << "An\u200Bna"
                                            << "Anna";
        QTest::newRow("a direction mark") << "\u200FAnna"
                                          << "Anna";
        QTest::newRow("a soft hyphen") << "Be\u00ADn"
                                       << "Ben";
        QTest::newRow("an accent written apart, as a Mac types it") << "Zoe\u0308" << zoe;
        QTest::newRow("the accent on its letter") << zoe << zoe;
        QTest::newRow("a character beyond the first plane")
            << QString::fromUtf8("Ben \xF0\x9F\x98\x80")
            << QString::fromUtf8("Ben \xF0\x9F\x98\x80");
        QTest::newRow("half of a surrogate pair")
            << QString("Ben").insert(1, QChar(0xD800)) << QString();
        QTest::newRow("longer than any name")
            << QString(pupil_name::MaxLength + 1, 'a') << QString();
        QTest::newRow("as long as a name may be")
            << QString(pupil_name::MaxLength, 'a') << QString(pupil_name::MaxLength, 'a');
    }
    void everyWayInKeepsOneFormOfAName() {
        QFETCH(QString, given);
        QFETCH(QString, kept);
        const QStringList expected = kept.isEmpty() ? QStringList() : QStringList{kept};
        const auto check = [&](const QStringList& got, const char* way) {
            QStringList names;
            for (const QString& n : got)
                names << shown(n);
            QStringList want;
            for (const QString& n : expected)
                want << shown(n);
            QVERIFY2(got == expected,
                     qPrintable(QStringLiteral("%1: %2").arg(way, names.join(", "))));
        };
        QCOMPARE(pupil_name::isTidy(given), given == kept);

        SettingsStore store(m_files.config());
        QVERIFY2(store.isOpen(), qPrintable(store.lastError()));
        QTemporaryDir dir;
        {
            // Add Name, then Start Quiz with the name as typed.
            RosterFile file(dir.filePath("typed.lst"));
            RosterSession session(file, store);
            QVERIFY(!session.load());
            session.add(given);
            check(session.names(), "Add Name");
            QVERIFY(!session.save());
            QVERIFY(!session.listAndSeed(given));
            check(session.names(), "Start Quiz");
            if (!kept.isEmpty())
                QCOMPARE(store.read(kept, RecordKey::Level), QStringLiteral("1"));
        }
        for (const bool utf16 : {false, true}) {
            // UTF-8 has no way to write half of a pair at all.
            if (!utf16 && given.contains(QChar(0xD800)))
                continue;
            const QString path = dir.filePath(utf16 ? "utf16.lst" : "utf8.lst");
            writeFile(path, utf16 ? utf16Lines({given}) : (given + "\r\n").toUtf8());
            RosterFile file(path);
            RosterSession session(file, store);
            const RosterSession::Problem problem = session.load();
            check(session.names(), utf16 ? "name.lst in UTF-16" : "name.lst in UTF-8");
            // A name refused is said with its line.
            if (kept.isEmpty() && utf16) {
                QCOMPARE(problem.kind, RosterSession::Problem::Kind::LinesRefused);
                QCOMPARE(problem.detail, QStringLiteral("1"));
            }
        }
        {
            const auto table = name_import::read(utf16Lines({"Name", given}));
            QVERIFY(table);
            const QList<name_import::Line> plan =
                name_import::plan(*table, {0, -1, true}, QStringList());
            check(name_import::added(plan), "import");
        }
        {
            RosterTable table(store);
            QVERIFY(table.apply({given}, {}));
            check(*table.names(), "a lab's roster table");
        }
    }

    // Two exports joined put a byte-order mark before a name: the list
    // shows one Anna, and deleting her deletes her alone, once.
    void aLookAlikeIsNoSecondPupil() {
        SettingsStore store(m_files.config());
        QTemporaryDir dir;
        writeFile(dir.filePath("name.lst"), "Anna\r\n");
        RosterFile file(dir.filePath("name.lst"));
        RosterSession session(file, store);
        QVERIFY(!session.load());
        QVERIFY(recordOf(store, "Anna"));
        const auto table =
            name_import::read("\xEF\xBB\xBFName\r\nAnna\r\n\xEF\xBB\xBFName\r\nBen\r\n"
                              "\xEF\xBB\xBF"
                              "Anna\r\n");
        QVERIFY(table);
        const QList<name_import::Line> plan =
            name_import::plan(*table, {0, -1, true}, session.names());
        // The second export's heading is a line like any other; the second
        // Anna is the one listed already.
        QCOMPARE(name_import::added(plan), (QStringList{"Name", "Ben"}));
        QCOMPARE(plan.last().kind, name_import::Line::Kind::Listed);
        for (const QString& name : name_import::added(plan))
            session.add(name);
        QCOMPARE(session.names(), (QStringList{"Anna", "Ben", "Name"}));
        QVERIFY(!session.remove("Ben"));
        QCOMPARE(store.read("Anna", RecordKey::TotalCorrect), QStringLiteral("5"));
        QCOMPARE(store.answers().recent({"Anna"})->size(), 1);
    }

    // A store kept names before the rule: each is tidied once with its
    // record, unless another pupil has that name already (the look-alike
    // then keeps its own), and the teacher is told which.
    void anOlderStoresNamesAreTidiedWithTheirRecords() {
        const QString zoeApart = QStringLiteral("Zoe\u0308");
        const QString zoe = QString::fromUtf8("Zo\xC3\xAB");
        {
            SettingsStore store(m_files.config());
            QVERIFY(store.save(zoeApart, RecordKey::TotalCorrect, "7"));
            QVERIFY(store.save("Anna", RecordKey::TotalCorrect, "5"));
        }
        // The look-alike as an older program stored it, its mark in front.
        const QString mark = test_store::postgres() ? "chr(65279)" : "char(65279)";
        QVERIFY(behindTheProgram(
            m_files, {QStringLiteral("INSERT INTO pupil_values (pupil, key, value) VALUES"
                                     " (%1 || 'Anna', 'TotalCorrect', '1')")
                          .arg(mark),
                      test_store::postgres() ? "UPDATE program_values SET value = '5' WHERE key ="
                                               " 'SchemaVersion'"
                                             : "PRAGMA user_version = 5"}));
        StoreConfig config = m_files.config();
        config.createTables = test_store::postgres();
        SettingsStore store(config);
        QVERIFY2(store.isOpen(), qPrintable(store.lastError()));
        QCOMPARE(store.tidiedNames(), QStringList{zoe});
        QCOMPARE(store.read(zoe, RecordKey::TotalCorrect), QStringLiteral("7"));
        QCOMPARE(store.read(zoeApart, RecordKey::TotalCorrect), QString());
        // The real Anna keeps hers; the look-alike's stays beside it.
        QCOMPARE(store.read("Anna", RecordKey::TotalCorrect), QStringLiteral("5"));
        const auto lookAlike = store.connection().read(
            QStringLiteral("SELECT value FROM pupil_values WHERE pupil = %1 || 'Anna'").arg(mark));
        QVERIFY(lookAlike && lookAlike->size() == 1);
        QCOMPARE(lookAlike->first().first().toString(), QStringLiteral("1"));
    }

private:
    static bool recordOf(SettingsStore& store, const QString& pupil) {
        return store.save(pupil, {{RecordKey::Level, "1"}, {RecordKey::TotalCorrect, "5"}}) &&
               store.answers().save(pupil, {{2, 3, true, 900, QDateTime::currentDateTimeUtc()}});
    }

    static bool behindTheProgram(const test_store::Files& files, const QStringList& statements) {
        if (test_store::postgres())
            return test_store::adminExec(test_store::database(), statements);
        bool ok = true;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "behind");
            db.setDatabaseName(files.path());
            ok = db.open();
            for (const QString& statement : statements)
                ok = ok && QSqlQuery(db).exec(statement);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("behind"));
        return ok;
    }
};

ZORVANE_TEST(tst_PupilName)
#include "tst_pupilname.moc"
