/*
 * Tests a stream that reads and writes little-endian 16-bit integers and byte strings with a
 * one-byte length, over files or over a device handed to it with a name. Helpers build in-memory
 * buffers, a buffer that fails after a byte budget, and a Unix socket entry on disk, so each case
 * can reach one way that opening, reading or writing ends in a FileError. The cases check the
 * exact bytes on disk, that short reads give what is there and then zeros or empty strings, that a
 * created file replaces the old one only on close(), and that each error carries the path, the
 * access and the reason.
 */
#include "TestSupport.h"

#include "platform/BinaryStream.h"
#include "platform/FileError.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// A device of `bytes` that gives out after `budget` bytes have gone through it.
std::unique_ptr<QIODevice> failingDevice(const QByteArray &bytes, qint64 budget)
{
    // The buffer starts with `bytes` and is opened for both reading and writing, so one helper
    // serves read and write cases; FailingDevice takes ownership of it.
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadWrite);
    return std::make_unique<FailingDevice>(std::move(buffer), budget);
}

// Gives an empty array when the file cannot be opened, so a missing file compares like an empty
// one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Binds a Unix-domain stream socket to path so that openingWhatStandsAtAPath finds a socket entry
// there; qstrncpy cuts the path to the size of sun_path and keeps it terminated.
void makeSocket(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // QVERIFY and QCOMPARE in this void helper only return from the helper, so a failure is
    // recorded but the calling test goes on.
    QVERIFY(fd >= 0);
    QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    ::close(fd); // the socket's name stays on disk
}

