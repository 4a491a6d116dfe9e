/*
 * Tests the alert window MsgWindow: creating it speaks a fixed phrase once while it stays hidden,
 * and it shows at a fixed size, with fixed flags and layout. Its message is read-only, near white
 * on black, wraps rather than scrolling sideways, ignores typing, hides its selection when
 * unfocused, and each alert closes alone. init gives every test a fresh SpeechRecorder and clears
 * the MessageRecorder. cleanup closes every MsgWindow still open and fails if any message was
 * recorded.
 */
#include "app/MsgWindow.h"

#include "tests/support/TestSupport.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

#include <optional>

namespace {
// The spoken phrase keeps its trailing blank; the window title is compared without it.
const QString Phrase = QStringLiteral("You wanted me to remind you ");

MsgWindow *openAlert(const QString &message)
{
    auto *alert = Window::create<MsgWindow>();
    alert->Msg()->setPlainText(message);
    alert->show();
    return alert;
}

bool isOpen(const QPointer<MsgWindow> &alert)
{
    // The QPointer is null once the window is deleted, so this checks that it still exists before
    // asking whether it is closed or visible.
    return alert && !alert->isClosed() && alert->isVisible();
}
}

class tst_MsgWindow : public QObject
{
    Q_OBJECT

    MessageRecorder messages;
    // Kept in an optional so init can make a new recorder for each test and showsWithoutAVoice can
    // drop it.
    std::optional<SpeechRecorder> speech;

private slots:
    void init()
    {
        // emplace replaces the previous recorder, so spoken starts empty in every test.
        speech.emplace();
        messages.clear();
    }

