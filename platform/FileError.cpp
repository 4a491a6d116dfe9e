#include "platform/FileError.h"

FileError::FileError(const QString &path, const QString &reason)
    : std::runtime_error(QStringLiteral("The file \"%1\" could not be used: %2").arg(path, reason).toStdString())
    , m_path(path)
    , m_reason(reason)
{
}
