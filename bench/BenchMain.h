#pragma once

#include "platform/Application.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// What every benchmark program starts with: the offscreen platform unless another is chosen,
// a temporary preferences folder (never the user's own files), the application object with
// quitting left to the program, and no platform chatter between the figures.
inline int runBenchmarks(int argc, char **argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir preferences;
    qputenv("XDG_CONFIG_HOME", preferences.path().toLocal8Bit());
    Application app(argc, argv);
    Application::setQuitHook([](int) {});
    QApplication::setQuitOnLastWindowClosed(false);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