    void cleanup()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<MsgWindow *>(window))
                window->close();
        }
        // Any message shown during the test fails it here, after the alerts are closed.
        QCOMPARE(messages.all(), QStringList());
    }

    void opensHiddenAfterSpeakingItsPhrase()
    {
        QPointer<MsgWindow> alert = Window::create<MsgWindow>();
        QVERIFY(!alert->isVisible());
        // Creation alone has spoken the phrase, once, before the window is shown.
        QCOMPARE(speech->spoken, QStringList{Phrase});
        QCOMPARE(alert->windowTitle(), QStringLiteral("You wanted me to remind you"));

        alert->show();
        QCOMPARE(alert->size(), QSize(387, 131));
        const Qt::WindowFlags flags = alert->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(alert->PushButton1()->text(), QStringLiteral("Ok"));
        QCOMPARE(alert->PushButton1()->geometry(), QRect(305, 97, 69, 20));
        QCOMPARE(alert->Msg()->geometry(), QRect(7, 3, 374, 89));
        QVERIFY(alert->Msg()->isReadOnly());
        QVERIFY(alert->Msg()->font().bold());
        QVERIFY(alert->Msg()->font().italic());
    }

    void drawsNearWhiteTextOnBlack()
    {
        MsgWindow *alert = openAlert(QStringLiteral("WWWW MMMM"));
        // A zero wait runs pending events, so the window is laid out and painted before it is
        // grabbed.
        QTest::qWait(0);
        const QImage image = alert->grab().toImage();
        QCOMPARE(image.pixelColor(2, 125), QColor(Qt::black)); // below the text area, beside the button
        QCOMPARE(image.pixelColor(150, 60), QColor(Qt::black)); // the text area's empty part

        bool textSeen = false;
        // Glyph pixels of the exact colour (255, 254, 254) must appear somewhere in the first
        // lines of the text area, from x 7.
        for (int y = 3; y < 30 && !textSeen; ++y) {
            for (int x = 7; x < 200 && !textSeen; ++x)
                textSeen = image.pixelColor(x, y) == QColor(255, 254, 254);
        }
        QVERIFY(textSeen);
    }

    void showsTheMessageInFull_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("scrolls");
        QTest::addRow("empty") << QString() << false;
        QTest::addRow("one line") << QStringLiteral("Call Anna") << false;
        QTest::addRow("beyond ASCII") << QStringLiteral("Caf\u00e9 \u00fcber \u5348\u9910 \u2713") << false;
        QTest::addRow("markup shown as typed") << QStringLiteral("<b>bold</b> & <i>not</i>") << false;
        // Only texts taller than the 374 by 89 text area can hold are expected to bring up a
        // vertical scroll range.
        QTest::addRow("long, wrapping") << QStringLiteral("Take the blue folder to the office. ").repeated(20)
                                        << true;
        QTest::addRow("many lines") << QStringLiteral("line\n").repeated(30) + QStringLiteral("last") << true;
    }

    void showsTheMessageInFull()
    {
        QFETCH(QString, message);
        QFETCH(bool, scrolls);
        MsgWindow *alert = openAlert(message);
        QTest::qWait(0);

        QCOMPARE(alert->Msg()->toPlainText(), message);
        QCOMPARE(alert->Msg()->horizontalScrollBar()->maximum(), 0); // wraps, never scrolls sideways
        QCOMPARE(alert->Msg()->verticalScrollBar()->maximum() > 0, scrolls);
        QCOMPARE(speech->spoken, QStringList{Phrase}); // the message itself is never spoken
    }

    void typingDoesNotChangeTheMessage()
    {
        MsgWindow *alert = openAlert(QStringLiteral("Dentist"));
        alert->Msg()->setFocus();
        // The keys reach a read-only edit, so neither the typed letters nor Backspace nor Delete
        // change the text.
        QTest::keyClicks(alert->Msg(), QStringLiteral("xyz"));
        QTest::keyClick(alert->Msg(), Qt::Key_Backspace);
        QTest::keyClick(alert->Msg(), Qt::Key_Delete);
        QCOMPARE(alert->Msg()->toPlainText(), QStringLiteral("Dentist"));
    }

    void selectionShowsOnlyWhileTheTextAreaIsFocused()
    {
        MsgWindow *alert = openAlert(QStringLiteral("WWWWWWWWWWWW"));
        alert->activateWindow();
        // The window must be active before the focused text area draws its selection as active.
        QVERIFY(QTest::qWaitForWindowActive(alert));
        alert->Msg()->setFocus();
        alert->Msg()->selectAll();

        // The text is near white on black: any bluish pixel is the selection's highlight.
        const auto highlighted = [alert] {
            const QImage image = alert->Msg()->grab().toImage();
            for (int y = 0; y < 20; ++y) {
                for (int x = 0; x < 150; ++x) {
                    const QColor color = image.pixelColor(x, y);
                    // Near-white text and the black background have blue about equal to red, so
                    // blue more than 40 above red can only be the highlight.
                    if (color.blue() - color.red() > 40)
                        return true;
                }
            }
            return false;
        };
        QVERIFY(highlighted());

        alert->PushButton1()->setFocus();
        QVERIFY(!alert->Msg()->hasFocus());
        // The selection itself survives the loss of focus; only its drawing goes.
        QVERIFY(alert->Msg()->textCursor().hasSelection());
        QVERIFY(!highlighted());
    }

    void closingOneAlertLeavesTheOthersOpen_data()
    {
        QTest::addColumn<bool>("byReturn");
        QTest::addRow("Ok pressed") << false;
        QTest::addRow("Return pressed") << true;
    }

    void closingOneAlertLeavesTheOthersOpen()
    {
        QFETCH(bool, byReturn);
        QPointer<MsgWindow> first = openAlert(QStringLiteral("first"));
        QPointer<MsgWindow> second = openAlert(QStringLiteral("second"));
        QPointer<MsgWindow> third = openAlert(QStringLiteral("third"));

        if (byReturn) {
            second->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(second));
            // Return in the active alert closes it as the Ok button does.
            QTest::keyClick(second, Qt::Key_Return);
        } else {
            QTest::mouseClick(second->PushButton1(), Qt::LeftButton);
        }

        // QTRY keeps the event loop running until the closed alert is deleted and the pointer
        // turns null.
        QTRY_VERIFY(!second);
        QVERIFY(isOpen(first));
        QVERIFY(isOpen(third));
        QCOMPARE(first->Msg()->toPlainText(), QStringLiteral("first"));
        QCOMPARE(third->Msg()->toPlainText(), QStringLiteral("third"));
    }

    void showsWithoutAVoice()
    {
        // The real voice: on a machine without an audio device it fails at once.
        speech.reset();
        QPointer<MsgWindow> alert = openAlert(QStringLiteral("no sound here"));
        // The 200 ms give a voice that fails at once time to fail before the window is checked.
        QTest::qWait(200);
        QVERIFY(isOpen(alert));
        QCOMPARE(alert->Msg()->toPlainText(), QStringLiteral("no sound here"));
    }
};

QTEST_MAIN(tst_MsgWindow)
#include "tst_MsgWindow.moc"
