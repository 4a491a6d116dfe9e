#include "platform/Speech.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextToSpeech>

#include <deque>

namespace {
struct Queue
{
    std::deque<QString> waiting;
    bool speaking = false;
    std::function<void(const QString &)> hook;
    QPointer<QTextToSpeech> voice;
};

Queue &queue()
{
    static Queue q;
    return q;
}

// Made on first use, owned by the application: loading a voice takes time and may fail.
QTextToSpeech *voice()
{
    Queue &q = queue();
    if (!q.voice) {
        q.voice = new QTextToSpeech(QCoreApplication::instance());
        QObject::connect(q.voice, &QTextToSpeech::stateChanged, q.voice, [](QTextToSpeech::State state) {
            if (queue().hook)
                return;
            if (state == QTextToSpeech::Speaking)
                queue().speaking = true;
            else
                Speech::spoken();
        });
    }
    return q.voice;
}

void speakNext()
{
    Queue &q = queue();
    if (q.speaking || q.waiting.empty())
        return;
    const QString text = q.waiting.front();
    q.waiting.pop_front();
    q.speaking = true;
    if (q.hook) {
        q.hook(text);
        return;
    }
    QTextToSpeech *engine = voice();
    // An engine in its Error state (no audio device, say) reports no change for this text:
    // waiting for one would silence every later text.
    const bool broken = engine->state() == QTextToSpeech::Error;
    engine->say(text);
    if (broken)
        Speech::spoken();
}
}

void Speech::say(const QString &text)
{
    queue().waiting.push_back(text);
    speakNext();
}

void Speech::setHook(std::function<void(const QString &)> hook)
{
    Queue &q = queue();
    q.hook = std::move(hook);
    q.waiting.clear();
    q.speaking = false;
}

void Speech::spoken()
{
    queue().speaking = false;
    speakNext();
}
