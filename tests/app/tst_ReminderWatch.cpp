#include "app/MsgWindow.h"
#include "app/Tovrin.h"
#include "reminders/ReminderFile.h"

#include "platform/Clock.h"
#include "tests/support/TestSupport.h"

#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTextEdit>
#include <QtTest>

namespace {
const QString Phrase = QStringLiteral("You wanted me to remind you ");

QDateTime at(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

ReminderRecord reminder(const char *time, const char *on, const char *useDate, const QString &message)
{
    return {time, on, useDate, message.toUtf8()};
}

// The messages of the alerts in the order in which they were shown.
class AlertLog : public QObject
{
public:
    AlertLog() { qApp->installEventFilter(this); }

    QStringList shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *alert = qobject_cast<MsgWindow *>(watched))
                shown.append(alert->Msg()->toPlainText());
        }
        return false;
    }
};
}

class tst_ReminderWatch : public QObject
{
    Q_OBJECT

    TemporaryPreferences preferences;
    MessageRecorder messages;
    QuitRecorder quits;
    std::optional<SpeechRecorder> speech;
    std::optional<AlertLog> alerts;
    QPointer<Tovrin> window;

    void load(const std::vector<ReminderRecord> &records)
    {
        ReminderFile::write(records);
        window->getNotes();
    }

private slots:
    void initTestCase()
    {
        // The run under another locale must really be under it.
        const QString locale = qEnvironmentVariable("QUORVEL_TEST_LOCALE", QStringLiteral("C"));
        QCOMPARE(QLocale::system().name(), locale);
        Clock::set(at(2026, 3, 1, 0, 0));
        window = shared::Tovrin();
        QVERIFY(window->Timer1()->isActive());
        QCOMPARE(window->Timer1()->interval(), 1);
    }

    void init()
    {
        speech.emplace();
        alerts.emplace();
        messages.clear();
        Clock::set(at(2026, 3, 1, 0, 0));
        load({});
    }

    void cleanup()
    {
        for (MsgWindow *alert : openWindows<MsgWindow>())
            alert->close();
        QCOMPARE(messages.all(), QStringList());
    }

    void cleanupTestCase()
    {
        window->close();
        QCOMPARE(quits.codes, QList<int>{0});
        Clock::release();
    }

    void readsTheFile()
    {
        preferences.write(QStringLiteral("QRVN"),
                          field(" 3:05 PM ") + field("\t3/15/26 ") + field("True") + field("  Pay rent \xE2\x9C\x93 ")
                              + field("10:30 AM") + field("2") + field("False") + field(""));
        window->getNotes();

        QCOMPARE(window->rTime, (std::vector<QString>{"", "3:05 PM", "10:30 AM"}));
        QCOMPARE(window->rDate, (std::vector<QString>{"", "3/15/26", "2"}));
        QCOMPARE(window->rUseDate, (std::vector<bool>{false, true, false}));
        QCOMPARE(window->rMessage, (std::vector<QString>{"", QString::fromUtf8("  Pay rent \u2713 "), ""}));
    }

