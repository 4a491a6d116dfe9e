#pragma once

#include "app/App.h"

#include <memory>


// What runs from the start of the process until the event loop takes over.
class Startup
{
public:
    static int main(int argc, char **argv);

    // The process's command line, which the application object needs; Quorvel takes no arguments.
    static void setCommandLine(int &argc, char **argv);

    static void _EarlyStartup();
    static void _InitFileTypes();
    static void _NewAppInstance();
    static void _ApplicationAddMenuHandlers();
    static void _LateStartup();
    static void _MakeDefaultView();

    static App *application() { return app.get(); }

    // The finalisers: releases the menubar and the application object before the process ends.
    static void finalize();

private:
    static void _Main();

    static inline int *argc = nullptr;
    static inline char **argv = nullptr;
    static inline std::unique_ptr<App> app;
    static inline int exitCode = 1;
};
