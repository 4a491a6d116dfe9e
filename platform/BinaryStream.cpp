#include "platform/BinaryStream.h"

#include "platform/FileError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

BinaryStream BinaryStream::open(const QString &path)
{
    if (QFileInfo(path).isDir())
        throw FileError(path, QStringLiteral("it is a folder"));
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw FileError(path, file->errorString());
    return BinaryStream(std::move(file), path);
}

BinaryStream BinaryStream::create(const QString &path)
{
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        throw FileError(path, file->errorString());
    return BinaryStream(std::move(file), path);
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
    quint16 value = 0;
    for (int i = 0; i < bytes.size(); ++i)
        value |= quint16(quint8(bytes[i])) << (8 * i);
    return qint16(value);
}

QByteArray BinaryStream::readPString()
{
    const QByteArray length = readUpTo(1);
    if (length.isEmpty())
        return {};
    return readUpTo(quint8(length[0]));
}

void BinaryStream::writeInt16(qint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    write(QByteArray(bytes, 2));
}

void BinaryStream::writePString(const QByteArray &text)
{
    if (text.size() > 255)
        fail(QStringLiteral("a text of %1 bytes does not fit in a field of at most 255 bytes").arg(text.size()));
    write(char(quint8(text.size())) + text);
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
            fail(save->errorString());
        return;
    }
    m_device->close();
}

QByteArray BinaryStream::readUpTo(qint64 count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    const qint64 got = m_device->read(bytes.data(), count);
    if (got < 0)
        fail(m_device->errorString());
    bytes.truncate(got);
    return bytes;
}

void BinaryStream::write(const QByteArray &bytes)
{
    if (m_device->write(bytes) != bytes.size())
        fail(m_device->errorString());
}

void BinaryStream::fail(const QString &reason) const
{
    throw FileError(m_name, reason);
}
