/*
 * Builds the application object on the platform base and supplies its version and ownership texts.
 */
#include "app/App.h"

App::App(int &argc, char **argv)
    : Application(argc, argv)
{
}

QString App::version()
{
    return QStringLiteral(QUORVEL_VERSION);
}

QString App::ownershipNotice()
{
    return QStringLiteral("\u00A9 2026 The Quorvel developers");
}
