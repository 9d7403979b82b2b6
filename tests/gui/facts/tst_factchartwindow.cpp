#include "FileSizeLimit.h"
#include "Quiz.h"
#include "SpreadsheetReader.h"
#include "TestHelpers.h"
#include "TestMain.h"
#include "core/store/SettingsStore.h"
#include "gui/facts/frmFactChart.h"
#include "gui/facts/frmPastQuizzes.h"
#include "gui/facts/frmProgress.h"
#include "gui/teacher/frmTeacherMode.h"
#include "gui/ui/Languages.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

// Anna answers 1 x 3 right, then wrong; Ben answers 1 x 3 right twice.
// False when a quiz did not get to its results.
bool twoQuizzes(Quiz& q) {
    q.settings().Opt3->setChecked(true);
    q.settings().txtNumberProblem->setText("2");
    q.begin("Anna");
    q.answer("3");
    q.answer("4");
    if (!q.results)
        return false;
    q.leaveResults();
    q.begin("Ben");
    q.answer("3");
    q.answer("03");
    if (!q.results)
        return false;
    q.leaveResults();
    return true;
}

// Opens the fact chart from the teacher settings window and hands it to
// `use` while it is open; false when what opened was no fact chart.
bool withChart(Quiz& q, const std::function<void(frmFactChart&)>& use) {
    bool opened = false;
    q.onModal = [&](QDialog* d) {
        if (auto* f = qobject_cast<frmFactChart*>(d)) {
            opened = true;
            use(*f);
        }
    };
    QTest::mouseClick(q.window().teacherWindow()->cmdFactChart, Qt::LeftButton);
    q.onModal = nullptr;
    return opened;
}

// The grid is larger than its frame: it scrolls instead of being cut.
bool grdIsScrolled(const QScrollArea* scroll) {
    return scroll->horizontalScrollBar()->maximum() > 0 ||
           scroll->verticalScrollBar()->maximum() > 0;
}

QString firstMessage(const Quiz& q) {
    return q.messages.isEmpty() ? QString() : q.messages.first().text;
}

} // namespace

class tst_FactChartWindow : public QObject {
    Q_OBJECT

private slots:
    void answersAreKeptAndGoWithThePupil() {
        Quiz q;
        QVERIFY(twoQuizzes(q));
        auto anna = q.store().answers().recent({"Anna"});
        QVERIFY(anna && anna->size() == 1);
        QCOMPARE((QList<int>{anna->at(0).first, anna->at(0).second, anna->at(0).asked,
                             anna->at(0).right}),
                 (QList<int>{1, 3, 2, 1}));

        frmLogin& w = q.window();
        QVERIFY(w.selectName("Anna"));
        QTest::mouseClick(w.cmdDeleteName, Qt::LeftButton);
        QCOMPARE(q.store().answers().recent({"Anna"})->size(), 0);
        QCOMPARE(q.store().answers().recent({"Ben"})->size(), 1);
    }

    void theChartOpensOnTheWholeClass() {
        Quiz q;
        QVERIFY(twoQuizzes(q));
        frmTeacherMode* t = q.window().teacherWindow();
        QCOMPARE(t->cmdFactChart->text(), QStringLiteral("Fact Chart..."));
        QVERIFY(t->cmdPrint->isDefault() && !t->cmdFactChart->isDefault());
        QList<int> cell;
        QStringList shown;
        FactColour colour = FactColour::None;
        QVERIFY(withChart(q, [&](frmFactChart& f) {
            shown << QString::number(f.lstPupils->count()) << f.lstPupils->item(0)->text()
                  << QString::number(f.lstPupils->currentRow()) << f.lblLegend->text();
            const FactCell& cls = f.grdFacts->chart().cell(1, 3);
            cell = {cls.asked, cls.right};
            colour = factColour(cls);
            shown << f.lblOutside->text();
        }));
        QCOMPARE(q.modalsShown.last(), QStringLiteral("frmFactChart"));
        QCOMPARE(shown.mid(0, 4), (QStringList{"3", "Whole class", "0",
                                               languages::keepFiguresTogether(factLegend())}));
        QVERIFY(shown.at(4).contains("4 answers"));
        QCOMPARE(cell, (QList<int>{4, 3}));
        QCOMPARE(colour, FactColour::Amber);
    }

