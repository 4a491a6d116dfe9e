#include "platform/BinaryStream.h"
#include "platform/FileError.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A device that fails once a number of bytes has gone through it.
class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(qint64 budget)
        : m_budget(budget)
    {
        open(QIODevice::ReadWrite);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_budget <= 0) {
            setErrorString(QStringLiteral("device gave out"));
            return -1;
        }
        const qint64 n = qMin(maxSize, m_budget);
        memset(data, 'x', size_t(n));
        m_budget -= n;
        return n;
    }
    qint64 writeData(const char *, qint64 maxSize) override
    {
        if (m_budget < maxSize) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        m_budget -= maxSize;
        return maxSize;
    }
    bool isSequential() const override { return true; }

private:
    qint64 m_budget;
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

BinaryStream overBytes(const QByteArray &bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return BinaryStream(std::move(buffer), QStringLiteral("bytes"));
}
}

class BinaryStreamTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void integersAreLittleEndianAndSigned()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f"));
        BinaryStream out = BinaryStream::create(path);
        out.writeInt16(10);
        out.writeInt16(-2);
        out.writeInt16(32767);
        out.writeInt16(-32768);
        out.close();
        QCOMPARE(readAll(path), QByteArray::fromHex("0a00feffff7f0080"));

        BinaryStream in = BinaryStream::open(path);
        QCOMPARE(in.length(), 8);
        QCOMPARE(in.readInt16(), 10);
        QCOMPARE(in.readInt16(), -2);
        QCOMPARE(in.readInt16(), 32767);
        QCOMPARE(in.readInt16(), -32768);
        QVERIFY(in.atEnd());
    }

    void stringsCarryOneLengthByte()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f"));
        const QByteArray longest(255, 'a');
        BinaryStream out = BinaryStream::create(path);
        out.writePString("True");
        out.writePString(QByteArray());
        out.writePString(longest);
        out.close();
        QCOMPARE(readAll(path).left(6), QByteArray::fromHex("045472756500"));

        BinaryStream in = BinaryStream::open(path);
        QCOMPARE(in.readPString(), QByteArray("True"));
        QCOMPARE(in.readPString(), QByteArray());
        QCOMPARE(in.readPString(), longest);
        QVERIFY(in.atEnd());
    }

    void aStringBeyond255BytesIsRefused()
    {
        QTemporaryDir dir;
        BinaryStream out = BinaryStream::create(dir.filePath(QStringLiteral("f")));
        QVERIFY_THROWS_EXCEPTION(FileError, out.writePString(QByteArray(256, 'a')));
    }

    void readsPastTheEndGiveWhatIsThere_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("string");
        QTest::newRow("nothing") << QByteArray() << QByteArray();
        QTest::newRow("length runs past the end") << QByteArray::fromHex("0a4142") << QByteArray("AB");
        QTest::newRow("length byte alone") << QByteArray::fromHex("ff") << QByteArray();
    }

    void readsPastTheEndGiveWhatIsThere()
    {
        QFETCH(QByteArray, bytes);
        BinaryStream in = overBytes(bytes);
        QTEST(in.readPString(), "string");
        QVERIFY(in.atEnd());
        QCOMPARE(in.readPString(), QByteArray());
        QCOMPARE(in.readInt16(), 0);
    }

    void halfAnIntegerAtTheEnd()
    {
        BinaryStream in = overBytes(QByteArray::fromHex("0a000b"));
        QCOMPARE(in.readInt16(), 10);
        QCOMPARE(in.readInt16(), 11);
        QVERIFY(in.atEnd());
    }

    void creatingReplacesTheOldFileOnlyWhenClosed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
        old.close();
        {
            BinaryStream out = BinaryStream::create(path);
            out.writePString("new");
            QCOMPARE(readAll(path), QByteArray("old contents"));
            // Dropped without close(): an interrupted save keeps the old file.
        }
        QCOMPARE(readAll(path), QByteArray("old contents"));
        BinaryStream out = BinaryStream::create(path);
        out.writePString("new");
        out.close();
        QCOMPARE(readAll(path), QByteArray("\x03new"));
    }

    void failuresNameTheFileAndTheReason()
    {
        QTemporaryDir dir;
        try {
            BinaryStream::open(dir.path());
            QFAIL("opening a folder succeeded");
        } catch (const FileError &error) {
            QCOMPARE(error.path(), dir.path());
            QVERIFY(QString::fromUtf8(error.what()).contains(dir.path()));
        }
        QVERIFY_THROWS_EXCEPTION(FileError, BinaryStream::open(dir.filePath(QStringLiteral("missing"))));
        QVERIFY_THROWS_EXCEPTION(FileError, BinaryStream::create(dir.filePath(QStringLiteral("no/such/folder/f"))));
    }

    void deviceErrorsThrow()
    {
        BinaryStream out(std::make_unique<FailingDevice>(3), QStringLiteral("disk"));
        out.writeInt16(1);
        try {
            out.writeInt16(2);
            QFAIL("a write past the device's room succeeded");
        } catch (const FileError &error) {
            QCOMPARE(error.path(), QStringLiteral("disk"));
            QCOMPARE(error.reason(), QStringLiteral("No space left on device"));
        }

        BinaryStream in(std::make_unique<FailingDevice>(1), QStringLiteral("disk"));
        QCOMPARE(in.readInt16(), qint16('x'));
        QVERIFY_THROWS_EXCEPTION(FileError, in.readInt16());
    }
};

QTEST_GUILESS_MAIN(BinaryStreamTest)
#include "tst_binarystream.moc"
