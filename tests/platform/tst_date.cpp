/*
 * Tests a calendar date whose day, month and year are set one at a time and read back with
 * weekday, day of the year and week of the year, together with a clock that tests can fix, move
 * forward and release. Clock::set fixes the time a default-built Date takes, and both tests that
 * set it call Clock::release at their end so later tests see the real time. The rows show the
 * fields kept as set and resolved together against the year set last, with days and months beyond
 * their range carried into the next month or year. Years run through 0 into negative ones, out to
 * the qint64 limits.
 */
#include "platform/Clock.h"
#include "platform/Date.h"

#include <QTest>

#include <limits>

class DateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newDateTakesTheClock()
    {
        Clock::set(QDateTime(QDate(2026, 3, 15), QTime(15, 5, 30)));
        // A Date built with no argument reads the fixed clock, so its fields match the time set
        // above.
        const Date date;
        QCOMPARE(date.Year(), 2026);
        QCOMPARE(date.Month(), 3);
        QCOMPARE(date.Day(), 15);
        QCOMPARE(date.Hour(), 15);
        QCOMPARE(date.Minute(), 5);
        Clock::release();
    }

    void fieldsSetOneAtATime_data()
    {
        QTest::addColumn<QList<qint64>>("initial"); // year, month, day
        QTest::addColumn<QList<qint64>>("dayMonthYear");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("existing day") << QList<qint64>{2026, 12, 13} << QList<qint64>{15, 3, 2026} << QDate(2026, 3, 15);
        QTest::newRow("31st through a short month") << QList<qint64>{2026, 12, 13} << QList<qint64>{31, 1, 2026}
                                                     << QDate(2026, 1, 31);
        // April has 30 days, so the extra day carries into 1 May.
        QTest::newRow("31 April reads as 1 May") << QList<qint64>{2026, 1, 1} << QList<qint64>{31, 4, 2026}
                                                  << QDate(2026, 5, 1);
        // 2026 is not a leap year, so 30 February is two days past 28 February: 2 March.
        QTest::newRow("30 February") << QList<qint64>{2026, 1, 1} << QList<qint64>{30, 2, 2026} << QDate(2026, 3, 2);
        // This row holds only if day and month wait for the year: in 2026, the year while the
        // month is set, 29 February would already be 1 March.
        QTest::newRow("29 February in a leap year") << QList<qint64>{2026, 1, 1} << QList<qint64>{29, 2, 2028}
                                                     << QDate(2028, 2, 29);
        // 2100 is divisible by 100 but not by 400, so it has no 29 February.
        QTest::newRow("29 February 2100") << QList<qint64>{2026, 1, 1} << QList<qint64>{29, 2, 2100}
                                           << QDate(2100, 3, 1);
        // Month 13 of 2025 is January 2026; the year set last decides which year the surplus month
        // carries into.
        QTest::newRow("month 13") << QList<qint64>{2026, 1, 1} << QList<qint64>{5, 13, 2025} << QDate(2026, 1, 5);
        // Day 0 is the day before the 1st: the last day of February 2024, a leap year.
        QTest::newRow("day 0") << QList<qint64>{2026, 1, 1} << QList<qint64>{0, 3, 2024} << QDate(2024, 2, 29);
    }

    void fieldsSetOneAtATime()
    {
        QFETCH(QList<qint64>, initial);
        QFETCH(QList<qint64>, dayMonthYear);
        QFETCH(QDate, expected);
        Date date{QDateTime(QDate(int(initial[0]), int(initial[1]), int(initial[2])), QTime(9, 0))};
        date.setDay(dayMonthYear[0]);
        date.setMonth(dayMonthYear[1]);
        date.setYear(dayMonthYear[2]);
        QCOMPARE(date.Day(), expected.day());
        QCOMPARE(date.Month(), expected.month());
        QCOMPARE(date.Year(), expected.year());
    }

    void weekdayDayAndWeekOfYear_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<qint64>("weekday");
        QTest::addColumn<qint64>("dayOfYear");
        QTest::addColumn<qint64>("weekOfYear");
        // Weekdays count from Sunday as 1 to Saturday as 7; weeks run Sunday to Saturday with week
        // 1 holding 1 January, so Sunday 4 January 2026 opens week 2 and Sunday 15 March, day 74,
        // is in week 12.
        QTest::newRow("Sunday 1 March 2026") << QDate(2026, 3, 1) << 1LL << 60LL << 10LL;
        QTest::newRow("Sunday 15 March 2026") << QDate(2026, 3, 15) << 1LL << 74LL << 12LL;
        QTest::newRow("Thursday 1 January 2026") << QDate(2026, 1, 1) << 5LL << 1LL << 1LL;
        QTest::newRow("Saturday 3 January 2026") << QDate(2026, 1, 3) << 7LL << 3LL << 1LL;
        QTest::newRow("Sunday 4 January 2026") << QDate(2026, 1, 4) << 1LL << 4LL << 2LL;
        QTest::newRow("Monday 16 March 2026") << QDate(2026, 3, 16) << 2LL << 75LL << 12LL;
        // 2024 began on a Monday and has 366 days, so its last day, a Tuesday, lies in week 53.
        QTest::newRow("31 December 2024") << QDate(2024, 12, 31) << 3LL << 366LL << 53LL;
    }

    void weekdayDayAndWeekOfYear()
    {
        QFETCH(QDate, date);
        const Date value(QDateTime(date, QTime(12, 0)));
        QTEST(value.DayOfWeek(), "weekday");
        QTEST(value.DayOfYear(), "dayOfYear");
        QTEST(value.WeekOfYear(), "weekOfYear");
    }

    void yearsBeforeOneAndFarOut_data()
    {
        QTest::addColumn<QList<qint64>>("dayMonthYear"); // as set, one at a time
        QTest::addColumn<QList<qint64>>("read");         // year, month, day, weekday, day of the year
        // Years count on through 0 (the year before 1, a leap year) into the negative ones.
        QTest::newRow("29 February 0000") << QList<qint64>{29, 2, 0} << QList<qint64>{0, 2, 29, 3, 60};
        QTest::newRow("31 December 0000") << QList<qint64>{31, 12, 0} << QList<qint64>{0, 12, 31, 1, 366};
        // Year -1 is not a leap year, so 29 February -1 reads as 1 March, still day 60.
        QTest::newRow("29 February -1") << QList<qint64>{29, 2, -1} << QList<qint64>{-1, 3, 1, 2, 60};
        // Month 13 of year -1 carries into January of year 0.
        QTest::newRow("month 13 of -1") << QList<qint64>{1, 13, -1} << QList<qint64>{0, 1, 1, 7, 1};
        QTest::newRow("29 February -4") << QList<qint64>{29, 2, -4} << QList<qint64>{-4, 2, 29, 5, 60};
        // The weekdays repeat every 400 years, as far as the years are counted.
        QTest::newRow("31 December of the last year") << QList<qint64>{31, 12, std::numeric_limits<qint64>::max()}
                                                      << QList<qint64>{std::numeric_limits<qint64>::max(), 12, 31, 5, 365};
        QTest::newRow("1 January of the first year") << QList<qint64>{1, 1, std::numeric_limits<qint64>::min()}
                                                     << QList<qint64>{std::numeric_limits<qint64>::min(), 1, 1, 1, 1};
        // Month qint64 min in 2026 lies that many minus one months after January 2026; floor
        // division by 12 gives -768614336404564651 years with 3 months left over, landing in April
        // of year -768614336404562625, and min minus one itself does not fit in qint64.
        QTest::newRow("smallest month") << QList<qint64>{1, std::numeric_limits<qint64>::min(), 2026}
                                        << QList<qint64>{-768614336404562625, 4, 1, 7, 91};
    }

    void yearsBeforeOneAndFarOut()
    {
        QFETCH(QList<qint64>, dayMonthYear);
        QFETCH(QList<qint64>, read);
        Date date{QDateTime(QDate(2026, 1, 31), QTime(9, 0))};
        date.setDay(dayMonthYear[0]);
        date.setMonth(dayMonthYear[1]);
        date.setYear(dayMonthYear[2]);
        QCOMPARE(date.Year(), read[0]);
        QCOMPARE(date.Month(), read[1]);
        QCOMPARE(date.Day(), read[2]);
        QCOMPARE(date.DayOfWeek(), read[3]);
        QCOMPARE(date.DayOfYear(), read[4]);
    }

    void clockAdvances()
    {
        Clock::set(QDateTime(QDate(2026, 3, 15), QTime(23, 59, 59)));
        // 1000 is enough to carry 23:59:59 past midnight into 16 March.
        Clock::advance(1000);
        const Date tomorrow;
        QCOMPARE(tomorrow.Year(), 2026);
        QCOMPARE(tomorrow.Month(), 3);
        QCOMPARE(tomorrow.Day(), 16);
        Clock::release();
        // Once released, the clock follows the real time again, within the five seconds allowed.
        QVERIFY(qAbs(Clock::now().secsTo(QDateTime::currentDateTime())) < 5);
    }
};

QTEST_GUILESS_MAIN(DateTest)
#include "tst_date.moc"
