// The time from a question shown to its first sound: ReadAloud's say()
// until espeak-ng's first samples reach the sound file of a speech-dispatcher
// of its own (see SpeechServer.h). Prints each sentence's time, then the
// median and the largest. Run by hand: ./bench_speech [sentences]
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
    for (int i = 0; i < sentences; ++i) {
        const QString text = QStringLiteral("%1 times %2").arg(2 + i % 11).arg(3 + (i * 7) % 10);
        const qint64 before = server.soundBytes();
        QElapsedTimer timer;
        timer.start();
        speech.say(text, QLocale(QLocale::English));
        while (server.soundBytes() <= before && timer.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        std::printf("%-12s %7.1f ms to the first sound\n", qPrintable(text), ms.back());
        // Let the sentence end before the next, as a pupil answers.
        QElapsedTimer rest;
        rest.start();
        while ((speaking || rest.elapsed() < 200) && rest.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("\n%d sentences: median %.1f ms, largest %.1f ms (aim: under 300 ms)\n", sentences,
                ms[ms.size() / 2], ms.back());
    return 0;
}
