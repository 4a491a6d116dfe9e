/*
 * Registers the application's two file types once at startup. make gives each type the same Mac
 * type and creator codes, appends it to the shared list and returns it to its accessor. Before
 * _Initialize runs, each accessor returns an empty optional and the list is empty.
 */
#include "app/FileTypes.h"

void FileTypes::_Initialize()
{
    mApplicationBinary = make(QStringLiteral("application/binary"));
    mQrvlBinary = make(QStringLiteral("qrvl/binary"));
}

FileType FileTypes::make(const QString &name)
{
    FileType type;
    type.Name = name;
    type.Extensions = {};
    type.MacType = QStringLiteral("Pref");
    type.MacCreator = QStringLiteral("QRVL");
    type.MIMEType = QString();
    type.Imported = true;
    type.ConformsTo = QString();
    pAllFileTypes.append(type);
    type.toString();
    return type;
}

std::optional<FileType> FileTypes::ApplicationBinary()
{
    return mApplicationBinary;
}

std::optional<FileType> FileTypes::QrvlBinary()
{
    return mQrvlBinary;
}

QList<FileType> FileTypes::AllFileTypes()
{
    return pAllFileTypes;
}
