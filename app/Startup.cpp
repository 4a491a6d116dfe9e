/*
 * Runs the process from command line to exit. The early steps register the file types and create
 * the application object with its version fields and shared menubar. A zero-delay timer defers
 * building the main window until the event loop runs. finalize then frees the menubar if no window
 * took it over, and releases the application object. An exception escaping these steps is
 * reported, and the exit code stays 1.
 */
#include "app/Startup.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/Menu.h"
#include "app/Tovrin.h"

#include <QMenuBar>
#include <QTimer>

int Startup::main(int argc, char **argv)
{
    setCommandLine(argc, argv);
    _Main();
    finalize();
    return exitCode;
}

void Startup::setCommandLine(int &argc, char **argv)
{
    // The address is kept because QApplication needs argc to stay valid for its whole life. The
    // main parameter it points to lasts until after finalize.
    Startup::argc = &argc;
    Startup::argv = argv;
}

void Startup::_Main()
{
    try {
        _EarlyStartup();
        QTimer::singleShot(0, app.get(), [] { runHandler(_LateStartup); });
        exitCode = QApplication::exec();
    } catch (const std::exception &error) {
        Application::reportUnhandledError(error);
    }
}

void Startup::_EarlyStartup()
{
    // High-resolution support is always on in Qt 6; the dark appearance follows the desktop's palette.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
}

void Startup::_InitFileTypes()
{
    FileTypes::_Initialize();
}

void Startup::_NewAppInstance()
{
    app = std::make_unique<App>(*argc, argv);
    app->setApplicationName(QStringLiteral("Quorvel"));
    app->setApplicationVersion(App::version());
    app->MajorVersion = QUORVEL_VERSION_MAJOR;
    app->MinorVersion = QUORVEL_VERSION_MINOR;
    app->BugVersion = QUORVEL_VERSION_PATCH;
    app->NonReleaseVersion = 0;
    app->StageCode = 3;
    app->LongVersion = App::ownershipNotice();
    app->ShortVersion = App::version();
    app->PackageInfo = QString();
    app->MenuBar = shared::Menu();
}

void Startup::_ApplicationAddMenuHandlers()
{
    // Menu handlers belong to the main window alone.
}

void Startup::_LateStartup()
{
    _MakeDefaultView();
}

void Startup::_MakeDefaultView()
{
    shared::Tovrin();
}

void Startup::finalize()
{
    if (app && app->MenuBar && !app->MenuBar->parent())
        delete app->MenuBar; // no window took it over
    app.reset();
}