// Wraps bytes in a read-only buffer named "bytes", the name a FileError from this stream carries
// as its path.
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
        // Each value is two bytes, low byte first: 10 is 0a 00, -2 is fe ff, 32767 is ff 7f and
        // -32768 is 00 80.
        QCOMPARE(readAll(path), QByteArray::fromHex("0a00feffff7f0080"));

        BinaryStream in = BinaryStream::open(path);
        // length() counts bytes, not values: four integers give 8.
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
        // One length byte, then the bytes: 04 and the four letters of "True", then 00 alone for
        // the empty string; the 255-byte string follows with length byte ff.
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
        // 256 does not fit in the single length byte, so writePString throws FileError for it.
        QVERIFY_THROWS_EXCEPTION(FileError, out.writePString(QByteArray(256, 'a')));
    }

    void readsPastTheEndGiveWhatIsThere_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("string");
        QTest::newRow("nothing") << QByteArray() << QByteArray();
        // The length byte asks for ten bytes but only two follow; the read returns those two
        // instead of failing.
        QTest::newRow("length runs past the end") << QByteArray::fromHex("0a4142") << QByteArray("AB");
        // A length of 255 with nothing after it reads as an empty string.
        QTest::newRow("length byte alone") << QByteArray::fromHex("ff") << QByteArray();
    }

    void readsPastTheEndGiveWhatIsThere()
    {
        QFETCH(QByteArray, bytes);
        BinaryStream in = overBytes(bytes);
        QTEST(in.readPString(), "string");
        // After the short read the stream is at its end, and further reads give an empty string
        // and 0 without throwing.
        QVERIFY(in.atEnd());
        QCOMPARE(in.readPString(), QByteArray());
        QCOMPARE(in.readInt16(), 0);
    }

    void halfAnIntegerAtTheEnd()
    {
        // The last byte 0b has no partner, so the second read takes it as the low byte alone and
        // gives 11.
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
            // While the stream is open the path still holds the old contents; the new bytes are
            // not there yet.
            QCOMPARE(readAll(path), QByteArray("old contents"));
            // Dropped without close(): an interrupted save keeps the old file.
        }
        QCOMPARE(readAll(path), QByteArray("old contents"));
        BinaryStream out = BinaryStream::create(path);
        out.writePString("new");
        out.close();
        // After close() the file holds only the new string: length byte 03 and "new".
        QCOMPARE(readAll(path), QByteArray("\x03new"));
    }

    void failuresNameTheFileAndTheReason()
    {
        QTemporaryDir dir;
        try {
            // A folder cannot be opened as a stream; the error's path() is the folder and what()
            // includes it.
            BinaryStream::open(dir.path());
            QFAIL("opening a folder succeeded");
        } catch (const FileError &error) {
            QCOMPARE(error.path(), dir.path());
            QVERIFY(QString::fromUtf8(error.what()).contains(dir.path()));
        }
        // open() throws for a missing file; openIfPresent is the call that accepts absence, as
        // openingWhatStandsAtAPath checks.
        QVERIFY_THROWS_EXCEPTION(FileError, BinaryStream::open(dir.filePath(QStringLiteral("missing"))));
        try {
            BinaryStream::create(dir.filePath(QStringLiteral("no/such/folder/f")));
            QFAIL("creating a file in a missing folder succeeded");
        } catch (const FileError &error) {
            // Creating reports Write access, and the message reads "could not be written: "
            // followed by the reason.
            QCOMPARE(error.access(), FileError::Access::Write);
            QVERIFY(QString::fromUtf8(error.what()).contains(QStringLiteral("could not be written: ")));
        }
    }

    void openingWhatStandsAtAPath_data()
    {
        QTest::addColumn<QString>("thing");
        QTest::addColumn<bool>("needsPermissions");
        // Empty: the file opens; "-": nothing stands there; "<dir>" stands for the test's folder.
        QTest::addColumn<QString>("reason");
        QTest::newRow("regular file") << "file" << false << "";
        QTest::newRow("nothing") << "nothing" << false << "-";
        QTest::newRow("alias of nothing") << "dangling alias" << false << "-";
        QTest::newRow("folder") << "folder" << false << "it is a folder";
        QTest::newRow("FIFO") << "fifo" << false << "it is a named pipe (FIFO), not a regular file";
        QTest::newRow("socket") << "socket" << false << "it is a socket, not a regular file";
        QTest::newRow("device") << "device" << false << "it is a device, not a regular file";
        // Rows marked true only make sense where file permissions stop this user; the test skips
        // them otherwise.
        QTest::newRow("no read permission") << "no permission" << true << "Permission denied";
        // The folder keeps read and write but loses search permission, so the file inside cannot
        // be reached; "<dir>" is later replaced by the test's folder path.
        QTest::newRow("folder cannot be searched")
            << "unsearchable folder" << true << "its folder \"<dir>/inner\" cannot be searched (Permission denied)";
        // Here "inner" is a regular file, so a path through it fails with Not a directory.
        QTest::newRow("folder is a file") << "file as folder" << false
                                          << "its folder \"<dir>/inner\" cannot be searched (Not a directory)";
    }

    void openingWhatStandsAtAPath()
    {
        QFETCH(QString, thing);
        QFETCH(bool, needsPermissions);
        QFETCH(QString, reason);
        if (needsPermissions && !filePermissionsBind())
            QSKIP("file permissions do not bind this user");
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("f"));
        // Kept in an optional so the FolderPermissions object, made only for one row, lives until
        // the end of the function.
        std::optional<FolderPermissions> locked;
        if (thing == QLatin1String("file")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One length byte and "a", so a successful open is checked by reading back the string
            // "a".
            file.write("\x01" "a");
        } else if (thing == QLatin1String("dangling alias")) {
            // A symbolic link to a missing file counts as nothing standing there, the same as the
            // "nothing" row, which creates nothing at all.
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("missing")), path));
        } else if (thing == QLatin1String("folder")) {
            makeUnreadable(path, Unreadable::Folder);
        } else if (thing == QLatin1String("fifo")) {
            makeUnreadable(path, Unreadable::Fifo);
        } else if (thing == QLatin1String("socket")) {
            makeSocket(path);
        } else if (thing == QLatin1String("device")) {
            makeUnreadable(path, Unreadable::Device);
        } else if (thing == QLatin1String("no permission")) {
            makeUnreadable(path, Unreadable::NoPermission, "\x01" "a");
        } else if (thing == QLatin1String("unsearchable folder")) {
            // The file is created inside "inner" while it can still be searched; the permissions
            // are taken away only afterwards.
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("inner")));
            path = dir.filePath(QStringLiteral("inner/f"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (thing == QLatin1String("file as folder")) {
            QFile file(dir.filePath(QStringLiteral("inner")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            path = dir.filePath(QStringLiteral("inner/f"));
        }
        reason.replace(QLatin1String("<dir>"), dir.path());
        // Only owner read and write are left on inner, without search permission, and only once
        // the file in it exists, since creating it afterwards would fail.
        if (thing == QLatin1String("unsearchable folder"))
            locked.emplace(dir.filePath(QStringLiteral("inner")), QFile::ReadOwner | QFile::WriteOwner);

        if (reason.isEmpty()) {
            std::optional<BinaryStream> stream = BinaryStream::openIfPresent(path);
            QVERIFY(stream);
            QCOMPARE(stream->readPString(), QByteArray("a"));
        } else if (reason == QLatin1String("-")) {
            // openIfPresent gives an empty optional for an absent file or a dangling link, while
            // open() throws.
            QVERIFY(!BinaryStream::openIfPresent(path));
            QVERIFY_THROWS_EXCEPTION(FileError, BinaryStream::open(path));
        } else {
            // Every way of opening gives up at once, also where opening would wait or never end or
            // where replacing would destroy what stands there.
            const bool writable = thing == QLatin1String("no permission");
            // The unary plus turns each captureless lambda into a plain function pointer, so all
            // three pairs share one type and fit one initializer list; each pairs an opening call
            // with the access its error must report.
            for (const auto &[open, access] : {
                     std::pair{+[](const QString &p) { BinaryStream::openIfPresent(p); }, FileError::Access::Read},
                     std::pair{+[](const QString &p) { BinaryStream::open(p); }, FileError::Access::Read},
                     std::pair{+[](const QString &p) { BinaryStream::create(p); }, FileError::Access::Write}}) {
                // The unreadable file is still writable, so create() on it succeeds and is skipped
                // for that row; every other row expects create() to throw as well.
                if (access == FileError::Access::Write && writable)
                    continue;
                try {
                    open(path);
                    QFAIL("it opened");
                } catch (const FileError &error) {
                    QCOMPARE(error.path(), path);
                    QCOMPARE(error.access(), access);
                    // reason() is compared as exact text, so its wording is part of what these
                    // tests hold fixed.
                    QCOMPARE(error.reason(), reason);
                }
            }
            try {
                BinaryStream::open(path);
            } catch (const FileError &error) {
                // sentence() puts the caller's noun before the quoted path, then "could not be
                // read:", the reason and a full stop.
                QCOMPARE(error.sentence(QStringLiteral("The settings file")),
                         QStringLiteral("The settings file \"%1\" could not be read: %2.").arg(path, reason));
            }
        }
    }

    void deviceErrorsThrow()
    {
        // A budget of 3 bytes lets the first 16-bit write through and leaves one byte, too few for
        // the second.
        BinaryStream out(failingDevice({}, 3), QStringLiteral("disk"));
        out.writeInt16(1);
        try {
            out.writeInt16(2);
            QFAIL("a write past the device's room succeeded");
        } catch (const FileError &error) {
            QCOMPARE(error.path(), QStringLiteral("disk"));
            // The device's failure arrives as the reason "No space left on device", with the name
            // given to the stream as the path.
            QCOMPARE(error.reason(), QStringLiteral("No space left on device"));
        }

        // With a budget of 1 only one "x" can be read, so the first read gives that byte alone as
        // the value, as in halfAnIntegerAtTheEnd, and the next read throws.
        BinaryStream in(failingDevice("xx", 1), QStringLiteral("disk"));
        QCOMPARE(in.readInt16(), qint16('x'));
        QVERIFY_THROWS_EXCEPTION(FileError, in.readInt16());
    }
};

QTEST_GUILESS_MAIN(BinaryStreamTest)
#include "tst_binarystream.moc"
