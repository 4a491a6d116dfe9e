#pragma once

#include "platform/FileError.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QFile;

// A binary file read or written whole within one call: signed 16-bit little-endian
// integers and strings of one length byte followed by that many bytes.
// Created streams write to a temporary file that replaces the old one only on close(),
// so a failed or interrupted write leaves the old file whole. Failures throw FileError.
class BinaryStream
{
public:
    static BinaryStream open(const QString &path);   // an existing file, read only
    // As open(), but gives nothing when no file stands at the path. Anything else that keeps the
    // file from being read throws: a folder that cannot be searched is not a missing file.
    static std::optional<BinaryStream> openIfPresent(const QString &path);
    static BinaryStream create(const QString &path); // replaces an existing regular file on close()

    // Tests: `hook` is given each file opened for reading and gives back the device to read it
    // through, for instance one that fails part way. An empty hook reads the file itself.
    using ReadHook = std::function<std::unique_ptr<QIODevice>(std::unique_ptr<QFile> file)>;
    static void setReadHook(ReadHook hook);

    // Over any device, for streams that are not files (and for tests).
    BinaryStream(std::unique_ptr<QIODevice> device, const QString &name);
    BinaryStream(BinaryStream &&) noexcept;
    BinaryStream &operator=(BinaryStream &&) noexcept;
    ~BinaryStream();

    // Reads past the end give the bytes that are there: 0 for a missing integer,
    // the shorter or empty text for a string that the file cuts off.
    qint16 readInt16();
    QByteArray readPString();

    void writeInt16(qint16 value);
    void writePString(const QByteArray &text); // throws FileError beyond 255 bytes

    bool atEnd() const;
    qint64 length() const;
    void close();

private:
    QByteArray readUpTo(qint64 count);
    void write(const char *bytes, qint64 count);
    [[noreturn]] void fail(FileError::Access access, const QString &reason) const;

    std::unique_ptr<QIODevice> m_device;
    QString m_name;
};
