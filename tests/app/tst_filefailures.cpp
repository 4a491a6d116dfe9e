// The main window meets settings and reminders files that cannot be read or written. It says
// which file and why, and goes on: it opens at its default place, fills its labels, watches the
// reminders it could read, and ends with exit code 1 when it could not store its position.
#include "TestSupport.h"

#include "app/MsgWindow.h"
#include "app/Tovrin.h"
#include "platform/BinaryStream.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <optional>

// Registers Unreadable so it can be a column type in the data rows and read with QFETCH.
Q_DECLARE_METATYPE(Unreadable)

namespace {
// The settings file name inside the preferences folder; the reminders file follows.
const QString Settings = QStringLiteral("QRVL");
const QString Reminders = QStringLiteral("QRVN");
// Appended after the could-not-be-read sentence, so each failure message has a second line saying
// what happens next.
const QString AtDefaultPlace = QStringLiteral("\nThe window opens at its default place.");
const QString NoReminders =
    QStringLiteral("\nNo reminder will be shown until it can be read; the file was left as it is.");

// Left 100, top 120.
const QByteArray StoredPosition = QByteArray::fromHex("64007800");
// Due at the session's moment, 15 March 2026 at 10:00 AM.
const QByteArray DueNow = field("10:00 AM") + field("3/15/26") + field("True") + field("Stand up");

// For example ("settings", "/p/QRVL", "it is a folder") gives: The settings file "/p/QRVL" could
// not be read: it is a folder.
QString cannotBeRead(const QString &fileKind, const QString &path, const QString &reason)
{
    return QStringLiteral("The %1 file \"%2\" could not be read: %3.").arg(fileKind, path, reason);
}
}

class FileFailuresTest : public QObject
{
    Q_OBJECT

    std::optional<TestSession> session;
    // Built in init and destroyed in cleanup, so each test gets fresh recorders.
    std::optional<SpeechRecorder> speech;

    // Counts the open alert windows.
    static qsizetype alerts() { return openWindows<MsgWindow>().size(); }

    // The watch has ticked many times at the session's moment without opening an alert.
    static bool noAlertAfterTicks()
    {
        QTest::qWait(50);
        return alerts() == 0;
    }

    static void verifyLabelsFilled(const Tovrin *window)
    {
        QCOMPARE(window->StaticText1()->text(), QStringLiteral("March"));
        QCOMPARE(window->StaticText2()->text(), QStringLiteral("2026"));
    }

private Q_SLOTS:
    void init()
    {
        // The session's moment equals DueNow's time and date, so a readable reminder is due at
        // once.
        session.emplace(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        speech.emplace();
    }

    void cleanup()
    {
        session.reset();
        speech.reset();
    }

    void unreadableFileAtOpening_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Unreadable>("kind");
        QTest::addColumn<QString>("reason");
        // Two files by four kinds give eight rows, named for example "QRVL FIFO".
        for (const QString &file : {Settings, Reminders}) {
            const auto row = [&](const char *what) -> QTestData & {
                return QTest::addRow("%s %s", qPrintable(file), what);
            };
            row("folder") << file << Unreadable::Folder << "it is a folder";
            row("FIFO") << file << Unreadable::Fifo << "it is a named pipe (FIFO), not a regular file";
            row("device") << file << Unreadable::Device << "it is a device, not a regular file";
            row("no read permission") << file << Unreadable::NoPermission << "Permission denied";
        }
    }

    // Each step of the opening runs although the one before failed.
    void unreadableFileAtOpening()
    {
        QFETCH(QString, file);
        QFETCH(Unreadable, kind);
        QFETCH(QString, reason);
        // When permissions do not bind, an unreadable mode would not make the file unreadable, so
        // the row is skipped.
        if (kind == Unreadable::NoPermission && !filePermissionsBind())
            QSKIP("file permissions do not bind this user");
        const bool settings = file == Settings;
        // The file not under test gets valid content: reminders hold DueNow when settings fail,
        // settings hold the stored position when reminders fail.
        session->prefs.write(settings ? Reminders : Settings, settings ? DueNow : StoredPosition);
        // The broken file is given the content it would otherwise hold, passed as the third
        // argument.
        makeUnreadable(session->prefs.file(file), kind, settings ? StoredPosition : DueNow);

        Tovrin *window = shared::Tovrin();
        QVERIFY(window->isVisible());
        const QString path = session->prefs.file(file);
        // Exactly one message, naming only the file that failed.
        QCOMPARE(session->messages.shown,
                 QStringList{settings ? cannotBeRead(QStringLiteral("settings"), path, reason) + AtDefaultPlace
                                      : cannotBeRead(QStringLiteral("reminders"), path, reason) + NoReminders});
        // Failed settings give the default place 10, 50; otherwise the stored 100, 120 is used.
        QCOMPARE(window->pos(), settings ? QPoint(10, 50) : QPoint(100, 120));
        verifyLabelsFilled(window);
        // With only settings failing, the reminders are still read and watched, so the due
        // reminder opens one alert.
        if (settings)
            QTRY_COMPARE(alerts(), 1);
        else
            QVERIFY(noAlertAfterTicks());
    }

