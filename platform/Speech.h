#pragma once

#include <QString>

#include <functional>

// Speaks texts one after another: a text waits until the one before it has been spoken,
// since QTextToSpeech::say() cuts off what is being said. No voice or no audio device is
// not an error: the text is then let go and the next one takes its turn.
class Speech
{
public:
    static void say(const QString &text);

    // Tests: `hook` takes each text in place of the voice when its turn comes, and the
    // next text waits until spoken() is called. An empty hook brings back the voice.
    static void setHook(std::function<void(const QString &text)> hook);
    static void spoken();
};
