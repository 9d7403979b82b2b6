/*
 * Checks that the program's windows are translated in full and that their texts fit, in each
 * supported language. initTestCase walks every window once in English through visitEveryWindow and
 * keeps each visible text under a key that does not depend on the language. The data-driven test
 * walks the windows again inside a Language guard and a DesktopFont guard, gathers clipping
 * reports from clipped, and compares keys and values with that English snapshot. The other slots
 * check list row heights for accented capitals, decimal marks, chosen translations, English
 * plurals, falling back from one locale to another, and that every .ts file is complete with
 * matching placeholders.
 */
#include "Quiz.h"
#include "TestMain.h"
#include "gui/facts/frmFactChart.h"
#include "gui/results/frmResults.h"
#include "gui/teacher/frmTeacherMode.h"
#include "gui/ui/Languages.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTextLayout>
#include <QTreeView>
#include <QXmlStreamReader>

#include <functional>

namespace {

using Texts = QMap<QString, QString>;

// Opens every window a pupil or a teacher sees, each in a state that shows
// its texts (a wrong answer in the drill, the level message in the
// results), and hands each to `visit` while it is open.
void visitEveryWindow(const std::function<void(QWidget*)>& visit) {
    Quiz q;
    q.window().show();
    visit(&q.window());

    q.settings().advanceOption->setChecked(true);
    q.settings().txtNumberProblem->setText("2");
    q.begin("Anna", {pick(2, 12), pick(7, 12), pick(2, 12), pick(7, 12)});
    // On failure QVERIFY returns only from this helper, so the walk stops here but the caller goes
    // on running; the failure is still recorded for the running test.
    QVERIFY(q.drill);
    q.drill->show();
    // The second problem is only answered after this wrong answer and one direct timer tick, so
    // the drill is visited with its wrong-answer texts up and without waiting on a real clock.
    q.answer("23");
    q.drill->Timer1_Timer();
    visit(q.drill);
    // With two problems per round, this second answer ends the round, and the check below expects
    // results to exist.
    q.answer("24");
    QVERIFY(q.results);
    q.results->show();
    visit(q.results);
    // The results are left before the teacher window is fetched, so they are no longer up when the
    // later windows are visited.
    q.leaveResults();

    frmTeacherMode* teacher = q.window().teacherWindow();
    teacher->show();
    visit(teacher);
    teacher->hide();

    const QList<QPointer<QDialog>> opened = q.openEveryDialog("Anna");
    // Exactly six dialogs are expected. The QPointer check below fails if any of them was deleted
    // before it could be visited.
    QCOMPARE(opened.size(), 6);
    for (const QPointer<QDialog>& d : opened) {
        QVERIFY(d);
        visit(d);
        d->close();
    }
}

// Drops each ampersand that no other ampersand follows: "&Print" becomes "Print" and "A&&B"
// becomes "A&B", which is what the control draws.
QString withoutMnemonic(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// What each window shows and what a screen reader says of it, by a key that
// is the same whatever the language: the window, the control's place among
// its siblings and its name.
void collectTexts(QWidget* window, Texts& out) {
    // Keys start with the window's object name, so two windows with the same name would write into
    // the same keys.
    const QString prefix = window->objectName() + QLatin1Char('/');
    out[prefix + QStringLiteral("title")] = window->windowTitle();
    // The index counts every descendant in findChildren order, hidden ones included. Keys
    // therefore match across languages as long as the widget tree is built the same way, but
    // adding a child shifts the keys of every widget after it.
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (int i = 0; i < children.size(); ++i) {
        QWidget* w = children[i];
        // Only widgets visible within the window are recorded, so the set of keys also checks that
        // each language shows the same controls.
        if (!w->isVisibleTo(window))
            continue;
        const QString key = prefix + QString::number(i) + w->objectName();
        if (auto* label = qobject_cast<QLabel*>(w))
            out[key] = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            out[key] = button->text();
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            out[key] = box->title();
        // The accessible name goes under its own "#name" key, so it is compared separately from
        // the shown text.
        if (!w->accessibleName().isEmpty())
            out[key + QStringLiteral("#name")] = w->accessibleName();
        // A menu bar adds its menu titles and the items one level below; deeper submenus are not
        // walked.
        if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            const QList<QAction*> menus = bar->actions();
            for (int m = 0; m < menus.size(); ++m) {
                const QString menuKey = key + QStringLiteral("/menu") + QString::number(m);
                out[menuKey] = menus[m]->text();
                if (!menus[m]->menu())
                    continue;
                const QList<QAction*> items = menus[m]->menu()->actions();
                for (int n = 0; n < items.size(); ++n)
                    out[menuKey + QLatin1Char('/') + QString::number(n)] = items[n]->text();
            }
        }
    }
}

// The lines a word-wrapped label breaks each of its paragraphs into at its
// width.
QList<QStringList> wrappedLines(const QLabel* label) {
    QList<QStringList> paragraphs;
    // contentsRect already excludes the frame; the label's margin is taken off both sides to get
    // the width the text really wraps at.
    const int width = label->contentsRect().width() - 2 * label->margin();
    // Each paragraph is laid out on its own, as the label breaks at explicit newlines.
    for (const QString& paragraph : label->text().split(QLatin1Char('\n'))) {
        QStringList lines;
        QTextLayout layout(paragraph, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // Trimmed, so a space left at a line's end or start does not hide which character the
            // line begins or ends with.
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        paragraphs << lines;
    }
    return paragraphs;
}

// A wrapped line that starts with a figure, a unit after a figure, a sign or
// a French mark: "60 | % right", "out of | 144", "Vide | : pas encore".
QString brokenFigure(const QLabel* label) {
    // Flags a line starting with a digit, %, :, ;, !, ?, =, the multiplication sign or a lone X.
    // For example, "60 % right" wrapped as "60" and "% right" returns "60 | % right".
    static const QRegularExpression startsBadly(QStringLiteral("^([\\d%:;!?=\\x{00D7}]|X\\b)"));
    // A unit only counts when the line before ends in a digit: "took 12" followed by "secs" is
    // flagged, but "secs" after a word is not.
    static const QRegularExpression unit(QStringLiteral("^(s|secs?|Sek\\.?|seg|min)\\b"));
    for (const QStringList& lines : wrappedLines(label))
        for (int i = 1; i < lines.size(); ++i) {
            const bool afterFigure = !lines[i - 1].isEmpty() && lines[i - 1].back().isDigit();
            if (startsBadly.match(lines[i]).hasMatch() ||
                (afterFigure && unit.match(lines[i]).hasMatch()))
                return lines[i - 1] + QStringLiteral(" | ") + lines[i];
        }
    // An empty string means no line break was found that separates a figure from its words.
    return {};
}

// Every text fits its control: a label's lines (wrapped or not), a button's
// or an option's caption, a group's title; a wrapped label's figures stay
// with their words.
QStringList clipped(QWidget* window) {
    QStringList out;
    const auto report = [&](QWidget* w, const QString& text, int need, int have) {
        out << QStringLiteral("%1/%2 \"%3\" needs %4, has %5")
                   .arg(window->objectName(), w->objectName(), text)
                   .arg(need)
                   .arg(have);
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Empty labels and rich-text labels are not measured.
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            if (label->wordWrap()) {
                // heightForWidth at the current width is the height that all wrapped lines need; a
                // taller need than the label's height means lines are cut off.
                const int need = label->heightForWidth(label->width());
                if (need > label->height())
                    report(w, label->text(), need, label->height());
                const QString broken = brokenFigure(label);
                if (!broken.isEmpty())
                    out << QStringLiteral("%1/%2 breaks a figure from its words: \"%3\"")
                               .arg(window->objectName(), w->objectName(), broken);
            } else {
                const QSize need = label->sizeHint();
                // Unwrapped labels get two pixels of slack in height but none in width.
                if (need.width() > label->width() || need.height() > label->height() + 2)
                    report(w, label->text(), need.width(), label->width());
            }
        } else if (auto* push = qobject_cast<QPushButton*>(w)) {
            const QString text = withoutMnemonic(push->text());
            if (text.isEmpty())
                continue;
            // Measured from the caption's advance plus 8 pixels rather than sizeHint. For example,
            // a caption 60 pixels wide needs a button at least 68 wide.
            const int need = push->fontMetrics().horizontalAdvance(text) + 8;
            if (need > push->width())
                report(w, text, need, push->width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().isEmpty())
                continue;
            // Other buttons, such as check boxes and radio buttons, use sizeHint, which includes
            // their indicator.
            const int need = button->sizeHint().width();
            if (need > button->width())
                report(w, button->text(), need, button->width());
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            QFont bold = box->font();
            bold.setBold(true);
            // The title is measured in bold plus 16 pixels, so a 90-pixel title needs a box at
            // least 106 wide.
            const int need = QFontMetrics(bold).horizontalAdvance(box->title()) + 16;
            if (need > box->width())
                report(w, box->title(), need, box->width());
        }
    }
    return out;
}

// Texts that are the same in English and in the language on purpose.
bool sameOnPurpose(const QString& text) {
    static const QRegularExpression same(
        QStringLiteral("^(OK|&OK|&Options|Zorvane|Anna|Zorvane Version [0-9.]+)$"));
    const bool hasWord = text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")));
    // A text with no run of two ASCII letters (for example "144" or "=") counts as the same on
    // purpose, as do the listed names and captions.
    return !hasWord || same.match(text).hasMatch();
}

// Installs the translations for one locale from the .qm folder. The destructor puts English back,
// even when a QVERIFY leaves the test early.
struct Language {
    explicit Language(const QString& name) {
        languages::install(QLocale(name), {QStringLiteral(ZORVANE_QM_DIR)});
    }
    ~Language() { languages::install(QLocale(QLocale::English), {QStringLiteral(ZORVANE_QM_DIR)}); }
};

// A size of zero or less keeps the current application font. The destructor always restores the
// saved font, whether or not it was changed.
struct DesktopFont {
    explicit DesktopFont(double points) : before(QApplication::font()) {
        if (points > 0) {
            QFont f = before;
            f.setPointSizeF(points);
            QApplication::setFont(f);
        }
    }
    ~DesktopFont() { QApplication::setFont(before); }
    QFont before;
};

} // namespace