    // The records read before the failure are let go as well, as the message says.
    void remindersFileFailingAfterARecord()
    {
        // Two records: DueNow first, then a 9:30 AM one.
        session->prefs.write(Reminders, DueNow + field("9:30 AM") + field("2") + field("False") + field("Gym"));
        BinaryStream::setReadHook([](std::unique_ptr<QFile> file) -> std::unique_ptr<QIODevice> {
            // DueNow.size() puts the failure just after the first record's bytes.
            return std::make_unique<FailingDevice>(std::move(file), DueNow.size());
        });
        Tovrin *window = shared::Tovrin();
        // The hook is cleared as soon as the window is built, so only its opening reads go through
        // the failing device.
        BinaryStream::setReadHook({});

        QCOMPARE(session->messages.shown,
                 QStringList{cannotBeRead(QStringLiteral("reminders"), session->prefs.file(Reminders),
                                          QStringLiteral("Input/output error"))
                             + NoReminders});
        // Each reminder list is left with one empty entry, not with the record read before the
        // failure.
        QCOMPARE(window->rTime, std::vector<QString>{QString()});
        QCOMPARE(window->rDate, std::vector<QString>{QString()});
        QCOMPARE(window->rUseDate, std::vector<bool>{false});
        QCOMPARE(window->rMessage, std::vector<QString>{QString()});
        QVERIFY(noAlertAfterTicks());
    }

    // A folder that cannot be searched hides whether a file is in it: that is no missing file.
    void preferencesFolderThatCannotBeSearched_data()
    {
        QTest::addColumn<bool>("isAFile");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no search permission") << false << "Permission denied";
        QTest::newRow("a file in its place") << true << "Not a directory";
    }

    void preferencesFolderThatCannotBeSearched()
    {
        QFETCH(bool, isAFile);
        QFETCH(QString, reason);
        if (!isAFile && !filePermissionsBind())
            QSKIP("file permissions do not bind this user");
        QString folder = session->prefs.folder();
        // Saved so the variable can be put back after the window opens; the file row points it at
        // a plain file so the preferences folder path names a file.
        const QByteArray xdgBefore = qgetenv("XDG_CONFIG_HOME");
        std::optional<FolderPermissions> locked;
        if (isAFile) {
            session->prefs.write(QStringLiteral("plain"), "not a folder");
            folder = session->prefs.file(QStringLiteral("plain"));
            qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
        } else {
            session->prefs.write(Settings, StoredPosition);
            session->prefs.write(Reminders, DueNow);
            // Owner read and write without execute make the folder unsearchable; the lock is held
            // until the test ends.
            locked.emplace(folder, QFile::ReadOwner | QFile::WriteOwner);
        }

        Tovrin *window = shared::Tovrin();
        // Restored before any check that could end the test early.
        qputenv("XDG_CONFIG_HOME", xdgBefore);
        QVERIFY(window->isVisible());
        // For example: its folder "/x" cannot be searched (Permission denied).
        const QString because = QStringLiteral("its folder \"%1\" cannot be searched (%2)").arg(folder, reason);
        QCOMPARE(session->messages.shown,
                 (QStringList{cannotBeRead(QStringLiteral("settings"), folder + QStringLiteral("/QRVL"), because)
                                  + AtDefaultPlace,
                              cannotBeRead(QStringLiteral("reminders"), folder + QStringLiteral("/QRVN"), because)
                                  + NoReminders}));
        // Both files failed, so the window uses the default place and shows no alert.
        QCOMPARE(window->pos(), QPoint(10, 50));
        verifyLabelsFilled(window);
        QVERIFY(noAlertAfterTicks());
    }

    void closingWithoutStoringThePosition_data()
    {
        QTest::addColumn<bool>("folderInItsPlace");
        QTest::newRow("a folder in its place") << true;
        QTest::newRow("preferences folder read-only") << false;
    }

    void closingWithoutStoringThePosition()
    {
        QFETCH(bool, folderInItsPlace);
        if (!folderInItsPlace && !filePermissionsBind())
            QSKIP("file permissions do not bind this user");
        session->prefs.write(Settings, StoredPosition);
        Tovrin *window = shared::Tovrin();
        // Confirms the stored position was read before the window is moved.
        QCOMPARE(window->pos(), QPoint(100, 120));
        // A new position for closing to try to store.
        window->move(200, 150);
        const QString path = session->prefs.file(Settings);
        std::optional<FolderPermissions> readOnly;
        if (folderInItsPlace) {
            QVERIFY(QFile::remove(path));
            // A folder now stands where the settings file was, so writing it fails.
            makeUnreadable(path, Unreadable::Folder);
        } else {
            // Owner read and execute without write, so no file in the folder can be written.
            readOnly.emplace(session->prefs.folder(), QFile::ReadOwner | QFile::ExeOwner);
        }

        window->close();
        // A failed store ends the application with exit code 1.
        QCOMPARE(session->quits.codes, QList<int>{1});
        QCOMPARE(session->messages.shown.size(), 1);
        const QString message = session->messages.shown.first();
        const QString head = QStringLiteral("The settings file \"%1\" could not be written: ").arg(path);
        const QString tail =
            QStringLiteral(".\nThe window's position was not stored; the settings stored before were kept.");
        // The middle reason depends on the cause, so only head and tail are fixed, with a
        // non-empty reason required between them.
        QVERIFY2(message.startsWith(head) && message.endsWith(tail) && message.size() > head.size() + tail.size(),
                 qPrintable(message));
        // Ends the read-only lock before reading back; the read-only case must still find the
        // bytes stored before.
        readOnly.reset();
        if (!folderInItsPlace)
            QCOMPARE(session->prefs.read(Settings), StoredPosition);
    }
};

QTEST_MAIN(FileFailuresTest)
#include "tst_filefailures.moc"
