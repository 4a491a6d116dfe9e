// The fake voice below is linked in as a static plugin.
#define QT_STATICPLUGIN

#include "platform/Speech.h"

#include "tests/support/TestSupport.h"

#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>
#include <QVoice>
#include <QtPlugin>
#include <QtTest>

// A voice that records what it is asked to say and changes state only when told to, so that a
// test can play a voice that speaks, one that has no audio device from the start, and one that
// loses it as it begins to speak.
class FakeVoice : public QTextToSpeechEngine
{
public:
    enum class Answer { Speak, FailWhenAsked };

    static inline FakeVoice *current = nullptr;
    QStringList said;
    Answer answer = Answer::Speak;
    QTextToSpeech::State m_state = QTextToSpeech::Ready;

    explicit FakeVoice(QObject *parent)
        : QTextToSpeechEngine(parent)
    {
        current = this;
    }
    ~FakeVoice() override { current = nullptr; }

    void setState(QTextToSpeech::State state)
    {
        m_state = state;
        Q_EMIT stateChanged(state);
    }

    void say(const QString &text) override
    {
        said.append(text);
        if (m_state == QTextToSpeech::Error)
            return; // as a voice without an audio device: nothing changes
        setState(answer == Answer::Speak ? QTextToSpeech::Speaking : QTextToSpeech::Error);
    }

    QList<QLocale> availableLocales() const override { return {QLocale::c()}; }
    QList<QVoice> availableVoices() const override { return {}; }
    void stop(QTextToSpeech::BoundaryHint) override {}
    void pause(QTextToSpeech::BoundaryHint) override {}
    void resume() override {}
    double rate() const override { return 0; }
    bool setRate(double) override { return false; }
    double pitch() const override { return 0; }
    bool setPitch(double) override { return false; }
    QLocale locale() const override { return QLocale::c(); }
    bool setLocale(const QLocale &) override { return false; }
    double volume() const override { return 1; }
    bool setVolume(double) override { return false; }
    QVoice voice() const override { return {}; }
    bool setVoice(const QVoice &) override { return false; }
    QTextToSpeech::State state() const override { return m_state; }
    QTextToSpeech::ErrorReason errorReason() const override { return QTextToSpeech::ErrorReason::NoError; }
    QString errorString() const override { return {}; }
};

class FakeVoicePlugin : public QObject, public QTextToSpeechPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "fakevoice.json")
    Q_INTERFACES(QTextToSpeechPlugin)

public:
    QTextToSpeechEngine *createTextToSpeechEngine(const QVariantMap &, QObject *parent, QString *) const override
    {
        return new FakeVoice(parent); // owned by the QTextToSpeech that asks for it
    }
};

Q_IMPORT_PLUGIN(FakeVoicePlugin)

class tst_Speech : public QObject
{
    Q_OBJECT

private slots:
    void aTextWaitsUntilTheOneBeforeIsSpoken()
    {
        SpeechRecorder speech;
        speech.holding = true;

        Speech::say(QStringLiteral("one"));
        Speech::say(QStringLiteral("two"));
        Speech::say(QStringLiteral("three"));
        QCOMPARE(speech.spoken, QStringList{"one"});

        speech.finish();
        QCOMPARE(speech.spoken, (QStringList{"one", "two"}));
        speech.finish();
        QCOMPARE(speech.spoken, (QStringList{"one", "two", "three"}));
        speech.finish();

        // Nothing in progress: the next text is spoken at once.
        Speech::say(QStringLiteral("four"));
        QCOMPARE(speech.spoken, (QStringList{"one", "two", "three", "four"}));
    }

    void aNewHookStartsWithAnEmptyQueue()
    {
        {
            SpeechRecorder stuck;
            stuck.holding = true;
            Speech::say(QStringLiteral("never finished"));
            Speech::say(QStringLiteral("left waiting"));
        }
        SpeechRecorder speech;
        Speech::say(QStringLiteral("next"));
        QCOMPARE(speech.spoken, QStringList{"next"});
    }

    // Through the real voice path: the fake voice is the one with the highest priority.
    void theQueueGoesOnWhateverStateTheVoiceIsIn_data()
    {
        QTest::addColumn<QTextToSpeech::State>("before");
        QTest::addColumn<FakeVoice::Answer>("answer");
        QTest::addColumn<QStringList>("saidAtOnce");

        const QStringList all{"one", "two", "three"};
        QTest::newRow("speaking: one at a time") << QTextToSpeech::Ready << FakeVoice::Answer::Speak
                                                 << QStringList{"one"};
        QTest::newRow("no audio device from the start") << QTextToSpeech::Error << FakeVoice::Answer::Speak << all;
        QTest::newRow("audio device lost when asked") << QTextToSpeech::Ready << FakeVoice::Answer::FailWhenAsked
                                                      << all;
    }

    void theQueueGoesOnWhateverStateTheVoiceIsIn()
    {
        QFETCH(QTextToSpeech::State, before);
        QFETCH(FakeVoice::Answer, answer);
        QFETCH(QStringList, saidAtOnce);

        Speech::say(QString()); // makes the voice
        QVERIFY(FakeVoice::current);
        FakeVoice &voice = *FakeVoice::current;
        voice.setState(QTextToSpeech::Ready);
        voice.said.clear();
        voice.answer = answer;
        voice.m_state = before;

        Speech::say(QStringLiteral("one"));
        Speech::say(QStringLiteral("two"));
        Speech::say(QStringLiteral("three"));
        QCOMPARE(voice.said, saidAtOnce);

        // A voice that speaks takes the next text each time it has finished one.
        while (voice.state() == QTextToSpeech::Speaking)
            voice.setState(QTextToSpeech::Ready);
        QCOMPARE(voice.said, (QStringList{"one", "two", "three"}));
    }
};

QTEST_MAIN(tst_Speech)
#include "tst_Speech.moc"
