// The readers of the two files meet whatever a disk holds: many generated files (cut short,
// random, with length bytes that overrun, empty, a folder in their place) from fixed seeds.
// Nothing may crash or hang, and the main window's four reminder arrays stay of equal length.
#include "TestSupport.h"

#include "app/Tovrin.h"
#include "platform/Clock.h"
#include "platform/FileError.h"
#include "reminders/OptionsWin.h"
#include "reminders/ReminderFile.h"

#include <QDir>
#include <QGuiApplication>
#include <QListWidget>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>

#include <optional>

namespace {

const QString Reminders = QStringLiteral("QRVN");
const QString Settings = QStringLiteral("QRVL");

QByteArray randomBytes(QRandomGenerator &rng, int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(rng.bounded(256));
    return bytes;
}

ReminderRecord randomRecord(QRandomGenerator &rng)
{
    static const QByteArray kinds[] = {"True", "False", "true", ""};
    return {randomBytes(rng, rng.bounded(13)), randomBytes(rng, rng.bounded(9)), kinds[rng.bounded(4)],
            randomBytes(rng, rng.bounded(2) ? rng.bounded(256) : rng.bounded(12))};
}

// A well-formed reminders file and the offset at which each record begins.
struct RemindersFile
{
    std::vector<ReminderRecord> records;
    std::vector<qsizetype> starts;
    QByteArray bytes;
};

RemindersFile wellFormed(QRandomGenerator &rng)
{
    RemindersFile file;
    const int count = rng.bounded(1, 8);
    for (int i = 0; i < count; ++i) {
        file.records.push_back(randomRecord(rng));
        file.starts.push_back(file.bytes.size());
        const ReminderRecord &r = file.records.back();
        for (const QByteArray *field : {&r.Time, &r.Date, &r.UseDate, &r.Message})
            file.bytes += char(quint8(field->size())) + *field;
    }
    return file;
}

}

class MalformedFilesTest : public QObject
{
    Q_OBJECT

    std::optional<TestSession> session;

    // The upper bounds of the main window's four reminder arrays, to compare in one go.
    static QString bounds(const Tovrin *window)
    {
        return QStringLiteral("rTime %1, rDate %2, rUseDate %3, rMessage %4")
            .arg(window->rTime.size() - 1)
            .arg(window->rDate.size() - 1)
            .arg(window->rUseDate.size() - 1)
            .arg(window->rMessage.size() - 1);
    }

    static QString equalBounds(std::size_t reminders)
    {
        return QStringLiteral("rTime %1, rDate %1, rUseDate %1, rMessage %1").arg(reminders);
    }

private Q_SLOTS:
    void init()
    {
        session.emplace(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
    }

    void cleanup()
    {
        session.reset();
    }

    void remindersFiles_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"well-formed", "cut short", "length byte overruns", "random bytes", "empty"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    void remindersFiles()
    {
        QFETCH(QString, kind);
        QRandomGenerator rng(20260315u + qHash(kind));
        Tovrin *window = shared::Tovrin();

        for (int round = 0; round < 150; ++round) {
            const RemindersFile source = wellFormed(rng);
            QByteArray bytes = source.bytes;
            qsizetype recordsBegun = -1; // known only where the file's shape is
            if (kind == QLatin1String("well-formed")) {
                recordsBegun = qsizetype(source.records.size());
            } else if (kind == QLatin1String("cut short")) {
                bytes.truncate(rng.bounded(bytes.size()));
                recordsBegun = std::count_if(source.starts.begin(), source.starts.end(),
                                             [&](qsizetype start) { return start < bytes.size(); });
            } else if (kind == QLatin1String("length byte overruns")) {
                const qsizetype record = source.starts[rng.bounded(int(source.starts.size()))];
                bytes[record] = char(rng.bounded(200, 256));
            } else if (kind == QLatin1String("random bytes")) {
                bytes = randomBytes(rng, rng.bounded(600));
            } else {
                bytes.clear();
                recordsBegun = 0;
            }
            session->prefs.write(Reminders, bytes);

            const std::vector<ReminderRecord> records = ReminderFile::read();
            QVERIFY(records.size() <= std::size_t(bytes.size()));
            if (recordsBegun >= 0) {
                QCOMPARE(qsizetype(records.size()), recordsBegun);
                // Every record that the file holds whole reads back as it was written.
                const qsizetype whole = kind == QLatin1String("cut short") ? recordsBegun - 1 : recordsBegun;
                for (qsizetype i = 0; i < whole; ++i)
                    QCOMPARE(records[i], source.records[i]);
            }

            window->getNotes();
            QCOMPARE(bounds(window), equalBounds(records.size()));
            QTest::qWait(1); // the watch runs over what was read

            // Whatever the reader gives, the writer can store and give back.
            ReminderFile::write(records);
            QCOMPARE(ReminderFile::read(), records);
        }
        QVERIFY2(session->messages.all().isEmpty(), qPrintable(session->messages.all().join(QLatin1Char('\n'))));
    }

    void remindersFileIsAFolder()
    {
        QVERIFY(QDir(session->prefs.folder()).mkdir(Reminders));
        QVERIFY_THROWS_EXCEPTION(FileError, ReminderFile::read());

        // Opening the main window and the editor, and reading again, report the error and go on.
        Tovrin *window = shared::Tovrin();
        QVERIFY(window->isVisible());
        QCOMPARE(bounds(window), equalBounds(0));
        window->getNotes();
        QCOMPARE(bounds(window), equalBounds(0));
        OptionsWin *editor = shared::OptionsWin();
        QCOMPARE(editor->ReminderList()->count(), 0);
        QCOMPARE(session->messages.shown.size(), 3);
        for (const QString &message : std::as_const(session->messages.shown))
            QVERIFY2(message.contains(session->prefs.file(Reminders)), qPrintable(message));
    }

    void settingsFiles()
    {
        QRandomGenerator rng(20261213u);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        for (int round = 0; round < 120; ++round) {
            QByteArray bytes = randomBytes(rng, rng.bounded(41));
            // Half the files end in a pair that stands on the screen, so the window must go there.
            const bool onScreen = bytes.size() >= 4 && bytes.size() % 4 == 0 && rng.bounded(2);
            const QPoint place(rng.bounded(0, 300), rng.bounded(0, 200));
            if (onScreen) {
                const char pair[] = {char(place.x() & 0xff), char(place.x() >> 8), char(place.y() & 0xff),
                                     char(place.y() >> 8)};
                bytes.replace(bytes.size() - 4, 4, pair, 4);
            }
            session->prefs.write(Settings, bytes);

            Tovrin *window = shared::Tovrin();
            QVERIFY(window->isVisible());
            QVERIFY2(screen.intersects(window->frameGeometry()), qPrintable(bytes.toHex()));
            if (onScreen)
                QCOMPARE(window->pos(), place);
            if (bytes.isEmpty())
                QCOMPARE(window->pos(), QPoint(0, 0));
            closeAllWindows();
        }
        QVERIFY2(session->messages.all().isEmpty(), qPrintable(session->messages.all().join(QLatin1Char('\n'))));
    }

    void settingsFileIsAFolder()
    {
        QVERIFY(QDir(session->prefs.folder()).mkdir(Settings));
        Tovrin *window = shared::Tovrin();
        QVERIFY(window->isVisible());
        QCOMPARE(session->messages.shown.size(), 1);
        QVERIFY2(session->messages.shown[0].contains(session->prefs.file(Settings)), qPrintable(session->messages.shown[0]));
    }
};

QTEST_MAIN(MalformedFilesTest)
#include "tst_malformedfiles.moc"
