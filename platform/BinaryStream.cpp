/*
 * Checks with stat that each path holds a regular file or nothing, then reads through QFile (or a
 * device the test hook returns) and writes through QSaveFile. A write commits only on close(). Any
 * failure throws FileError carrying the path and whether reading or writing failed. The read hook
 * is one shared static, so it applies to every later open.
 */
#include "platform/BinaryStream.h"

#include "platform/FileError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <cerrno>
#include <sys/stat.h>

namespace {
BinaryStream::ReadHook &readHook()
{
    static BinaryStream::ReadHook current;
    return current;
}

// Why what stands at a path is no regular file. Opening a FIFO for reading waits for a writer and
// a device may never end; replacing one, or writing through an alias of one, would destroy it.
QString notAFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a named pipe (FIFO), not a regular file");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is a socket, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device, not a regular file");
    return QStringLiteral("it is not a regular file");
}

// Throws unless what stands at the path, following aliases, is a regular file or nothing at all.
// Only "no such file" means that nothing is there: a folder that cannot be searched hides it.
bool regularFileAt(const QString &path, FileError::Access access)
{
    struct stat status;
    // stat follows symbolic links, so an alias is judged by what it points to.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        const int error = errno;
        // ENOENT is the only error taken to mean that nothing is there.
        if (error == ENOENT)
            return false;
        if (error == EACCES || error == ENOTDIR)
            throw FileError(path, access,
                            QStringLiteral("its folder \"%1\" cannot be searched (%2)")
                                .arg(QFileInfo(path).absolutePath(), qt_error_string(error)));
        throw FileError(path, access, qt_error_string(error));
    }
    if (!S_ISREG(status.st_mode))
        throw FileError(path, access, notAFile(status.st_mode));
    return true;
}
}

BinaryStream BinaryStream::open(const QString &path)
{
    std::optional<BinaryStream> stream = openIfPresent(path);
    if (!stream)
        throw FileError(path, FileError::Access::Read, QStringLiteral("it does not exist"));
    return std::move(*stream);
}

std::optional<BinaryStream> BinaryStream::openIfPresent(const QString &path)
{
    if (!regularFileAt(path, FileError::Access::Read))
        return std::nullopt;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw FileError(path, FileError::Access::Read, file->errorString());
    // An empty hook converts to false, so the file is read directly.
    if (readHook())
        return BinaryStream(readHook()(std::move(file)), path);
    return BinaryStream(std::move(file), path);
}

BinaryStream BinaryStream::create(const QString &path)
{
    // The result is ignored: a missing file is fine to create, and only the throw for a
    // non-regular file matters here.
    regularFileAt(path, FileError::Access::Write);
    // QSaveFile writes to a temporary file beside the target until commit.
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        throw FileError(path, FileError::Access::Write, file->errorString());
    return BinaryStream(std::move(file), path);
}

void BinaryStream::setReadHook(ReadHook hook)
{
    readHook() = std::move(hook);
}

BinaryStream::BinaryStream(std::unique_ptr<QIODevice> device, const QString &name)
    : m_device(std::move(device))
    , m_name(name)
{
}

BinaryStream::BinaryStream(BinaryStream &&) noexcept = default;
BinaryStream &BinaryStream::operator=(BinaryStream &&) noexcept = default;

BinaryStream::~BinaryStream()
{
    // An unclosed save file is discarded here, which keeps the old file.
    if (auto *save = qobject_cast<QSaveFile *>(m_device.get()))
        save->cancelWriting();
}

qint16 BinaryStream::readInt16()
{
    const QByteArray bytes = readUpTo(2);
    // Bytes go in little-endian order: 0x34 then 0x12 gives 0x1234. A lone byte fills only the low
    // half.
    quint16 value = 0;
    for (int i = 0; i < bytes.size(); ++i)
        value |= quint16(quint8(bytes[i])) << (8 * i);
    // The cast makes 0xFFFF read back as -1.
    return qint16(value);
}

QByteArray BinaryStream::readPString()
{
    char length = 0;
    const qint64 got = m_device->read(&length, 1);
    if (got < 0)
        fail(FileError::Access::Read, m_device->errorString());
    // The length byte is read as unsigned, so a byte of 200 asks for 200 bytes, not a negative
    // count. At end of file, nothing is read and the result is empty.
    return got == 0 ? QByteArray() : readUpTo(quint8(length));
}

void BinaryStream::writeInt16(qint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    write(bytes, 2);
}

void BinaryStream::writePString(const QByteArray &text)
{
    if (text.size() > 255)
        fail(FileError::Access::Write,
             QStringLiteral("a text of %1 bytes does not fit in a field of at most 255 bytes").arg(text.size()));
    // The size check above ensures the length fits in one byte.
    const char length = char(quint8(text.size()));
    write(&length, 1);
    write(text.constData(), text.size());
}

bool BinaryStream::atEnd() const
{
    return m_device->atEnd();
}

qint64 BinaryStream::length() const
{
    return m_device->size();
}

void BinaryStream::close()
{
    if (auto *save = qobject_cast<QSaveFile *>(m_device.get())) {
        // QSaveFile alone may not report a full disk: flush and check first.
        if (!save->flush() || !save->commit())
            fail(FileError::Access::Write, save->errorString());
        // commit closes the device itself, so close() is skipped for save files.
        return;
    }
    m_device->close();
}

QByteArray BinaryStream::readUpTo(qint64 count)
{
    // The buffer is sized for count and then cut to what arrived, so a short read gives fewer
    // bytes. A read error throws instead.
    QByteArray bytes(count, Qt::Uninitialized);
    const qint64 got = m_device->read(bytes.data(), count);
    if (got < 0)
        fail(FileError::Access::Read, m_device->errorString());
    bytes.truncate(got);
    return bytes;
}

void BinaryStream::write(const char *bytes, qint64 count)
{
    // A partial write counts as a failure, just like an error.
    if (m_device->write(bytes, count) != count)
        fail(FileError::Access::Write, m_device->errorString());
}

void BinaryStream::fail(FileError::Access access, const QString &reason) const
{
    throw FileError(m_name, access, reason);
}
