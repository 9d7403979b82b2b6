#include "TestMain.h"
#include "bench/speech/SpeechServer.h"
#include "gui/ui/ReadAloud.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

// The words reach a real engine: speech-dispatcher with espeak-ng, whose
// sound goes into a file, which must not be silent, in English and German.
class tst_ReadAloud : public QObject {
    Q_OBJECT

private slots:
    void theWordsAreHeard() {
        if (!ReadAloud::built())
            QSKIP("built without Qt TextToSpeech");
        if (SpeechServer::program().isEmpty())
            QSKIP("speech-dispatcher is not installed");
        SpeechServer server;
        QString why;
        QVERIFY2(server.start(why), qPrintable(why));

        ReadAloud speech;
        QSignalSpy ready(&speech, &ReadAloud::ready);
        speech.start();
        QVERIFY(ready.wait(20000));
        QVERIFY2(speech.available(), qPrintable(speech.unavailableReason()));

        // Off: nothing is said.
        speech.say(QStringLiteral("3 times 8"), QLocale(QLocale::English));
        QTest::qWait(300);
        QCOMPARE(server.soundBytes(), qint64(0));

        speech.setEnabled(true);
        QSignalSpy speaking(&speech, &ReadAloud::speaking);
        for (const auto& [text, language] :
             {qMakePair(QStringLiteral("3 times 8"), QLocale(QLocale::English)),
              qMakePair(QStringLiteral("Leider falsch, 3 mal 8 ist 24"),
                        QLocale(QLocale::German))}) {
            const qint64 before = server.soundBytes();
            speaking.clear();
            speech.say(text, language);
            QVERIFY2(QTest::qWaitFor([&] { return server.soundBytes() > before + 8000; }, 15000),
                     qPrintable(text));
            // The sentence ends: the engine is ready for the next one.
            QVERIFY(QTest::qWaitFor(
                [&] { return !speaking.isEmpty() && !speaking.last().first().toBool(); }, 15000));
        }
        QVERIFY2(server.peak() > 1000, qPrintable(QString::number(server.peak())));
    }
};

ZORVANE_TEST(tst_ReadAloud)
#include "tst_readaloud.moc"
