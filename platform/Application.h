#pragma once

#include <QApplication>

#include <exception>
#include <functional>

// The application object. An error that escapes an event handler is shown in a
// message box naming what failed, and the application goes on.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    static void reportUnhandledError(const std::exception &error);

    // Ends the event loop with an exit code. Tests replace the quitting with a hook.
    static void quit(int exitCode);
    static void setQuitHook(std::function<void(int exitCode)> hook);

    static bool isDarkAppearance();
};

// Runs an event handler; an error it lets escape reaches the unhandled-error handler.
template<typename F>
void runHandler(F &&handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        Application::reportUnhandledError(error);
    }
}

// Wraps a handler for connecting to a signal; the signal's arguments are not passed on.
template<typename F>
auto guarded(F handler)
{
    return [handler](auto &&...) { runHandler(handler); };
}
