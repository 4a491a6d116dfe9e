/*
 * Keeps one process-wide list of names. toString() appends a name the first time it sees it, and
 * registeredFileTypes() returns the list by value.
 */
#include "platform/FileType.h"

namespace {
QStringList &registry()
{
    static QStringList names;
    return names;
}
}

QString FileType::toString() const
{
    if (!registry().contains(Name))
        registry().append(Name);
    return Name;
}

QStringList registeredFileTypes()
{
    return registry();
}
