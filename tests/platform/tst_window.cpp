/*
 * Checks the Window lifecycle by logging each hook call into a shared list. Window::create runs
 * Layout, then CreateControls, then the open handlers in the order they were added, then
 * Event_Open while the window is still hidden, and returns a shown window. sharedInstance hands
 * back the open window, or builds a new one once that one is closed. Exceptions from guarded
 * slots, open handlers or event delivery are shown as messages, and the application keeps running.
 */
#include "TestSupport.h"

#include "platform/Application.h"
#include "platform/Window.h"

#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {
// Hook calls in the order they happened; init empties it before each test so every comparison sees
// only that test's calls.
QStringList steps;

class RecordingWindow : public Window
{
    Q_OBJECT
public:
    QPushButton *button = nullptr;

protected:
    void Layout() override
    {
        steps << QStringLiteral("Layout");
        // The first test relies on both of these: the window must be visible once create returns,
        // and its surface must be 100 by 50.
        setVisibleWhenBuilt(true);
        setContentSize(100, 50);
    }
    void CreateControls() override
    {
        // Each lambda captures name by value, so each handler logs its own name when it runs after
        // CreateControls has returned.
        for (const QString &name : {QStringLiteral("first"), QStringLiteral("second")}) {
            steps << QStringLiteral("create ") + name;
            addOpenHandler([name] { steps << QStringLiteral("open ") + name; });
        }
        button = new QPushButton(surface());
        // guarded lets the thrown error become a shown message rather than leave the slot; every
        // click adds one message.
        connect(button, &QPushButton::clicked, this, guarded([] { throw std::runtime_error("the button broke"); }));
    }
    // The expected "hidden" proves that Event_Open runs before the window is shown.
    void Event_Open() override { steps << QStringLiteral("Event_Open") + (isVisible() ? " visible" : " hidden"); }
    void Event_Close() override { steps << QStringLiteral("Event_Close"); }
};

class FailingOpenWindow : public Window
{
    Q_OBJECT
protected:
    void Layout() override {}
    // The throwing handler must not stop the window's own Event_Open, and it yields exactly one
    // message.
    void CreateControls() override { addOpenHandler([] { throw std::runtime_error("a control failed to open"); }); }
    void Event_Open() override { steps << QStringLiteral("Event_Open"); }
};
}

class WindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { steps.clear(); }

    void buildsInItsOrderBeforeCreateReturns()
    {
        RecordingWindow *window = Window::create<RecordingWindow>();
        QCOMPARE(steps, (QStringList{"Layout", "create first", "create second", "open first", "open second",
                                     "Event_Open hidden"}));
        QVERIFY(window->isVisible());
        QCOMPARE(window->surface()->size(), QSize(100, 50));
        window->close();
        QCOMPARE(steps.last(), QStringLiteral("Event_Close"));
        QVERIFY(window->isClosed());
    }

    void sharedInstanceIsTheOpenOneOrANewOne()
    {
        RecordingWindow *first = sharedInstance<RecordingWindow>();
        QCOMPARE(sharedInstance<RecordingWindow>(), first);
        // Asking a second time must not build the window again, so Layout ran only once.
        QCOMPARE(steps.count(QStringLiteral("Layout")), 1);
        first->close();
        RecordingWindow *second = sharedInstance<RecordingWindow>();
        QVERIFY(!second->isClosed());
        QCOMPARE(steps.count(QStringLiteral("Layout")), 2);
        second->close();
        // Runs any pending deferred deletions so the closed windows do not outlive this test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void errorsInHandlersAreShownAndTheApplicationGoesOn()
    {
        MessageRecorder messages;
        FailingOpenWindow *failing = Window::create<FailingOpenWindow>();
        QCOMPARE(steps, QStringList{"Event_Open"}); // the window's own open handler still runs
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].contains(QStringLiteral("a control failed to open")));
        failing->close();

        RecordingWindow *window = Window::create<RecordingWindow>();
        QTest::mouseClick(window->button, Qt::LeftButton);
        QCOMPARE(messages.shown.size(), 2);
        QVERIFY(messages.shown[1].contains(QStringLiteral("the button broke")));
        // A slot that has already thrown still runs on the next click and adds a third message.
        QTest::mouseClick(window->button, Qt::LeftButton);
        QCOMPARE(messages.shown.size(), 3);
        window->close();
    }

    void errorsEscapingAnEventReachTheHandler()
    {
        MessageRecorder messages;
        struct Throwing : QObject
        {
            // The exception leaves event() itself, outside any guarded slot; the test expects it
            // to be shown while sendEvent delivers it.
            bool event(QEvent *) override { throw std::runtime_error("an event broke"); }
        } receiver;
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &event);
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].contains(QStringLiteral("an event broke")));
    }
};

int main(int argc, char **argv)
{
    // Application is built before the test object, so every test runs under its error handling.
    Application app(argc, argv);
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window.moc"
