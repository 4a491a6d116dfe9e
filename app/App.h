/*
 * Declares the application object. Static accessors give the version and ownership texts, and
 * public fields hold the version numbers, texts and shared menubar, all filled in at startup.
 */
#pragma once

#include "platform/Application.h"

#include <QMenuBar>
#include <QPointer>
#include <QString>

// The application object with its version data.
class App : public Application
{
    Q_OBJECT
public:
    App(int &argc, char **argv);

    static QString version();
    static QString ownershipNotice();

    int MajorVersion = 0;
    int MinorVersion = 0;
    int BugVersion = 0;
    int NonReleaseVersion = 0;
    int StageCode = 0;
    QString LongVersion;
    QString ShortVersion;
    QString PackageInfo;

    QPointer<QMenuBar> MenuBar;
};