    // A pupil is chosen in the list; Tab goes on into the grid, where the
    // arrow keys go from fact to fact, each told to a screen reader with
    // its row, column, figures and colour; Tab goes on to the buttons.
    void aPupilsChartFromTheKeyboard() {
        Quiz q;
        QVERIFY(twoQuizzes(q));
        FactColour colour = FactColour::None;
        QStringList read;
        QVERIFY(withChart(q, [&](frmFactChart& f) {
            QApplication::setActiveWindow(&f);
            QTest::keyClick(f.lstPupils, Qt::Key_Down);
            colour = factColour(f.grdFacts->chart().cell(1, 3));
            QTest::keyClick(f.lstPupils, Qt::Key_Tab);
            read << (f.grdFacts->hasFocus() ? "grid" : QApplication::focusWidget()->objectName());
            QTest::keyClick(f.grdFacts, Qt::Key_Right);
            QTest::keyClick(f.grdFacts, Qt::Key_Right);
            QTest::keyClick(f.grdFacts, Qt::Key_Up); // stays on the first row
            QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(f.grdFacts);
            QAccessibleInterface* cell = grid->focusChild();
            read << (cell ? cell->text(QAccessible::Name) : QString());
            read << QString::number(cell && cell->state().focused);
            QTest::keyClick(f.grdFacts, Qt::Key_End, Qt::ControlModifier);
            read << grid->focusChild()->text(QAccessible::Name);
            QTest::keyClick(f.grdFacts, Qt::Key_Tab);
            read << QApplication::focusWidget()->objectName();
            QTest::keyClick(&f, Qt::Key_Escape);
        }));
        QCOMPARE(colour, FactColour::Red);
        QCOMPARE(read.value(0), QStringLiteral("grid"));
        QVERIFY2(read.value(1).startsWith("1 times 3: 50 percent right, median ") &&
                     read.value(1).endsWith(" seconds, red"),
                 qPrintable(read.value(1)));
        QCOMPARE(read.value(2), QStringLiteral("1"));
        QCOMPARE(read.value(3), QStringLiteral("12 times 12: not asked yet"));
        QCOMPARE(read.value(4), QStringLiteral("cmdProgress"));
    }

