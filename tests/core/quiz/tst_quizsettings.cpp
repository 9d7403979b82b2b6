#include "TestHelpers.h"
#include "TestMain.h"
#include "core/quiz/QuizSettings.h"
#include "core/store/StoreKeys.h"

#include <QTest>

namespace {

QHash<QString, QString> asHash(const KeyValues& values) {
    QHash<QString, QString> out;
    for (const auto& [key, value] : values)
        out.insert(key, value);
    return out;
}

} // namespace

class tst_QuizSettings : public QObject {
    Q_OBJECT

private slots:
    void theTeachersValuesAreWrittenInTheirOrder() {
        QuizSettings s;
        s.choice = QuizChoice::ofTable(7);
        s.randomBound = "45";
        s.problemCount = "";
        s.timeLimit = "60";
        s.percentage = "85";
        QStringList written;
        for (const auto& [key, value] : s.toData())
            written << key + "=" + value;
        QCOMPARE(written, (QStringList{"Percentage=85",     "Advance=False",   "Opt1=False",
                                       "Opt2=False",        "Opt3=False",      "Opt4=False",
                                       "Opt5=False",        "Opt6=False",      "Opt7=True",
                                       "Opt8=False",        "Opt9=False",      "Opt10=False",
                                       "Opt11=False",       "Opt12=False",     "OptRandom=False",
                                       "MissedFacts=False", "RandomNumber=45", "NumberProblem=",
                                       "Timed=60",          "WeekTables=",     "WeekFacts="}));
    }

    void whatIsWrittenComesBack_data() {
        QTest::addColumn<QuizChoice>("choice");
        QTest::newRow("advance") << QuizChoice::advance();
        QTest::newRow("1's") << QuizChoice::ofTable(1);
        QTest::newRow("12's") << QuizChoice::ofTable(12);
        QTest::newRow("random") << QuizChoice::random();
        QTest::newRow("missed facts") << QuizChoice::missed();
    }
    void whatIsWrittenComesBack() {
        QFETCH(QuizChoice, choice);
        QuizSettings s;
        s.choice = choice;
        s.randomBound = "ab";
        s.problemCount = " 5";
        s.timeLimit = "";
        s.percentage = "70.5";
        QuizSettings initial;
        initial.choice = QuizChoice::advance();
        QCOMPARE(QuizSettings::fromData(asHash(s.toData()), initial), s);
    }

    void oddChoiceKeys_data() {
        QTest::addColumn<QStringList>("trueKeys");
        QTest::addColumn<QuizChoice>("expected");
        QTest::newRow("none true keeps the current choice")
            << QStringList{} << QuizChoice::ofTable(3);
        QTest::newRow("a later true wins")
            << QStringList{"Advance", "Opt9", "OptRandom"} << QuizChoice::random();
        QTest::newRow("true in another case is false")
            << QStringList{"opt5"} << QuizChoice::ofTable(3);
        // A store from before has no "MissedFacts"; junk there reads "False".
        QTest::newRow("missed facts true")
            << QStringList{"Opt9", "MissedFacts"} << QuizChoice::missed();
        QTest::newRow("missed facts false")
            << QStringList{"Opt9", "MissedFacts=False"} << QuizChoice::ofTable(9);
        QTest::newRow("missed facts junk")
            << QStringList{"Opt9", "MissedFacts=yes"} << QuizChoice::ofTable(9);
        QTest::newRow("missed facts absent") << QStringList{"Opt9"} << QuizChoice::ofTable(9);
    }
    void oddChoiceKeys() {
        QFETCH(QStringList, trueKeys);
        QFETCH(QuizChoice, expected);
        QHash<QString, QString> data{{DataKey::Percentage, "90"}, {DataKey::Advance, "maybe"}};
        for (const QString& key : trueKeys) {
            const QStringList pair = key.split('=');
            data.insert(pair[0], pair.size() > 1 ? pair[1] : key == "opt5" ? "true" : "True");
        }
        QuizSettings current;
        current.choice = QuizChoice::ofTable(3);
        QCOMPARE(QuizSettings::fromData(data, current).choice, expected);
    }
};

ZORVANE_TEST(tst_QuizSettings)
#include "tst_quizsettings.moc"
