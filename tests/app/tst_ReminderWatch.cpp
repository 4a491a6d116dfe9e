/*
 * Tests the reminder watch of the shared Tovrin window against a Clock the tests set and advance.
 * The file is read into the parallel vectors rTime, rDate, rUseDate and rMessage, each with a
 * leading empty entry. Each due reminder fires once per minute, and the watch copes with clock
 * jumps, sleeps, time-zone changes, unreadable and random files, and where the alert stands. init
 * resets the clock to 1 March 2026, loads an empty file and renews the speech and alert recorders.
 * cleanup closes every alert and fails on any recorded message.
 */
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

// A local date and time in whatever zone is set when it is built; the seconds default to zero.
QDateTime at(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

ReminderRecord reminder(const char *time, const char *on, const char *useDate, const QString &message)
{
    // The message goes in as UTF-8 bytes, the form the file holds; the other three fields are
    // given as bytes already.
    return {time, on, useDate, message.toUtf8()};
}

// The local time zone set for a while, as the system's TZ variable sets it.
class ZoneScope
{
public:
    // Whether TZ was set and its old value are kept, so the destructor can restore it or unset it
    // and later tests keep the zone they started with.
    explicit ZoneScope(const char *zone)
        : m_had(qEnvironmentVariableIsSet("TZ"))
        , m_zone(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
    }
    ~ZoneScope() { m_had ? qputenv("TZ", m_zone) : qunsetenv("TZ"); }

private:
    const bool m_had;
    const QByteArray m_zone;
};

// Berlin's rules written out, so the test needs no time-zone database: daylight saving time
// from the last Sunday of March, 2:00, to the last Sunday of October, 3:00.
const char *const Berlin = "CET-1CEST,M3.5.0,M10.5.0/3";

// Time passes (Quorvel stalls, or the machine sleeps: the wall clock and the boot clock move
// together), or Quorvel runs with the watch looking at every second, or the wall clock is set.
enum class Move { Passes, Runs, Set };

// A move of the clock, and the alerts shown once the watch has looked at the new time. A set
// may come after time has passed, as at the end of a sleep.
struct ClockStep
{
    // For Passes and Set, how far the wall clock moves, negative for a set back; for Runs, how
    // long the watch is made to look once a second.
    qint64 msecs;
    // Every alert shown since the reading, not only those of this step, in the order shown.
    QStringList shown;
    Move move = Move::Passes;
    // Time that passes on both clocks before a Set. The wall clock still lands at its old reading
    // plus msecs: a passed of 6 hours with msecs of 2 hours is six hours asleep and a clock ending
    // four hours behind.
    qint64 passed = 0;
};
using ClockSteps = QList<ClockStep>;

constexpr qint64 Second = 1000;
constexpr qint64 Minute = 60 * Second;
constexpr qint64 Hour = 60 * Minute;
constexpr qint64 Day = 24 * Hour;

// The messages of the alerts in the order in which they were shown.
class AlertLog : public QObject
{
public:
    // The filter sits on the application, so it sees the Show event of every alert window however
    // it was made.
    AlertLog() { qApp->installEventFilter(this); }

    QStringList shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *alert = qobject_cast<MsgWindow *>(watched))
                shown.append(alert->Msg()->toPlainText());
        }
        // Returning false lets the event go on to the window unchanged.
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

    // Writes the records, then has the window read them at once, as a save in the editor would be
    // followed by a reading.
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
        // Without QUORVEL_TEST_LOCALE the run must be under the "C" locale.
        QCOMPARE(QLocale::system().name(), locale);
        // The clock is fixed before the window exists, so the watch's first reading is of a known
        // moment.
        Clock::set(at(2026, 3, 1, 0, 0));
        window = shared::Tovrin();
        // The QTRY waits in these tests rely on this timer running every millisecond, so the watch
        // looks at the clock while they spin the event loop.
        QVERIFY(window->Timer1()->isActive());
        QCOMPARE(window->Timer1()->interval(), 1);
    }

    void init()
    {
        speech.emplace();
        alerts.emplace();
        messages.clear();
        Clock::set(at(2026, 3, 1, 0, 0));
        // Every test starts from an empty file with no reminders read.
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
        // Closing the one window quits the application exactly once, with code 0.
        QCOMPARE(quits.codes, QList<int>{0});
        Clock::release();
    }

    void readsTheFile()
    {
        preferences.write(QStringLiteral("QRVN"),
                          field(" 3:05 PM ") + field("\t3/15/26 ") + field("True") + field("  Pay rent \xE2\x9C\x93 ")
                              + field("10:30 AM") + field("2") + field("False") + field(""));
        window->getNotes();

        // Index 0 holds the leading empty entry. Blanks and the tab around the time and date are
        // trimmed, as "3:05 PM" and "3/15/26" show.
        QCOMPARE(window->rTime, (std::vector<QString>{"", "3:05 PM", "10:30 AM"}));
        QCOMPARE(window->rDate, (std::vector<QString>{"", "3/15/26", "2"}));
        // "True" reads as true and "False" as false.
        QCOMPARE(window->rUseDate, (std::vector<bool>{false, true, false}));
        // The message keeps its blanks and its UTF-8 check mark as typed, and an empty message
        // stays empty.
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
        // The year 2000 is written as "00", two digits, with no century.
        QTest::addRow("leap day 2000") << at(2000, 2, 29, 6, 0) << reminder("6:00 AM", "2/29/00", "True", "e");
        // 15 March 2026 is a Sunday, so weekday "1" is Sunday; the 16th, a Monday, is "2", and the
        // 21st, a Saturday, is "7".
        QTest::addRow("weekly on Sunday") << at(2026, 3, 15, 23, 0) << reminder("11:00 PM", "1", "False", "f");
        QTest::addRow("weekly on Monday") << at(2026, 3, 16, 8, 15) << reminder("8:15 AM", "2", "False", "g");
        QTest::addRow("weekly on Saturday") << at(2026, 3, 21, 6, 45) << reminder("6:45 AM", "7", "False", "h");
        // Only the last two digits of the year are compared, so 1926 matches "3/15/26" as 2026
        // does.
        QTest::addRow("another century") << at(1926, 3, 15, 15, 5) << reminder("3:05 PM", "3/15/26", "True", "i");
        QTest::addRow("markup shown as typed")
            << at(2026, 3, 15, 15, 5) << reminder("3:05 PM", "3/15/26", "True", "<b>bold</b> & <i>not</i>");
    }

    void firesOnceAtItsMinute()
    {
        QFETCH(QDateTime, moment);
        QFETCH(ReminderRecord, record);
        // One second before the minute, an explicit look fires nothing.
        Clock::set(moment.addSecs(-1));
        load({record});
        window->ReminderCheck();
        QCOMPARE(alerts->shown, QStringList());

        Clock::set(moment); // Timer1 finds it
        QTRY_COMPARE(alerts->shown, QStringList{QString::fromUtf8(record.Message)});
        QCOMPARE(speech->spoken, QStringList{Phrase});

        // 59 seconds on is hh:mm:59, still the fired minute; one more second reaches the next
        // minute, which the reminder does not name.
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
        // In 1926, "3/15/27" names the wrong year.
        QTest::addRow("other century") << at(1926, 3, 15, 15, 5) << reminder("3:05 PM", "3/15/27", "True", "x");
        // Texts outside the editor's forms never match the moment as the watch writes it.
        QTest::addRow("24-hour time") << at(2026, 3, 15, 15, 5) << reminder("15:05", "3/15/26", "True", "x");
        QTest::addRow("German date") << at(2026, 3, 15, 15, 5) << reminder("3:05 PM", "15.03.26", "True", "x");
        QTest::addRow("weekly, wrong day") << at(2026, 3, 17, 8, 15) << reminder("8:15 AM", "2", "False", "x");
        QTest::addRow("weekly, wrong time") << at(2026, 3, 16, 8, 16) << reminder("8:15 AM", "2", "False", "x");
        // "0" names no weekday; they run from "1" to "7".
        QTest::addRow("weekly on day 0") << at(2026, 3, 16, 8, 15) << reminder("8:15 AM", "0", "False", "x");
        // With UseDate false the date text is taken as a weekday number and matches no day.
        QTest::addRow("date taken as weekly") << at(2026, 3, 15, 15, 5) << reminder("3:05 PM", "3/15/26", "False", "x");
    }

    void firesNothingAtOtherMoments()
    {
        QFETCH(QDateTime, moment);
        QFETCH(ReminderRecord, record);
        Clock::set(moment);
        load({record});
        window->ReminderCheck();
        QCOMPARE(alerts->shown, QStringList());
        QCOMPARE(speech->spoken, QStringList());
    }

    void weeklyReminderFiresEveryWeek()
    {
        load({reminder("8:15 AM", "2", "False", "Team meeting")});
        // The reminder fires on a first look at 8:15:30, not only at the minute's first second.
        Clock::set(at(2026, 3, 16, 8, 15, 30)); // a Monday
        QTRY_COMPARE(alerts->shown.size(), 1);

        Clock::set(at(2026, 3, 17, 8, 15)); // Tuesday
        window->ReminderCheck();
        // Going back into Monday's minute, already fired, fires nothing again.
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

    // A reminder whose minute the wall clock jumps over fires late, once, as soon as the watch
    // sees the new time, unless the clock was set right; a minute the clock shows again fires
    // nothing a second time.
    void clockJumps_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("readAt");
        QTest::addColumn<std::vector<ReminderRecord>>("records");
        QTest::addColumn<ClockSteps>("steps");

        // 28 March 2027 is a Sunday. At 1:59:59 plus one second Berlin's clock jumps to 3:00. The
        // skipped "once" and "weekly" at 2:30 fire late, before "after" of the new minute,
        // although "after" comes earlier in the file.
        QTest::addRow("daylight saving time begins")
            << QByteArray(Berlin) << "2027-03-28T01:59:00"
            << std::vector{reminder("1:59 AM", "3/28/27", "True", "before"), reminder("3:00 AM", "3/28/27", "True", "after"),
                           reminder("2:30 AM", "3/28/27", "True", "once"), reminder("2:30 AM", "1", "False", "weekly")}
            << ClockSteps{{0, {"before"}},
                          {59 * Second, {"before"}}, // 1:59:59, then 3:00:00
                          {1 * Second, {"before", "once", "weekly", "after"}},
                          {Minute, {"before", "once", "weekly", "after"}}};
        // Between the second and third steps, 2:31 CEST plus 59 minutes reads 2:30 CET, since the
        // clock falls back an hour at 3:00.
        QTest::addRow("daylight saving time ends")
            << QByteArray(Berlin) << "2027-10-31T02:29:00"
            << std::vector{reminder("2:30 AM", "10/31/27", "True", "once"), reminder("2:30 AM", "1", "False", "weekly")}
            << ClockSteps{{Minute, {"once", "weekly"}},
                          {Minute, {"once", "weekly"}}, // 2:31, then 2:30 again an hour later
                          {59 * Minute, {"once", "weekly"}},
                          {Minute, {"once", "weekly"}}};
        // 11:59:30 plus 6 min 20 s is 12:05:50. The skipped "noon" fires late with "weekly" of the
        // current minute, and "next" fires ten seconds later at 12:06.
        QTest::addRow("clock set forward")
            << QByteArray("UTC0") << "2026-03-15T11:59:30"
            << std::vector{reminder("12:06 PM", "3/15/26", "True", "next"), reminder("12:00 PM", "3/15/26", "True", "noon"),
                           reminder("12:05 PM", "1", "False", "weekly")}
            << ClockSteps{{6 * Minute + 20 * Second, {"noon", "weekly"}, Move::Set}, // to 12:05:50
                          {10 * Second, {"noon", "weekly", "next"}}};
        // 12:00:30 plus 100 s is 12:02:10: the whole 12:01 minute is skipped, and its reminder
        // fires late.
        QTest::addRow("clock set forward over exactly one minute")
            << QByteArray("UTC0") << "2026-03-15T12:00:30"
            << std::vector{reminder("12:01 PM", "3/15/26", "True", "skipped")}
            << ClockSteps{{100 * Second, {"skipped"}, Move::Set}};
        // 23:59:30 plus 90 s is 0:01:00 on the 16th, so the skipped minute falls on the next date
        // and still fires.
        QTest::addRow("clock set forward over midnight")
            << QByteArray("UTC0") << "2026-03-15T23:59:30"
            << std::vector{reminder("12:00 AM", "3/16/26", "True", "midnight")}
            << ClockSteps{{90 * Second, {"midnight"}, Move::Set}};
        // From 9:00 AM, over "ten" to about three hours later; "after" comes at its own minute.
        const std::vector tenAndAfter{reminder("10:00 AM", "3/15/26", "True", "ten"),
                                      reminder("12:02 PM", "3/15/26", "True", "after")};
        QTest::addRow("clock set forward 2 h 59 min")
            << QByteArray("UTC0") << "2026-03-15T09:00:00"
            << tenAndAfter
            << ClockSteps{{2 * Hour + 59 * Minute, {"ten"}, Move::Set}, {3 * Minute, {"ten", "after"}}};
        // A forward set of 3 h 01 min is taken as the clock set right: "ten" never fires, while 2
        // h 59 min fired it late.
        QTest::addRow("clock set forward 3 h 01 min: set right")
            << QByteArray("UTC0") << "2026-03-15T09:00:00"
            << tenAndAfter
            << ClockSteps{{3 * Hour + Minute, {}, Move::Set}, {Minute, {"after"}}};
        // Los Angeles to New York: the wall clock and the boot clock are read a few milliseconds
        // apart, either way.
        QTest::addRow("clock moved three hours and a few milliseconds")
            << QByteArray("UTC0") << "2026-03-15T09:00:00.500"
            << tenAndAfter
            << ClockSteps{{3 * Hour + Second + 3, {"ten"}, Move::Set, Second}, {3 * Minute, {"ten", "after"}}};
        QTest::addRow("clock moved three hours less a few milliseconds")
            << QByteArray("UTC0") << "2026-03-15T09:00:00.500"
            << tenAndAfter
            << ClockSteps{{3 * Hour + Second - 3, {"ten"}, Move::Set, Second}, {3 * Minute, {"ten", "after"}}};
        // The target is 11:00, worked out before the six hours pass. "ten" and "weekly" (10:59, a
        // Sunday) fire late, and "later" at its own minute.
        QTest::addRow("a sleep of 6 hours with the clock set back 4 hours")
            << QByteArray("UTC0") << "2026-03-15T09:00:00"
            << std::vector{reminder("10:00 AM", "3/15/26", "True", "ten"), reminder("10:59 AM", "1", "False", "weekly"),
                           reminder("11:30 AM", "3/15/26", "True", "later")}
            << ClockSteps{{2 * Hour, {"ten", "weekly"}, Move::Set, 6 * Hour}, {30 * Minute, {"ten", "weekly", "later"}}};
        // Nearly 27 years forward count as the clock set right: neither the dated reminders
        // between nor the Sunday one fire, only "after" at 12:01.
        QTest::addRow("clock set right from 1 January 2000")
            << QByteArray("UTC0") << "2000-01-01T00:00:00"
            << std::vector{reminder("9:00 AM", "6/1/05", "True", "2005"), reminder("9:00 AM", "3/15/26", "True", "March"),
                           reminder("9:00 AM", "12/13/26", "True", "the day before"),
                           reminder("9:00 AM", "1", "False", "weekly"), reminder("12:01 PM", "12/14/26", "True", "after")}
            << ClockSteps{{QDate(2000, 1, 1).daysTo(QDate(2026, 12, 14)) * Day + 12 * Hour, {}, Move::Set},
                          {Minute, {"after"}}};

        // Friday 10:00 PM to Sunday 10:00 PM, asleep or by a clock set forward.
        const std::vector weekend{reminder("10:01 PM", "3/13/26", "True", "Friday 10:01 PM"),
                                  reminder("11:59 PM", "3/14/26", "True", "Saturday 11:59 PM"),
                                  reminder("12:00 AM", "3/14/26", "True", "Saturday 12:00 AM"),
                                  reminder("3:00 PM", "7", "False", "Saturdays 3:00 PM"),
                                  reminder("10:00 PM", "3/15/26", "True", "Sunday 10:00 PM"),
                                  reminder("9:59 PM", "3/15/26", "True", "Sunday 9:59 PM")};
        // After the sleep the reminders fire in the order of their times, not in file order:
        // Friday 10:01 PM, Saturday 0:00, 3:00 PM (14 March is a Saturday, "7"), 11:59 PM, then
        // Sunday 9:59 PM and the current 10:00 PM.
        QTest::addRow("a sleep of two days")
            << QByteArray("UTC0") << "2026-03-13T22:00:00" << weekend
            << ClockSteps{{2 * Day, {"Friday 10:01 PM", "Saturday 12:00 AM", "Saturdays 3:00 PM", "Saturday 11:59 PM",
                                     "Sunday 9:59 PM", "Sunday 10:00 PM"}}};
        // A set forward by the same two days fires only the reminder of the minute it lands on.
        QTest::addRow("clock set forward two days")
            << QByteArray("UTC0") << "2026-03-13T22:00:00" << weekend
            << ClockSteps{{2 * Day, {"Sunday 10:00 PM"}, Move::Set}, {Minute, {"Sunday 10:00 PM"}}};

        // "gone by" was due before the sleep began and stays silent. The rest fire in time order
        // through Monday 10:00, and "Monday" at 10:30.
        QTest::addRow("a sleep of three days")
            << QByteArray("UTC0") << "2026-03-13T10:00:00" // a Friday
            << std::vector{reminder("9:00 AM", "3/13/26", "True", "gone by"), reminder("9:00 AM", "1", "False", "Sunday 9"),
                           reminder("9:00 AM", "3/14/26", "True", "Saturday"), reminder("8:00 AM", "1", "False", "Sunday 8"),
                           reminder("10:30 AM", "2", "False", "Monday")}
            << ClockSteps{{3 * Day, {"Saturday", "Sunday 8", "Sunday 9"}}, // to Monday 10:00
                          {30 * Minute, {"Saturday", "Sunday 8", "Sunday 9", "Monday"}}};
        // From Monday 16 to Tuesday 24 March, "Monday 11" was due on both Mondays yet fires once,
        // before "Monday 9", which was first due on the 23rd.
        QTest::addRow("a sleep of more than a week from a Monday")
            << QByteArray("UTC0") << "2026-03-16T10:00:00"
            << std::vector{reminder("9:00 AM", "2", "False", "Monday 9"), reminder("11:00 AM", "2", "False", "Monday 11")}
            << ClockSteps{{8 * Day, {"Monday 11", "Monday 9"}}, // to the Tuesday after next
                          {Minute, {"Monday 11", "Monday 9"}}};
        // In time order: the 10th at 0:00, the 10th at 11:59 PM, then the 21st at 8:00.
        QTest::addRow("a sleep of 30 days")
            << QByteArray("UTC0") << "2026-03-01T12:00:00"
            << std::vector{reminder("11:59 PM", "3/10/26", "True", "10th, 11:59 PM"),
                           reminder("12:00 AM", "3/10/26", "True", "10th, 12:00 AM"),
                           reminder("8:00 AM", "3/21/26", "True", "day 20")}
            << ClockSteps{{30 * Day, {"10th, 12:00 AM", "10th, 11:59 PM", "day 20"}}};
        // 15 March 2027 is a Monday. "weekly" and "dated", both first due at 9:00 on 16 March
        // 2026, fire in file order, then "Monday noon" of the current minute; "a year on" waits a
        // day.
        QTest::addRow("a sleep of a year")
            << QByteArray("UTC0") << "2026-03-15T12:00:00"
            << std::vector{reminder("12:00 PM", "2", "False", "Monday noon"), reminder("9:00 AM", "2", "False", "weekly"),
                           reminder("9:00 AM", "3/16/26", "True", "dated"), reminder("9:00 AM", "3/16/27", "True", "a year on")}
            << ClockSteps{{365 * Day, {"weekly", "dated", "Monday noon"}}, // to Monday 15 March 2027, 12:00
                          {Day, {"weekly", "dated", "Monday noon", "a year on"}}};

        // After setting back to 11:55, reaching noon again fires nothing. The second set back,
        // from 12:01 to 11:51, is followed by twelve minutes over noon and 12:01 that fire nothing
        // new.
        QTest::addRow("clock set back over a fired minute")
            << QByteArray("UTC0") << "2026-03-15T11:59:50"
            << std::vector{reminder("12:00 PM", "3/15/26", "True", "noon"), reminder("12:00 PM", "1", "False", "weekly"),
                           reminder("12:01 PM", "3/15/26", "True", "later")}
            << ClockSteps{{10 * Second, {"noon", "weekly"}},
                          {-5 * Minute, {"noon", "weekly"}, Move::Set}, // to 11:55
                          {5 * Minute, {"noon", "weekly"}},
                          {Minute, {"noon", "weekly", "later"}},
                          {-10 * Minute, {"noon", "weekly", "later"}, Move::Set}, // to 11:51, then over noon
                          {12 * Minute, {"noon", "weekly", "later"}}};
        // Monday 17 May 2027, 10:00, then back to Sunday 9 May and on again to 17 May, 10:00:20.
        const std::vector monday{reminder("10:00 AM", "2", "False", "Monday")};
        // Forward by 8 days and 15 s the clock reads 17 May 10:00:20; the Monday already fired
        // there stays silent.
        QTest::addRow("clock set back a week and set right")
            << QByteArray("UTC0") << "2027-05-17T09:59:50" << monday
            << ClockSteps{{10 * Second, {"Monday"}},
                          {-8 * Day, {"Monday"}, Move::Set},
                          {5 * Second, {"Monday"}},
                          {8 * Day + 15 * Second, {"Monday"}, Move::Set},
                          {Second, {"Monday"}}};
        // The return is a sleep instead of a set, so Monday 10 May 10:00, slept over, fires late
        // once.
        QTest::addRow("clock set back a week, then a sleep over both Mondays")
            << QByteArray("UTC0") << "2027-05-17T09:59:50" << monday
            << ClockSteps{{10 * Second, {"Monday"}},
                          {-8 * Day, {"Monday"}, Move::Set},
                          {5 * Second, {"Monday"}},
                          {8 * Day + 15 * Second, {"Monday", "Monday"}}, // for 10 May, late
                          {Second, {"Monday", "Monday"}}};

        // Monday 14 December 2026, 10:01, then back to the Mondays one and two weeks before, a few
        // seconds before the minute, and right again.
        QTest::addRow("clock set back whole weeks")
            << QByteArray("UTC0") << "2026-12-14T10:00:55"
            << std::vector{reminder("10:01 AM", "2", "False", "Monday")}
            << ClockSteps{{65 * Second, {"Monday"}, Move::Runs},
                          {-7 * Day - 65 * Second, {"Monday"}, Move::Set},
                          {65 * Second, {"Monday", "Monday"}, Move::Runs},
                          {-7 * Day - 65 * Second, {"Monday", "Monday"}, Move::Set},
                          {65 * Second, {"Monday", "Monday", "Monday"}, Move::Runs},
                          {14 * Day - Minute, {"Monday", "Monday", "Monday"}, Move::Set},
                          {Minute, {"Monday", "Monday", "Monday"}, Move::Runs}};

        // Read at 10 ms before 3:06, "rent" fires once, and neither the next 20 ms nor the next
        // minute repeat it.
        QTest::addRow("a reading in the last moment of a reminder's minute")
            << QByteArray("UTC0") << "2026-03-15T15:05:59.990"
            << std::vector{reminder("3:05 PM", "3/15/26", "True", "rent")}
            << ClockSteps{{20, {"rent"}}, {Minute, {"rent"}}};
        // A new second inside the fired minute does not fire it again.
        QTest::addRow("a reading, then a new second in a reminder's minute")
            << QByteArray("UTC0") << "2026-03-15T15:05:30.500"
            << std::vector{reminder("3:05 PM", "3/15/26", "True", "rent")}
            << ClockSteps{{Second, {"rent"}}, {Second, {"rent"}}};
        // The file order is now, next, rent; after the two-minute sleep they are shown in the
        // order of their minutes.
        QTest::addRow("a sleep right after a reading")
            << QByteArray("UTC0") << "2026-03-15T15:05:59.990"
            << std::vector{reminder("3:07 PM", "3/15/26", "True", "now"), reminder("3:06 PM", "3/15/26", "True", "next"),
                           reminder("3:05 PM", "3/15/26", "True", "rent")}
            << ClockSteps{{2 * Minute, {"rent", "next", "now"}}};
        // 2:30 was skipped before the first reading at 3:00, so it is never fired.
        QTest::addRow("daylight saving time begins while Quorvel is not running")
            << QByteArray(Berlin) << "2027-03-28T03:00:00"
            << std::vector{reminder("2:30 AM", "3/28/27", "True", "missed")}
            << ClockSteps{{0, {}}, {Minute, {}}};
    }

    void clockJumps()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, readAt);
        QFETCH(std::vector<ReminderRecord>, records);
        QFETCH(ClockSteps, steps);
        // The zone stays set for the whole row and is restored when it ends.
        const ZoneScope scope(zone.constData());
        // The ISO text has no offset, so it is taken as local time in the zone just set.
        Clock::set(QDateTime::fromString(readAt, Qt::ISODate));
        load(records);
        for (const ClockStep &step : steps) {
            switch (step.move) {
            case Move::Passes:
                Clock::advance(step.msecs);
                break;
            case Move::Runs:
                // The watch looks after each second, as if Quorvel ran throughout.
                for (qint64 ran = 0; ran < step.msecs; ran += Second) {
                    Clock::advance(Second);
                    window->ReminderCheck();
                }
                break;
            case Move::Set: {
                // The target is worked out before step.passed elapses, so passed does not add to
                // where the wall clock lands.
                const QDateTime to = Clock::now().addMSecs(step.msecs);
                Clock::advance(step.passed);
                Clock::set(to);
                break;
            }
            }
            // One more look after every move, then the cumulative list is compared.
            window->ReminderCheck();
            QCOMPARE(alerts->shown, step.shown);
        }
    }

    void remindersDueTogetherOpenOneAlertEachInFileOrder()
    {
        // Held speech speaks only the first phrase until finish is called.
        speech->holding = true;
        load({reminder("3:05 PM", "3/15/26", "True", "First"), reminder("3:06 PM", "3/15/26", "True", "Later"),
              reminder("3:05 PM", "1", "False", "Second"), reminder("3:05 PM", "3/15/26", "True", "")});
        // 15 March 2026 is a Sunday, so "Second" matches. "Later" waits for 3:06, and the empty
        // message still opens an alert.
        Clock::set(at(2026, 3, 15, 15, 5)); // a Sunday
        window->ReminderCheck();

        QCOMPARE(alerts->shown, (QStringList{"First", "Second", ""}));
        QCOMPARE(speech->spoken, QStringList{Phrase}); // the others wait their turn
        // Each finish lets the next queued phrase be spoken, one per alert.
        speech->finish();
        speech->finish();
        QCOMPARE(speech->spoken, (QStringList{Phrase, Phrase, Phrase}));

        // Closing one alert leaves the others and the reminders as they were.
        const auto rTime = window->rTime;
        const auto rDate = window->rDate;
        const auto rMessage = window->rMessage;
        QList<MsgWindow *> open = openWindows<MsgWindow>();
        QCOMPARE(open.size(), 3);
        // Clicking Ok on the first alert closes that one alert only.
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

        // Reading the file again rearms the minute, and both reminders fire again.
        load({rent, call}); // as after a save in the editor, within the same minute
        QTRY_COMPARE(alerts->shown, (QStringList{"Pay rent", "Call home", "Pay rent", "Call home"}));

        load({call}); // "Pay rent" deleted
        QTRY_COMPARE(alerts->shown.size(), 5);
        // An extra look within the minute fires nothing more.
        window->ReminderCheck();
        QCOMPARE(alerts->shown.size(), 5);
        QCOMPARE(alerts->shown.last(), QStringLiteral("Call home"));
    }

    // Local time is worked out once a second, not at every tick: a new time zone still shows
    // within a second or so, whatever the minute.
    void followsANewTimeZone()
    {
        const ZoneScope scope("UTC0");
        // The real clock is used here, since the zone change must act on real local time.
        Clock::release();
        // Waiting while the seconds are above 50 keeps the reading and the change of zone within
        // one minute.
        while (QDateTime::currentDateTimeUtc().time().second() > 50) // the test stays within one minute
            QTest::qWait(100);
        // The reminder names the current minute as it reads 5 h 30 min east of UTC, written in the
        // C locale's forms.
        const QDateTime there = QDateTime::currentDateTimeUtc().toOffsetFromUtc(5 * 3600 + 30 * 60);
        load({{QLocale::c().toString(there, u"h:mm AP").toLatin1(), QLocale::c().toString(there, u"M/d/yy").toLatin1(),
               "True", "Elsewhere"}});
        window->ReminderCheck();
        // Under UTC the minute differs, so nothing fires yet.
        QCOMPARE(alerts->shown, QStringList());

        qputenv("TZ", "XST-5:30"); // 5 h 30 min east of UTC
        // Up to three seconds are allowed for the watch to work out local time in the new zone.
        QTRY_COMPARE_WITH_TIMEOUT(alerts->shown, QStringList{"Elsewhere"}, 3000);
    }

    // The message about an unreadable file is modal: the watch goes on meanwhile, over the
    // reminders as they now stand (none), not over those of the reading before.
    void watchGoesOnWhileAReadingFailureIsShown()
    {
        load({reminder("3:05 PM", "3/15/26", "True", "Pay rent"), reminder("3:05 PM", "1", "False", "Call home")});
        const QString file = ReminderFile::path();
        QVERIFY(QFile::remove(file));
        // With a folder standing at the file's path, the reading fails and shows a message.
        QVERIFY(QDir().mkdir(file)); // a folder cannot be read as the reminders file
        // The guard removes the folder even when a check fails early.
        const auto removeFolder = qScopeGuard([&] { QDir(file).removeRecursively(); });
        Clock::set(at(2026, 3, 15, 15, 5));

        messages.whileOpen = [this] { window->ReminderCheck(); }; // a tick of Timer1 under the message
        window->getNotes();
        messages.whileOpen = {};
        // Exactly one message was shown, and the look under it fired nothing.
        QCOMPARE(messages.shown.size(), 1);
        messages.clear();
        QCOMPARE(alerts->shown, QStringList());
        // Only the leading entry remains, so the reminders read before are gone.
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

        // A missing file and a 0-byte file both leave only the leading entries.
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
        // The fixed seed gives the same 20 files on every run.
        QRandomGenerator random(20260315);
        for (int round = 0; round < 20; ++round) {
            QByteArray bytes(int(random.bounded(1, 2000)), '\0');
            // Only size / 4 whole words are filled, so up to three trailing bytes stay zero.
            random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
            preferences.write(QStringLiteral("QRVN"), bytes);
            window->getNotes();
            // However the bytes split into records, the four vectors must keep one length, and a
            // look over them must go through.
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
        // The whole frame must lie within the first screen's available area.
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
