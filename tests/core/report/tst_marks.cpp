#include "SpreadsheetReader.h"
#include "TestMain.h"
#include "TestStores.h"
#include "core/report/Marks.h"
#include "core/results/QuizRecord.h"
#include "core/store/SettingsStore.h"
#include "core/store/StudentRecord.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

QDateTime at(int minutes) {
    return QDateTime::fromMSecsSinceEpoch(1765706400000 + qint64(minutes) * 60000, Qt::UTC);
}

PastQuiz quiz(const char* pupil, int minutes, const char* choice, int attempted, int right,
              int seconds, const char* level) {
    return {pupil, at(minutes), choice, attempted, right, seconds, level};
}

} // namespace

class tst_Marks : public QObject {
    Q_OBJECT

    test_store::Files m_files;

private slots:
    void init() { m_files.reset(); }

    // Each quiz has its line in the pupil's history once, with what it
    // asked (the level rule's with the level it found), its figures and
    // the level it left; the line goes with the pupil.
    void everyQuizIsKeptInThePupilsHistory() {
        SettingsStore store(m_files.config());
        QVERIFY2(store.isOpen(), qPrintable(store.lastError()));
        QVERIFY(store.save("Anna", freshStudentRecord()) &&
                store.save("Ben", freshStudentRecord()));
        QVERIFY(store.save("Anna", RecordKey::Level, "3"));
        const QList<Answer> two{{7, 8, true, 1200, at(1)}, {6, 9, false, 3400, at(2)}};
        QVERIFY(recordQuiz(store, "Anna", {1, 2, 9}, false, two, "k1", "T:7"));
        QVERIFY(recordQuiz(store, "Anna", {1, 2, 9}, false, two, "k1", "T:7")->already);
        const QList<Answer> later{{3, 4, true, 900, at(30)}};
        QVERIFY(recordQuiz(store, "Anna", {1, 1, 2}, true, later, "k2", "L"));
        QVERIFY(recordQuiz(store, "Ben", {0, 0, 0}, false, {}, "k3", "R:12"));
        QVERIFY(recordQuiz(store, "Ben", {3, 3, 7}, false, {{2, 2, true, 700, at(5)}}, "k4", "P"));

        const auto past = store.answers().quizzes({"Anna", "Ben"});
        QVERIFY2(past, qPrintable(store.lastError()));
        QCOMPARE(past->size(), 4);
        const auto line = [](const PastQuiz& q) {
            return QStringList{q.pupil,
                               q.choice,
                               QString::number(q.attempted),
                               QString::number(q.right),
                               QString::number(q.seconds),
                               q.levelAfter};
        };
        QCOMPARE(line(past->at(0)), (QStringList{"Anna", "T:7", "2", "1", "9", "3"}));
        QCOMPARE(past->at(0).finished, at(2));
        QCOMPARE(line(past->at(1)), (QStringList{"Anna", "L:3", "1", "1", "2", "4"}));
        QCOMPARE(past->at(1).finished, at(30));
        // A quiz with no answer ended when it was recorded.
        QCOMPARE(line(past->at(2)), (QStringList{"Ben", "P", "3", "3", "7", "1"}));
        QCOMPARE(line(past->at(3)), (QStringList{"Ben", "R:12", "0", "0", "0", "1"}));
        QVERIFY(qAbs(past->at(3).finished.secsTo(QDateTime::currentDateTimeUtc())) < 600);

        QVERIFY(store.records().remove("Anna"));
        QCOMPARE(store.answers().quizzes({"Anna"})->size(), 0);
        QCOMPARE(store.answers().quizzes({"Ben"})->size(), 2);
    }

