/*
 * Builds paths under a "resources" folder beside the running executable.
 */
#include "platform/Resources.h"

#include <QCoreApplication>
#include <QDir>

QString Resources::folder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/resources");
}

QString Resources::item(const QString &name)
{
    return QDir(folder()).filePath(name);
}