    void theClassAndAPupilPrintOnAPageEach() {
        Quiz q;
        QVERIFY(twoQuizzes(q));
        const QString pdf = q.dir() + "/facts.pdf";
        QString caption;
        q.services.setPrinterHandler([&](QPrinter& printer, const QString& title) {
            caption = title;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        QVERIFY(withChart(q, [&](frmFactChart& f) {
            f.lstPupils->item(0)->setSelected(true);
            f.lstPupils->item(1)->setSelected(true);
            QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
        }));
        QVERIFY2(q.messages.isEmpty(), qPrintable(firstMessage(q)));
        QCOMPARE(pdfPages(pdf), 2);
        QCOMPARE(caption, QStringLiteral("Print Fact Chart"));
    }

    // Progress week by week, for the class (the mean of its pupils) and
    // for a pupil: a chart, the same figures as a table, and printing.
    void theProgressOfTheClassIsDrawnTabledAndPrinted() {
        Quiz q;
        QVERIFY(twoQuizzes(q));
        const QString pdf = q.dir() + "/progress.pdf";
        q.services.setPrinterHandler([&](QPrinter& printer, const QString&) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        QStringList seen;
        q.onModal = [&](QDialog* d) {
            if (auto* chart = qobject_cast<frmFactChart*>(d)) {
                QTest::mouseClick(chart->cmdProgress, Qt::LeftButton);
                chart->lstPupils->setCurrentRow(2); // Ben
                QTest::mouseClick(chart->cmdProgress, Qt::LeftButton);
            } else if (auto* progress = qobject_cast<frmProgress*>(d)) {
                const QTableWidget* weeks = progress->grdWeeks;
                QCOMPARE(weeks->rowCount(), 1);
                QVERIFY2(!weeks->tabKeyNavigation(), "Tab leaves the table");
                seen << progress->windowTitle() + ": " + weeks->item(0, 1)->text() + "/" +
                            weeks->item(0, 2)->text();
                QVERIFY(!progress->chtProgress->accessibleName().isEmpty());
                QVERIFY(progress->chtProgress->accessibleDescription().contains("out of 144"));
                if (seen.size() == 1)
                    QTest::mouseClick(progress->cmdPrint, Qt::LeftButton);
            }
        };
        QTest::mouseClick(q.window().teacherWindow()->cmdFactChart, Qt::LeftButton);
        q.onModal = nullptr;
        // Ben knows 1 x 3 (twice right, quickly); Anna knows nothing yet.
        QCOMPARE(seen, (QStringList{"Progress of Whole class: 0.5/0", "Progress of Ben: 1/0"}));
        QVERIFY2(q.messages.isEmpty(), qPrintable(firstMessage(q)));
        QCOMPARE(pdfPages(pdf), 1);
    }

    // Large text on a small screen: the window stays on the screen with its
    // buttons, the grid scrolls, and the legend never lies over the grid.
    void theChartFitsTheScreenAtLargeText() {
        const QFont before = QApplication::font();
        QFont large = before;
        large.setPointSizeF(18);
        QApplication::setFont(large);
        Quiz q;
        QVERIFY(twoQuizzes(q));
        QVERIFY(withChart(q, [&](frmFactChart& f) {
            f.show();
            const QSize screen = f.screen()->availableGeometry().size();
            QVERIFY2(f.width() <= screen.width() && f.height() <= screen.height(),
                     qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                    .arg(f.width())
                                    .arg(f.height())
                                    .arg(screen.width())
                                    .arg(screen.height())));
            for (QPushButton* button : {f.cmdProgress, f.cmdPrint, f.cmdExport, f.cmdClose})
                QVERIFY(f.rect().contains(QRect(button->mapTo(&f, QPoint()), button->size())));
            auto* scroll = f.findChild<QScrollArea*>();
            QVERIFY(scroll);
            const QRect grid(scroll->mapTo(&f, QPoint()), scroll->size());
            const QRect legend(f.lblLegend->mapTo(&f, QPoint()), f.lblLegend->size());
            QVERIFY(!grid.intersects(legend));
            QVERIFY(grdIsScrolled(scroll));
        }));
        QApplication::setFont(before);
    }

    void everyAnswerIsExported() {
        Quiz q;
        QVERIFY(twoQuizzes(q));
        const QString csv = q.dir() + "/answers.csv";
        q.services.setSaveFileHandler(
            [&](const QString& suggested) { return suggested == "answers.csv" ? csv : QString(); });
        QVERIFY(withChart(q, [&](frmFactChart& f) {
            QTest::mouseClick(f.cmdExport, Qt::LeftButton);
            QTest::keyClick(&f, Qt::Key_Escape);
            QVERIFY(!f.isVisible());
        }));
        QVERIFY2(q.messages.isEmpty(), qPrintable(firstMessage(q)));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QVERIFY(lines[0].startsWith("\xEF\xBB\xBFPupil,First factor"));
        QVERIFY(lines[1].startsWith("Anna,1,3,2,1,"));
        QVERIFY(lines[2].startsWith("Ben,1,3,2,2,"));
    }

    // The class's marks, as a spreadsheet Zorvane did not write reads
    // them: every quiz of the session with what it asked, and the totals.
    void theMarksOpenInASpreadsheet() {
        Quiz q;
        QVERIFY(twoQuizzes(q));
        const QString xlsx = q.dir() + "/marks";
        q.services.setSaveFileHandler(
            [&](const QString& suggested) { return suggested == "marks.xlsx" ? xlsx : QString(); });
        QVERIFY(withChart(q, [&](frmFactChart& f) { f.cmdMarks->click(); }));
        QVERIFY2(q.messages.isEmpty(), qPrintable(firstMessage(q)));
        QString why;
        const QList<spreadsheet::Sheet> read = spreadsheet::readXlsx(xlsx + ".xlsx", &why);
        QVERIFY2(read.size() == 2, qPrintable(why));
        QCOMPARE(read[0].rows.size(), 3);
        const QStringList anna = read[0].rows[1];
        QCOMPARE(anna.value(0), QStringLiteral("Anna"));
        QCOMPARE(anna.mid(2, 4), (QStringList{"the 3's", "2", "1", "50"}));
        QCOMPARE(read[0].rows[2].mid(2, 4), (QStringList{"the 3's", "2", "2", "100"}));
        QCOMPARE(read[1].rows.value(2).mid(0, 5), (QStringList{"Ben", "1", "2", "2", "100"}));

        // The same as CSV, when the teacher names a .csv file.
        const QString csv = q.dir() + "/marks.csv";
        q.services.setSaveFileHandler([&](const QString&) { return csv; });
        QVERIFY(withChart(q, [&](frmFactChart& f) { f.cmdMarks->click(); }));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("\r\nBen,"));
    }

    // A pupil's quizzes, newest first, in a table a screen reader reads;
    // Tab leaves it for the button.
    void aPupilsQuizzesAreListed() {
        Quiz q;
        QVERIFY(twoQuizzes(q));
        q.begin("Anna");
        q.answer("3");
        q.answer("3");
        QVERIFY(q.results);
        q.leaveResults();
        int rows = -1;
        QString newest, role;
        bool leaves = false;
        QVERIFY(withChart(q, [&](frmFactChart& f) {
            f.lstPupils->setCurrentRow(1); // Anna
            q.onModal = [&](QDialog* d) {
                auto* w = qobject_cast<frmPastQuizzes*>(d);
                if (!w)
                    return;
                rows = w->grdQuizzes->rowCount();
                newest = w->grdQuizzes->item(0, 3)->text();
                QAccessibleInterface* table = QAccessible::queryAccessibleInterface(w->grdQuizzes);
                role = table && table->tableInterface() ? "table" : "none";
                leaves = !w->grdQuizzes->tabKeyNavigation();
            };
            f.cmdQuizzes->click();
        }));
        QCOMPARE(rows, 2);
        QCOMPARE(newest, QStringLiteral("2")); // the second quiz: both right
        QCOMPARE(role, QStringLiteral("table"));
        QVERIFY(leaves);
    }

    // An export that cannot be written says the system's reason (here the
    // file size limit a full disk behaves like), never "Unknown error".
    void anExportThatCannotBeWrittenSaysWhy() {
        Quiz q;
        QVERIFY(twoQuizzes(q));
        const QString csv = q.dir() + "/answers.csv";
        q.services.setSaveFileHandler([&](const QString&) { return csv; });
        bool opened = false;
        {
            const FileSizeLimit full(16);
            QVERIFY(full.set());
            opened = withChart(
                q, [&](frmFactChart& f) { QTest::mouseClick(f.cmdExport, Qt::LeftButton); });
        }
        QVERIFY(opened);
        QCOMPARE(q.messages.size(), 1);
        const QString said = q.messages[0].text;
        QVERIFY2(said.startsWith("The answers could not be exported.") && said.contains(csv) &&
                     said.contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
                 qPrintable(said));
        QVERIFY(!QFileInfo::exists(csv));
    }
};

ZORVANE_TEST(tst_FactChartWindow)
#include "tst_factchartwindow.moc"
