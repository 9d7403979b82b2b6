#include "gui/ui/ReadAloud.h"

#include <QThread>
#include <QTimer>

#ifdef ZORVANE_HAS_SPEECH
#include <QTextToSpeech>

// Lives in the speech thread and owns the engine there.
class SpeechWorker : public QObject {
    Q_OBJECT
signals:
    void made(QTextToSpeech* engine, bool works, const QString& reason);
    void speaking(bool on);
    // A sentence was handed to the engine.
    void took();
};
#endif

ReadAloud::ReadAloud() = default;

ReadAloud::~ReadAloud() {
    if (!m_thread)
        return;
    m_thread->quit();
    // An engine that never answers keeps its thread: it is left behind
    // rather than the program waiting on it.
    if (m_thread->wait(2000))
        delete m_thread;
}

bool ReadAloud::built() {
#ifdef ZORVANE_HAS_SPEECH
    return true;
#else
    return false;
#endif
}

bool ReadAloud::engineInstalled() {
#ifdef ZORVANE_HAS_SPEECH
    return !QTextToSpeech::availableEngines().isEmpty();
#else
    return false;
#endif
}

void ReadAloud::start() {
    if (m_started)
        return;
    m_started = true;
    // A listener stands in for the engine (the tests): none is made.
    if (m_listener)
        return;
#ifdef ZORVANE_HAS_SPEECH
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("speech"));
    auto* worker = new SpeechWorker;
    m_worker = worker;
    worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, worker, &QObject::deleteLater);
    // The worker answers through signals, never through this object: an
    // engine that answers after this object is gone then reaches nobody.
    connect(worker, &SpeechWorker::made, this,
            [this](QTextToSpeech* engine, bool works, const QString& reason) {
                m_answered = true;
                m_waiting->stop();
                // Late, after it was given up: taken if it works after all.
                if (m_givenUp && !works)
                    return;
                m_givenUp = false;
                m_engine = works ? engine : nullptr;
                engineReady(works, reason);
            });
    connect(worker, &SpeechWorker::speaking, this, &ReadAloud::speaking);
    connect(worker, &SpeechWorker::took, this, [this] {
        if (m_answered)
            m_waiting->stop();
    });
    // A speech server that takes the connection and never answers holds
    // the engine's thread for good; the program is told after a moment.
    m_waiting = new QTimer(this);
    m_waiting->setSingleShot(true);
    connect(m_waiting, &QTimer::timeout, this, [this] {
        giveUp(m_answered ? tr("The speech engine stopped answering.")
                          : tr("The speech engine did not answer. Is speech-dispatcher working?"));
    });
    m_waiting->start(m_answerLimitMs);
    m_thread->start(QThread::LowPriority);
    QMetaObject::invokeMethod(worker, [worker] {
        // In the speech thread: the engine is made and asked here.
        auto* engine = new QTextToSpeech(worker);
        const bool works =
            !QTextToSpeech::availableEngines().isEmpty() && engine->state() != QTextToSpeech::Error;
        const QString reason =
            works ? QString()
                  : tr("No speech engine answers. Install speech-dispatcher with espeak-ng.");
        connect(engine, &QTextToSpeech::stateChanged, worker, [worker](QTextToSpeech::State s) {
            emit worker->speaking(s == QTextToSpeech::Speaking);
        });
        emit worker->made(engine, works, reason);
    });
#else
    engineReady(false, tr("This Zorvane was built without speech."));
#endif
}

void ReadAloud::giveUp(const QString& reason) {
    m_givenUp = true;
    m_engine = nullptr;
    engineReady(false, reason);
}

void ReadAloud::engineReady(bool available, const QString& reason) {
    m_available = available;
    m_reason = reason;
    emit ready(available, reason);
}

void ReadAloud::say(const QString& text, const QLocale& language) {
    if (!m_enabled || text.isEmpty())
        return;
    if (m_listener) {
        m_listener(text);
        return;
    }
#ifdef ZORVANE_HAS_SPEECH
    if (!m_engine)
        return;
    QTextToSpeech* engine = m_engine;
    auto* worker = static_cast<SpeechWorker*>(m_worker);
    if (!m_waiting->isActive())
        m_waiting->start(m_answerLimitMs);
    QMetaObject::invokeMethod(m_worker, [worker, engine, text, language] {
        engine->stop();
        if (engine->locale().language() != language.language())
            engine->setLocale(language);
        engine->say(text);
        emit worker->took();
    });
#else
    Q_UNUSED(language);
#endif
}

#ifdef ZORVANE_HAS_SPEECH
#include "ReadAloud.moc"
#endif
