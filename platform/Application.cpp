/*
 * Catches std::exception escaping Qt's event delivery and shows it in a message box, lets quitting
 * be redirected through a hook held in a function-local static, and judges dark appearance from
 * the palette.
 */
#include "platform/Application.h"

#include "platform/MessageBox.h"

#include <QPalette>

namespace {
std::function<void(int)> &quitHook()
{
    static std::function<void(int)> hook;
    return hook;
}
}

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        reportUnhandledError(error);
    }
    // Reached only after a caught exception; the event then counts as not handled. Other exception
    // types are not caught here.
    return false;
}

void Application::reportUnhandledError(const std::exception &error)
{
    MessageBox::show(QStringLiteral("An error occurred that the application did not handle:\n%1")
                         .arg(QString::fromUtf8(error.what())));
}

void Application::quit(int exitCode)
{
    if (quitHook())
        quitHook()(exitCode);
    else
        QCoreApplication::exit(exitCode);
}

void Application::setQuitHook(std::function<void(int)> hook)
{
    quitHook() = std::move(hook);
}

bool Application::isDarkAppearance()
{
    // Lightness runs 0 to 255, so a window colour below the midpoint counts as dark.
    return QApplication::palette().color(QPalette::Window).lightness() < 128;
}