    // The marks: the pupils in the list's order, each quiz oldest first;
    // a pupil with no quiz has totals of nought and no figures.
    void theMarksAddUpPerPupil() {
        const MarksSheet sheet = Marks::sheet(
            {"Ben", "Anna", "Cleo"},
            {quiz("Anna", 30, "L:3", 10, 9, 42, "4"), quiz("Anna", 0, "T:7", 20, 15, 61, "3"),
             quiz("Ben", 10, "P", 0, 0, 0, "1"), quiz("Zed", 5, "R:12", 5, 5, 5, "1")});
        QCOMPARE(sheet.quizRows.size(), 3);
        QCOMPARE(sheet.quizRows[0].value(0).toString(), QStringLiteral("Ben"));
        QVERIFY(!sheet.quizRows[0].value(5).isValid()); // no answer: no percentage
        QCOMPARE(sheet.quizRows[1].value(2).toString(), QStringLiteral("the 7's"));
        QCOMPARE(sheet.quizRows[1].value(5).toInt(), 75);
        QCOMPARE(sheet.quizRows[1].value(6).toDouble(), 3.05);
        QCOMPARE(sheet.quizRows[2].value(2).toString(), QStringLiteral("level 3"));
        QCOMPARE(sheet.totalRows.size(), 3);
        const QVariantList anna = sheet.totalRows[1];
        QCOMPARE((QList<int>{anna[1].toInt(), anna[2].toInt(), anna[3].toInt(), anna[4].toInt()}),
                 (QList<int>{2, 30, 24, 80}));
        QCOMPARE(anna[5].toDouble(), 3.43);
        QCOMPARE(anna[7].toString(), QStringLiteral("4"));
        QCOMPARE(sheet.totalRows[2].value(1).toInt(), 0);
        QVERIFY(!sheet.totalRows[2].value(4).isValid());
        QCOMPARE(Marks::choiceText("R:12"), QStringLiteral("random up to 12"));
        QCOMPARE(Marks::choiceText("P"), QStringLiteral("practice"));
        QCOMPARE(Marks::choiceText(""), QString());
    }

    // The CSV a spreadsheet of the language reads: its separator and
    // decimal sign, a name holding the separator quoted, a name that looks
    // like a formula kept as text.
    void theCsvFollowsTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("quizLine");
        QTest::addColumn<QString>("totalLine");
        QTest::newRow("English") << "en_GB"
                                 << "\"Lee, Sam\",2026-12-14 10:00,the 7's,20,15,75,3.05,3"
                                 << "'=1+1,0,0,0,,,,";
        QTest::newRow("German") << "de_DE"
                                << "Lee, Sam;2026-12-14 10:00;the 7's;20;15;75;3,05;3"
                                << "'=1+1;0;0;0;;;;";
        QTest::newRow("French") << "fr_FR"
                                << "Lee, Sam;2026-12-14 10:00;the 7's;20;15;75;3,05;3"
                                << "'=1+1;0;0;0;;;;";
    }
    void theCsvFollowsTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, quizLine);
        QFETCH(QString, totalLine);
        const QTimeZone zone = QTimeZone::systemTimeZone();
        PastQuiz q = quiz("Lee, Sam", 0, "T:7", 20, 15, 61, "3");
        q.finished = QDateTime(QDate(2026, 12, 14), QTime(10, 0), zone).toUTC();
        const MarksSheet sheet = Marks::sheet({"Lee, Sam", "=1+1"}, {q});
        const QByteArray csv = Marks::csv(sheet, QLocale(locale));
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.value(1), quizLine);
        QCOMPARE(lines.value(2), QString());
        QCOMPARE(lines.value(5), totalLine);
    }

    // The workbook as another program reads it: two sheets, headings,
    // dates as dates, figures as numbers, a formula-like name as text.
    void theWorkbookOpensInAnotherReader() {
        QTemporaryDir dir;
        const QTimeZone zone = QTimeZone::systemTimeZone();
        PastQuiz q = quiz("Zoë", 0, "T:7", 20, 15, 61, "3");
        q.finished = QDateTime(QDate(2026, 12, 14), QTime(10, 5), zone).toUTC();
        const MarksSheet sheet = Marks::sheet({"Zoë", "=1+1"}, {q});
        const QString path = dir.filePath("marks.xlsx");
        QString why;
        QVERIFY2(Marks::writeXlsx(sheet, path, &why), qPrintable(why));
        const QList<spreadsheet::Sheet> read = spreadsheet::readXlsx(path, &why);
        QVERIFY2(read.size() == 2, qPrintable(why));
        QCOMPARE(read[0].title, QStringLiteral("Quizzes"));
        QCOMPARE(read[0].rows.value(0).value(6), QStringLiteral("Seconds per answer"));
        QCOMPARE(read[0].rows.value(1), (QStringList{"Zoë", "2026-12-14 10:05", "the 7's", "20",
                                                     "15", "75", "3.05", "3"}));
        QCOMPARE(read[1].title, QStringLiteral("Totals"));
        QCOMPARE(read[1].rows.value(2).value(0), QStringLiteral("=1+1"));
        QCOMPARE(read[1].rows.value(2).value(1), QStringLiteral("0"));

        // A folder that is not there: the reason, and no file.
        QVERIFY(!Marks::writeXlsx(sheet, dir.filePath("none/marks.xlsx"), &why));
        QVERIFY(!why.isEmpty());
        QVERIFY(!QFile::exists(dir.filePath("none/marks.xlsx")));
    }
};

ZORVANE_TEST(tst_Marks)
#include "tst_marks.moc"