    // The moment is written in the editor's forms, whatever the locale: "h:mm AP" and "M/d/yy".
    void firesOnceAtItsMinute_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<ReminderRecord>("record");
        QTest::addRow("afternoon") << at(2026, 3, 15, 15, 5) << reminder("3:05 PM", "3/15/26", "True", "Pay rent");
        QTest::addRow("morning, one digit each") << at(2026, 1, 5, 9, 7) << reminder("9:07 AM", "1/5/26", "True", "a");
        QTest::addRow("after midnight") << at(2026, 12, 31, 0, 30) << reminder("12:30 AM", "12/31/26", "True", "b");
        QTest::addRow("noon") << at(2030, 7, 4, 12, 0) << reminder("12:00 PM", "7/4/30", "True", "c");
        QTest::addRow("year 2009") << at(2009, 11, 20, 23, 59) << reminder("11:59 PM", "11/20/09", "True", "d");
        QTest::addRow("leap day 2000") << at(2000, 2, 29, 6, 0) << reminder("6:00 AM", "2/29/00", "True", "e");
        QTest::addRow("weekly on Sunday") << at(2026, 3, 15, 23, 0) << reminder("11:00 PM", "1", "False", "f");
        QTest::addRow("weekly on Monday") << at(2026, 3, 16, 8, 15) << reminder("8:15 AM", "2", "False", "g");
        QTest::addRow("weekly on Saturday") << at(2026, 3, 21, 6, 45) << reminder("6:45 AM", "7", "False", "h");
        QTest::addRow("another century") << at(1926, 3, 15, 15, 5) << reminder("3:05 PM", "3/15/26", "True", "i");
        QTest::addRow("markup shown as typed")
            << at(2026, 3, 15, 15, 5) << reminder("3:05 PM", "3/15/26", "True", "<b>bold</b> & <i>not</i>");
    }

    void firesOnceAtItsMinute()
    {
        QFETCH(QDateTime, moment);
        QFETCH(ReminderRecord, record);
        load({record});
        Clock::set(moment.addSecs(-1));
        window->ReminderCheck();
        QCOMPARE(alerts->shown, QStringList());

        Clock::set(moment); // Timer1 finds it
        QTRY_COMPARE(alerts->shown, QStringList{QString::fromUtf8(record.Message)});
        QCOMPARE(speech->spoken, QStringList{Phrase});

        Clock::advance(59'000); // still the same minute
        window->ReminderCheck();
        Clock::advance(1'000);
        window->ReminderCheck();
        QCOMPARE(alerts->shown.size(), 1);
        QCOMPARE(openWindows<MsgWindow>().size(), 1);
    }

    void firesNothingAtOtherMoments_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<ReminderRecord>("record");
        QTest::addRow("right time, next day") << at(2026, 3, 16, 15, 5) << reminder("3:05 PM", "3/15/26", "True", "x");
        QTest::addRow("right date, next minute") << at(2026, 3, 15, 15, 6) << reminder("3:05 PM", "3/15/26", "True", "x");
        QTest::addRow("AM for PM") << at(2026, 3, 15, 3, 5) << reminder("3:05 PM", "3/15/26", "True", "x");
        QTest::addRow("other century") << at(1926, 3, 15, 15, 5) << reminder("3:05 PM", "3/15/27", "True", "x");
        QTest::addRow("24-hour time") << at(2026, 3, 15, 15, 5) << reminder("15:05", "3/15/26", "True", "x");
        QTest::addRow("German date") << at(2026, 3, 15, 15, 5) << reminder("3:05 PM", "15.03.26", "True", "x");
        QTest::addRow("weekly, wrong day") << at(2026, 3, 17, 8, 15) << reminder("8:15 AM", "2", "False", "x");
        QTest::addRow("weekly, wrong time") << at(2026, 3, 16, 8, 16) << reminder("8:15 AM", "2", "False", "x");
        QTest::addRow("weekly on day 0") << at(2026, 3, 16, 8, 15) << reminder("8:15 AM", "0", "False", "x");
        QTest::addRow("date taken as weekly") << at(2026, 3, 15, 15, 5) << reminder("3:05 PM", "3/15/26", "False", "x");
    }

    void firesNothingAtOtherMoments()
    {
        QFETCH(QDateTime, moment);
        QFETCH(ReminderRecord, record);
        load({record});
        Clock::set(moment);
        window->ReminderCheck();
        QCOMPARE(alerts->shown, QStringList());
        QCOMPARE(speech->spoken, QStringList());
    }

    void weeklyReminderFiresEveryWeek()
    {
        load({reminder("8:15 AM", "2", "False", "Team meeting")});
        Clock::set(at(2026, 3, 16, 8, 15, 30)); // a Monday
        QTRY_COMPARE(alerts->shown.size(), 1);

        Clock::set(at(2026, 3, 17, 8, 15)); // Tuesday
        window->ReminderCheck();
        Clock::set(at(2026, 3, 16, 8, 15, 59)); // the rest of Monday's minute
        window->ReminderCheck();
        QCOMPARE(alerts->shown.size(), 1);

        Clock::set(at(2026, 3, 23, 8, 15)); // the next Monday
        QTRY_COMPARE(alerts->shown, (QStringList{"Team meeting", "Team meeting"}));
        Clock::advance(30'000);
        window->ReminderCheck();
        QCOMPARE(alerts->shown, (QStringList{"Team meeting", "Team meeting"}));
        // The reminder keeps its meaning in memory.
        QCOMPARE(window->rDate, (std::vector<QString>{"", "2"}));
        QCOMPARE(window->rUseDate, (std::vector<bool>{false, false}));
    }

    void remindersDueTogetherOpenOneAlertEachInFileOrder()
    {
        speech->holding = true;
        load({reminder("3:05 PM", "3/15/26", "True", "First"), reminder("3:06 PM", "3/15/26", "True", "Later"),
              reminder("3:05 PM", "1", "False", "Second"), reminder("3:05 PM", "3/15/26", "True", "")});
        Clock::set(at(2026, 3, 15, 15, 5)); // a Sunday
        window->ReminderCheck();

        QCOMPARE(alerts->shown, (QStringList{"First", "Second", ""}));
        QCOMPARE(speech->spoken, QStringList{Phrase}); // the others wait their turn
        speech->finish();
        speech->finish();
        QCOMPARE(speech->spoken, (QStringList{Phrase, Phrase, Phrase}));

        // Closing one alert leaves the others and the reminders as they were.
        const auto rTime = window->rTime;
        const auto rDate = window->rDate;
        const auto rMessage = window->rMessage;
        QList<MsgWindow *> open = openWindows<MsgWindow>();
        QCOMPARE(open.size(), 3);
        QTest::mouseClick(open.first()->PushButton1(), Qt::LeftButton);
        QCOMPARE(openWindows<MsgWindow>().size(), 2);
        QCOMPARE(window->rTime, rTime);
        QCOMPARE(window->rDate, rDate);
        QCOMPARE(window->rMessage, rMessage);
    }

    void readingTheFileRearmsAndForgets()
    {
        const ReminderRecord rent = reminder("3:05 PM", "3/15/26", "True", "Pay rent");
        const ReminderRecord call = reminder("3:05 PM", "1", "False", "Call home");
        load({rent, call});
        Clock::set(at(2026, 3, 15, 15, 5, 10));
        QTRY_COMPARE(alerts->shown, (QStringList{"Pay rent", "Call home"}));

        load({rent, call}); // as after a save in the editor, within the same minute
        QTRY_COMPARE(alerts->shown, (QStringList{"Pay rent", "Call home", "Pay rent", "Call home"}));

        load({call}); // "Pay rent" deleted
        QTRY_COMPARE(alerts->shown.size(), 5);
        window->ReminderCheck();
        QCOMPARE(alerts->shown.size(), 5);
        QCOMPARE(alerts->shown.last(), QStringLiteral("Call home"));
    }

    // Local time is worked out once a second, not at every tick: a new time zone still shows
    // within a second or so, whatever the minute.
    void followsANewTimeZone()
    {
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
        const QByteArray zone = qgetenv("TZ");
        const auto restore = qScopeGuard([&] { hadZone ? qputenv("TZ", zone) : qunsetenv("TZ"); });
        qputenv("TZ", "UTC0");
        Clock::release();
        while (QDateTime::currentDateTimeUtc().time().second() > 50) // the test stays within one minute
            QTest::qWait(100);
        const QDateTime there = QDateTime::currentDateTimeUtc().toOffsetFromUtc(5 * 3600 + 30 * 60);
        load({{QLocale::c().toString(there, u"h:mm AP").toLatin1(), QLocale::c().toString(there, u"M/d/yy").toLatin1(),
               "True", "Elsewhere"}});
        window->ReminderCheck();
        QCOMPARE(alerts->shown, QStringList());

        qputenv("TZ", "XST-5:30"); // 5 h 30 min east of UTC
        QTRY_COMPARE_WITH_TIMEOUT(alerts->shown, QStringList{"Elsewhere"}, 3000);
    }

    // The message about an unreadable file is modal: the watch goes on meanwhile, over the
    // reminders as they now stand (none), not over those of the reading before.
    void watchGoesOnWhileAReadingFailureIsShown()
    {
        load({reminder("3:05 PM", "3/15/26", "True", "Pay rent"), reminder("3:05 PM", "1", "False", "Call home")});
        const QString file = ReminderFile::path();
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkdir(file)); // a folder cannot be read as the reminders file
        const auto removeFolder = qScopeGuard([&] { QDir(file).removeRecursively(); });
        Clock::set(at(2026, 3, 15, 15, 5));

        messages.whileOpen = [this] { window->ReminderCheck(); }; // a tick of Timer1 under the message
        window->getNotes();
        messages.whileOpen = {};
        QCOMPARE(messages.shown.size(), 1);
        messages.clear();
        QCOMPARE(alerts->shown, QStringList());
        QCOMPARE(window->rTime.size(), 1u);
    }

    void missingOrEmptyFileMeansNoReminders_data()
    {
        QTest::addColumn<bool>("missing");
        QTest::addRow("missing") << true;
        QTest::addRow("0 bytes") << false;
    }

    void missingOrEmptyFileMeansNoReminders()
    {
        QFETCH(bool, missing);
        load({reminder("3:05 PM", "3/15/26", "True", "Pay rent")});
        if (missing)
            QVERIFY(QFile::remove(ReminderFile::path()));
        else
            preferences.write(QStringLiteral("QRVN"), QByteArray());
        window->getNotes();

        QCOMPARE(window->rTime.size(), 1u);
        QCOMPARE(window->rDate.size(), 1u);
        QCOMPARE(window->rUseDate.size(), 1u);
        QCOMPARE(window->rMessage.size(), 1u);
        Clock::set(at(2026, 3, 15, 15, 5));
        window->ReminderCheck();
        QCOMPARE(alerts->shown, QStringList());
    }

    void randomBytesDoNoHarm()
    {
        QRandomGenerator random(20260315);
        for (int round = 0; round < 20; ++round) {
            QByteArray bytes(int(random.bounded(1, 2000)), '\0');
            random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
            preferences.write(QStringLiteral("QRVN"), bytes);
            window->getNotes();
            const std::size_t count = window->rTime.size();
            QCOMPARE(window->rDate.size(), count);
            QCOMPARE(window->rUseDate.size(), count);
            QCOMPARE(window->rMessage.size(), count);
            window->ReminderCheck();
        }
    }

    void alertStandsAtTheRightOfTheFirstScreen()
    {
        load({reminder("3:05 PM", "3/15/26", "True", "Where am I?")});
        Clock::set(at(2026, 3, 15, 15, 5));
        QTRY_COMPARE(openWindows<MsgWindow>().size(), 1);
        const QList<MsgWindow *> open = openWindows<MsgWindow>();
        MsgWindow *alert = open.first();
        QVERIFY(alert->isVisible());

        const QScreen *first = QGuiApplication::screens().constFirst();
        QVERIFY(first->availableGeometry().contains(alert->frameGeometry()));
        if (first->geometry() == QRect(0, 0, 800, 800))
            QCOMPARE(alert->pos(), QPoint(388, 0)); // 800 - 387 - 25
        else if (first->geometry() == QRect(1600, 0, 800, 600))
            QCOMPARE(alert->pos(), QPoint(1600, 0)); // would be far left of the first screen
        else
            QFAIL(qPrintable(QStringLiteral("unknown screen layout: %1,%2 %3x%4 at %5,%6").arg(first->geometry().x()).arg(first->geometry().y()).arg(first->geometry().width()).arg(first->geometry().height()).arg(alert->x()).arg(alert->y())));
    }
};

QTEST_MAIN(tst_ReminderWatch)
#include "tst_ReminderWatch.moc"
