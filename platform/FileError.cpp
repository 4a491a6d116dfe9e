/*
 * Builds one message for what() from the path, the access and the reason. It keeps those parts so
 * that sentence() can phrase the same failure for the user.
 */
#include "platform/FileError.h"

namespace {
QString failure(FileError::Access access)
{
    return access == FileError::Access::Read ? QStringLiteral("could not be read")
                                             : QStringLiteral("could not be written");
}
}

FileError::FileError(const QString &path, Access access, const QString &reason)
    : std::runtime_error(QStringLiteral("The file \"%1\" %2: %3").arg(path, failure(access), reason).toStdString())
    , m_path(path)
    , m_access(access)
    , m_reason(reason)
{
}

QString FileError::sentence(const QString &fileKind) const
{
    // The full stop is added here: kind "settings file" and reason "disk full" end in "could not
    // be written: disk full."
    return QStringLiteral("%1 \"%2\" %3: %4.").arg(fileKind, m_path, failure(m_access), m_reason);
}
