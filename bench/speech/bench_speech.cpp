// The time from a question shown to its first sound: ReadAloud's say()
// until espeak-ng's first samples reach the sound file of a speech-dispatcher
// of its own (see SpeechServer.h). The sentences are the drill's, in turn: a
// question, a right answer's verdict with the next question, and a wrong
// one's. Prints each sentence's time, then the median and the largest of
// each kind and of all. Run by hand: ./bench_speech [sentences]
#include "bench/speech/SpeechServer.h"
#include "gui/ui/ReadAloud.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int sentences = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    if (!ReadAloud::built() || SpeechServer::program().isEmpty()) {
        std::fprintf(stderr, "needs Qt TextToSpeech and speech-dispatcher\n");
        return 1;
    }
    SpeechServer server;
    QString why;
    if (!server.start(why)) {
        std::fprintf(stderr, "speech-dispatcher: %s\n", qPrintable(why));
        return 1;
    }
    ReadAloud speech;
    // A busy machine may take its time; this measures, it does not give up.
    speech.setAnswerLimit(120000);
    QEventLoop wait;
    QObject::connect(&speech, &ReadAloud::ready, &wait, &QEventLoop::quit);
    speech.start();
    wait.exec();
    if (!speech.available()) {
        std::fprintf(stderr, "%s\n", qPrintable(speech.unavailableReason()));
        return 1;
    }
    speech.setEnabled(true);
    bool speaking = false;
    QObject::connect(&speech, &ReadAloud::speaking, [&](bool on) { speaking = on; });
    std::vector<double> ms;
    std::vector<double> byKind[3];
    const char* kinds[3] = {"a question", "Correct and the next", "Sorry and the next"};
    for (int i = 0; i < sentences; ++i) {
        const int a = 2 + i % 11, b = 3 + (i * 7) % 10, c = 2 + (i * 5) % 11, d = 3 + i % 10;
        const int kind = i % 3;
        const QString next = QStringLiteral("%1 times %2").arg(c).arg(d);
        const QString text =
            kind == 0 ? QStringLiteral("%1 times %2").arg(a).arg(b)
            : kind == 1
                ? QStringLiteral("Correct. %1").arg(next)
                : QStringLiteral("Sorry, %1 times %2 is %3. %4").arg(a).arg(b).arg(a * b).arg(next);
        const qint64 before = server.soundBytes();
        QElapsedTimer timer;
        timer.start();
        speech.say(text, QLocale(QLocale::English));
        while (server.soundBytes() <= before && timer.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        byKind[kind].push_back(ms.back());
        std::printf("%-36s %7.1f ms to the first sound\n", qPrintable(text), ms.back());
        // Let the sentence end before the next, as a pupil answers.
        QElapsedTimer rest;
        rest.start();
        while ((speaking || rest.elapsed() < 200) && rest.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    std::printf("\n");
    for (int k = 0; k < 3; ++k) {
        auto& v = byKind[k];
        if (v.empty())
            continue;
        std::sort(v.begin(), v.end());
        std::printf("%-22s %zu: median %.1f ms, largest %.1f ms\n", kinds[k], v.size(),
                    v[v.size() / 2], v.back());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("\n%d sentences: median %.1f ms, largest %.1f ms (aim: under 300 ms)\n", sentences,
                ms[ms.size() / 2], ms.back());
    return 0;
}
