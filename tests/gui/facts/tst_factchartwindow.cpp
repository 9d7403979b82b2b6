#include "Quiz.h"
#include "core/store/Answers.h"
#include "gui/facts/frmFactChart.h"
#include "gui/teacher/frmTeacherMode.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>

namespace {

// Anna answers 1 x 3 right, then wrong; Ben answers 1 x 3 right twice.
void twoQuizzes(Quiz& q) {
    q.settings().Opt3->setChecked(true);
    q.settings().txtNumberProblem->setText("2");
    q.begin("Anna");
    q.answer("3");
    q.answer("4");
    QVERIFY(q.results);
    q.leaveResults();
    q.begin("Ben");
    q.answer("3");
    q.answer("03");
    QVERIFY(q.results);
    q.leaveResults();
}

int pages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page>"));
}

} // namespace

class tst_FactChartWindow : public QObject {
    Q_OBJECT

private slots:
    void answersAreKeptAndGoWithThePupil() {
        Quiz q;
        twoQuizzes(q);
        auto anna = AnswerStore(q.store()).recent({"Anna"});
        QVERIFY(anna && anna->size() == 1);
        QCOMPARE((QList<int>{anna->at(0).first, anna->at(0).second, anna->at(0).asked,
                             anna->at(0).right}),
                 (QList<int>{1, 3, 2, 1}));

        frmLogin& w = q.window();
        QVERIFY(w.selectName("Anna"));
        QTest::mouseClick(w.cmdDeleteName, Qt::LeftButton);
        QCOMPARE(AnswerStore(q.store()).recent({"Anna"})->size(), 0);
        QCOMPARE(AnswerStore(q.store()).recent({"Ben"})->size(), 1);
    }

    void theWindowBehindTheTeacherSettings() {
        Quiz q;
        twoQuizzes(q);
        frmTeacherMode* t = q.window().teacherWindow();
        QCOMPARE(t->cmdFactChart->text(), QStringLiteral("Fact Chart..."));
        QVERIFY(t->cmdPrint->isDefault() && !t->cmdFactChart->isDefault());

        const QString pdf = q.dir() + "/facts.pdf";
        const QString csv = q.dir() + "/answers.csv";
        QString caption;
        q.services.setPrinterHandler([&](QPrinter& printer, const QString& title) {
            caption = title;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        q.services.setSaveFileHandler(
            [&](const QString& suggested) { return suggested == "answers.csv" ? csv : QString(); });
        q.onModal = [&](QDialog* d) {
            auto* f = qobject_cast<frmFactChart*>(d);
            QVERIFY(f);
            QCOMPARE(f->lstPupils->count(), 3);
            QCOMPARE(f->lstPupils->item(0)->text(), QStringLiteral("Whole class"));
            QCOMPARE(f->lstPupils->currentRow(), 0);
            QCOMPARE(f->lblLegend->text(), factLegend());
            const FactCell& cls = f->grdFacts->chart().cell(1, 3);
            QCOMPARE((QList<int>{cls.asked, cls.right}), (QList<int>{4, 3}));
            QCOMPARE(factColour(cls), FactColour::Amber);
            QVERIFY(f->lblOutside->text().contains("4 answers"));

            // Down to Anna's chart from the keyboard.
            QTest::keyClick(f->lstPupils, Qt::Key_Down);
            QCOMPARE(factColour(f->grdFacts->chart().cell(1, 3)), FactColour::Red);

            // The class and Anna printed: one page each.
            f->lstPupils->item(0)->setSelected(true);
            f->lstPupils->item(1)->setSelected(true);
            QTest::mouseClick(f->cmdPrint, Qt::LeftButton);
            QTest::mouseClick(f->cmdExport, Qt::LeftButton);
            QTest::keyClick(f, Qt::Key_Escape);
            QVERIFY(!f->isVisible());
        };
        QTest::mouseClick(t->cmdFactChart, Qt::LeftButton);
        QCOMPARE(q.modalsShown.last(), QStringLiteral("frmFactChart"));
        QVERIFY2(q.messages.isEmpty(), q.messages.isEmpty() ? "" : qPrintable(q.messages[0].text));
        QCOMPARE(pages(pdf), 2);
        QCOMPARE(caption, QStringLiteral("Print Fact Chart"));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QVERIFY(lines[0].startsWith("\xEF\xBB\xBFPupil,First factor"));
        QVERIFY(lines[1].startsWith("Anna,1,3,2,1,"));
        QVERIFY(lines[2].startsWith("Ben,1,3,2,2,"));
    }
};

QTEST_MAIN(tst_FactChartWindow)
#include "tst_factchartwindow.moc"
