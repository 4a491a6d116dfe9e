#include "platform/Preferences.h"

#include <QDir>
#include <QStandardPaths>

QString Preferences::folder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(path); // a fresh account may not have it yet
    return path;
}

QString Preferences::item(const QString &name)
{
    return QDir(folder()).filePath(name);
}