class tst_Languages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Language english(QStringLiteral("en"));
        visitEveryWindow([this](QWidget* w) { collectTexts(w, m_english); });
        // The threshold of 100 catches a walk that opened almost no windows.
        QVERIFY(m_english.size() > 100);
    }

    void everyWindowSpeaksTheLanguageAndEveryTextFits_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("points");
        QTest::newRow("English") << "en" << 0.0;
        // The 14-point rows check that texts still fit with a larger desktop font; French and
        // Spanish are checked only at the default size.
        QTest::newRow("English, 14-point desktop font") << "en" << 14.0;
        QTest::newRow("German") << "de" << 0.0;
        QTest::newRow("German, 14-point desktop font") << "de" << 14.0;
        QTest::newRow("French") << "fr" << 0.0;
        QTest::newRow("Spanish") << "es" << 0.0;
    }

    void everyWindowSpeaksTheLanguageAndEveryTextFits() {
        QFETCH(QString, language);
        QFETCH(double, points);
        Language speaking(language);
        DesktopFont font(points);
        Texts shown;
        QStringList cut;
        visitEveryWindow([&](QWidget* w) {
            collectTexts(w, shown);
            cut << clipped(w);
        });
        // Clipping is checked first, so a text that is cut off is reported before any translation
        // mismatch.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));

        // Equal key sets mean every language shows the same visible controls, menus and accessible
        // names as English.
        QCOMPARE(shown.keys(), m_english.keys());
        QStringList untranslated;
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            const bool same = it.value() == m_english.value(it.key());
            // The conditional operator binds more loosely than &&. In English every text must
            // match the snapshot; in another language a text equal to the English counts as
            // untranslated unless sameOnPurpose accepts it.
            if (language == QLatin1String("en") ? !same : same && !sameOnPurpose(it.value()))
                untranslated << it.key() + QStringLiteral(": ") + it.value();
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join('\n')));
    }

    // The windows' decimal figures take the language's form; English keeps
    // the point.
    // A name with an accented capital ("Ömer", "Émilie") is shown whole in
    // every list of names: its rows are as tall as the accent reaches.
    void everyListShowsAnAccentedCapitalWhole() {
        int lists = 0;
        QStringList cut;
        const auto check = [&](QAbstractItemView* view) {
            const QFontMetrics metrics(view->font());
            // The bounding rect's top is negative above the baseline, so this is the height the
            // accents reach plus the descent. For example, a top of -14 and a descent of 4 need
            // rows of at least 18.
            const int needed =
                -metrics.tightBoundingRect(QStringLiteral("\u00C5\u00C9\u00D6")).top() +
                metrics.descent();
            // Only row 0 is measured, and its height is taken as the height of every row.
            const int row = view->sizeHintForRow(0);
            ++lists;
            if (row < needed)
                cut << QStringLiteral("%1: %2 < %3").arg(view->objectName()).arg(row).arg(needed);
        };
        {
            // This Quiz lives in its own scope, so it is destroyed before visitEveryWindow creates
            // another.
            Quiz q;
            q.window().txtName->setText(QStringLiteral("\u00D6mer"));
            QTest::mouseClick(q.window().cmdAddName, Qt::LeftButton);
            check(q.window().lstNames);
        }
        visitEveryWindow([&](QWidget* window) {
            for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
                // The program's own lists (a combo box's list is Qt's).
                if (view->objectName().isEmpty() || qobject_cast<QTableView*>(view) ||
                    !view->model() || view->model()->rowCount() == 0)
                    continue;
                // Tables, unnamed views and views with no model or no rows are skipped, since a
                // row height needs a row to measure.
                check(view);
            }
        });
        // The names, the chart's pupils, the report's pupils.
        QVERIFY(lists >= 3);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }

    void numbersTakeTheLanguagesForm_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("point");
        QTest::newRow("English") << "en"
                                 << ".";
        QTest::newRow("German") << "de"
                                << ",";
        QTest::newRow("French") << "fr"
                                << ",";
        QTest::newRow("Spanish") << "es"
                                 << ",";
    }
    void numbersTakeTheLanguagesForm() {
        QFETCH(QString, language);
        QFETCH(QString, point);
        Language speaking(language);
        // figure swaps the decimal point for the language's mark: "2.70" becomes "2,70" in German,
        // and ".50" keeps no leading zero.
        QCOMPARE(languages::figure("2.70"), "2" + point + "70");
        QCOMPARE(languages::figure(".50"), point + "50");
        Quiz q;
        q.settings().txtNumberProblem->setText("1");
        q.begin("Anna");
        QVERIFY(q.drill);
        // Three direct ticks of the timer, then a correct answer, make the results show an elapsed
        // time of 3 with two decimals in the language's form.
        for (int second = 0; second < 3; ++second)
            q.drill->Timer1_Timer();
        // The answer is computed from the drill's own factors, so it is always right and the round
        // ends at once.
        q.answer(QString::number(q.drill->tally().intNumber1 * q.drill->tally().intNumber2));
        QVERIFY(q.results);
        const QString time = q.results->CurrentTime->text();
        QCOMPARE(time, "3" + point + "00");
        FactCell cell{4, 4, 2500, {}};
        // The spoken text must hold 2 and 5 joined by the language's decimal mark.
        QVERIFY(FactGrid::spoken(3, 7, cell).contains("2" + point + "5"));
        q.leaveResults();
    }

    // Words a class reads aloud: the results' "Exit" is "done", not "quit
    // the program"; the last quiz is the one before.
    void wordsAClassReadsAloud_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("said");
        QTest::newRow("de Exit") << "de"
                                 << "frmResults"
                                 << "Exit"
                                 << "Fertig";
        QTest::newRow("fr Exit") << "fr"
                                 << "frmResults"
                                 << "Exit"
                                 << "Terminé";
        QTest::newRow("es Exit") << "es"
                                 << "frmResults"
                                 << "Exit"
                                 << "Listo";
        QTest::newRow("de last quiz") << "de"
                                      << "frmResults"
                                      << "Last Statistics"
                                      << "Vorheriger Test";
        QTest::newRow("fr percentage") << "fr"
                                       << "frmResults"
                                       << "Percentage Right:"
                                       << "Pourcentage de réussite :";
        QTest::newRow("fr drill percentage") << "fr"
                                             << "frmMain"
                                             << "Percentage Correct"
                                             << "Pourcentage de réussite";
        QTest::newRow("fr practice, no \"mes\"") << "fr"
                                                 << "QuizSettingsPanel"
                                                 << "Practice facts"
                                                 << "Réviser les calculs";
    }
    void wordsAClassReadsAloud() {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, english);
        QFETCH(QString, said);
        Language speaking(language);
        // The lookup uses the exact context and English source. If either no longer matches a
        // message, the English text comes back and the comparison fails.
        QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(english)), said);
    }

    // English counts its plurals from its own small file.
    void englishPluralsAreCounted() {
        Language english(QStringLiteral("en"));
        // translate fills %n from the count; arg then fills %1, which is why the count of 1 gives
        // the singular form.
        QCOMPARE(QCoreApplication::translate("frmFactChart", "%1: %n answer(s).", nullptr, 1)
                     .arg("Anna"),
                 QStringLiteral("Anna: 1 answer."));
        QCOMPARE(QCoreApplication::translate("frmFactChart", "%1: %n answer(s).", nullptr, 3)
                     .arg("Anna"),
                 QStringLiteral("Anna: 3 answers."));
        // A desktop language without a translation speaks English.
        QCOMPARE(languages::install(QLocale(QLocale::Finnish), {QStringLiteral(ZORVANE_QM_DIR)}),
                 QStringLiteral("en"));
        // After the Finnish fallback, lookups return the English source unchanged.
        QCOMPARE(QCoreApplication::translate("frmMain", "Number Wrong"),
                 QStringLiteral("Number Wrong"));
        // Austrian German has no file of its own, so install falls back to German and returns
        // "de".
        QCOMPARE(
            languages::install(QLocale(QStringLiteral("de_AT")), {QStringLiteral(ZORVANE_QM_DIR)}),
            QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("frmMain", "Number Wrong"), QStringLiteral("Falsch"));
    }

    // Every message of every language file has its translation, with the
    // same placeholders as the English.
    void everyMessageIsTranslated() {
        const QDir folder(QStringLiteral(ZORVANE_TS_DIR));
        const QStringList files = folder.entryList({QStringLiteral("zorvane_*.ts")});
        // The threshold of at least four files catches a folder that no longer holds the language
        // sources.
        QVERIFY(files.size() >= 4);
        QStringList faults;
        static const QRegularExpression placeholder(QStringLiteral("%\\d"));
        const auto placeholders = [](const QString& text) {
            QStringList found;
            for (const auto& m : placeholder.globalMatch(text))
                found << m.captured();
            found.removeDuplicates(); // a plural's forms each repeat them
            found.sort();
            return found;
        };
        for (const QString& name : files) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&file);
            // Holds the most recent <source>, which each <translation> in the same message
            // follows.
            QString source;
            while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // A translation marked unfinished counts as missing even when it has text.
                    const bool unfinished = xml.attributes().value(QLatin1String("type")) ==
                                            QLatin1String("unfinished");
                    const QString text =
                        xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    if (unfinished || text.trimmed().isEmpty() ||
                        placeholders(text) != placeholders(source))
                        faults << name + QStringLiteral(": ") + source;
                }
            }
            // A file that fails to parse is reported under its name, with the parser's error.
            QVERIFY2(!xml.hasError(), qPrintable(name + xml.errorString()));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

private:
    // Filled once by initTestCase and read by every row of the data-driven test.
    Texts m_english;
};

ZORVANE_TEST(tst_Languages)
#include "tst_languages.moc"
