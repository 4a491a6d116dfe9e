#pragma once

#include <QString>

#include <stdexcept>

// A file that could not be opened, read or written. The text names the file and the reason.
class FileError : public std::runtime_error
{
public:
    FileError(const QString &path, const QString &reason);

    QString path() const { return m_path; }
    QString reason() const { return m_reason; }

private:
    QString m_path;
    QString m_reason;
};
