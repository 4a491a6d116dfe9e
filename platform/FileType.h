#pragma once

#include <QString>
#include <QStringList>

// A file type as the desktop knows it. Linux has no type or creator codes,
// so a file created "with a type" carries nothing of it on disk.
struct FileType
{
    QString Name;
    QStringList Extensions;
    QString MacType;
    QString MacCreator;
    QString MIMEType;
    QString ConformsTo;
    bool Imported = false;

    // Registers the type with the file-type registry (once per name) and gives its name.
    QString toString() const;
};

// The names of the registered file types, in the order of registration.
QStringList registeredFileTypes();
