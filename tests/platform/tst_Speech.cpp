#include "platform/Speech.h"

#include "tests/support/TestSupport.h"

#include <QtTest>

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
};

QTEST_MAIN(tst_Speech)
#include "tst_Speech.moc"
