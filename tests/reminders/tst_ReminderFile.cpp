#include "EditorFixture.h"

#include "platform/FileError.h"
#include "reminders/ReminderFile.h"

#include <QDir>
#include <QTest>

using namespace fixture;

class ReminderFileTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TemporaryPreferences> prefs;

private Q_SLOTS:
    void init() { prefs = std::make_unique<TemporaryPreferences>(); }
    void cleanup() { prefs.reset(); }

    void workedExample()
    {
        const std::vector<ReminderRecord> records{{"3:05 PM", "3/15/26", "True", "Lunch"},
                                                  {"9:30 AM", "2", "False", "Gym"}};
        ReminderFile::write(records);
        QCOMPARE(prefs->read(QStringLiteral("QRVN")), lunchAndGym());
        QCOMPARE(ReminderFile::read(), records);
    }

    void fieldLengthLimit_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("written");
        QTest::newRow("255 bytes") << 255 << true;
        QTest::newRow("256 bytes") << 256 << false;
    }

    void fieldLengthLimit()
    {
        QFETCH(int, length);
        QFETCH(bool, written);
        prefs->write(QStringLiteral("QRVN"), lunchAndGym());
        const std::vector<ReminderRecord> records{{"1:00 AM", "1", "False", QByteArray(length, 'x')}};

        bool refused = false;
        try {
            ReminderFile::write(records);
        } catch (const FileError &error) {
            refused = true;
            QCOMPARE(error.path(), prefs->file(QStringLiteral("QRVN")));
            QVERIFY(error.reason().contains(QStringLiteral("256")));
        }
        QCOMPARE(refused, !written);
        QCOMPARE(prefs->read(QStringLiteral("QRVN")),
                 written ? record("1:00 AM", "1", "False", QByteArray(length, 'x')) : lunchAndGym());
    }

    void failedWriteKeepsTheOldFile()
    {
        prefs->write(QStringLiteral("QRVN"), lunchAndGym());
        const std::vector<ReminderRecord> records(3, ReminderRecord{"1:00 AM", "1", "False", "A longer message"});
        {
            const FileSizeLimit limit(20);
            QVERIFY_THROWS_EXCEPTION(FileError, ReminderFile::write(records));
        }
        QCOMPARE(prefs->read(QStringLiteral("QRVN")), lunchAndGym());
        QCOMPARE(QDir(prefs->folder()).entryList(QDir::Files), QStringList{"QRVN"});
    }
};

QTEST_MAIN(ReminderFileTest)
#include "tst_ReminderFile.moc"
