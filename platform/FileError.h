#pragma once

#include <QString>

#include <stdexcept>

// A file that could not be opened, read or written. The text names the file and the reason.
class FileError : public std::runtime_error
{
public:
    enum class Access { Read, Write };

    FileError(const QString &path, Access access, const QString &reason);

    QString path() const { return m_path; }
    Access access() const { return m_access; }
    QString reason() const { return m_reason; }

    // One sentence for the user, naming the file by its kind: `The settings file "/path" could not
    // be read: reason.`
    QString sentence(const QString &fileKind) const;

private:
    QString m_path;
    Access m_access;
    QString m_reason;
};
