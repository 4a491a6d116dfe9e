#pragma once

#include <QDateTime>

// A calendar date with a time of day whose year, month and day are set one at a time.
// The fields are kept as set; reading carries a field out of range into the next larger
// one, as C's mktime does: 31 April reads as 1 May, month 13 as January of the next year.
// So a date set field by field to an existing day reads as exactly that day, whatever
// lay in between.
// Years follow the Gregorian rules back through year 0 (the year before 1, a leap year)
// into the negative ones, and out to either end of a 64-bit year.
class Date
{
public:
    Date(); // the current local date and time
    explicit Date(const QDateTime &moment);

    qint64 Year() const { return read().year; }
    qint64 Month() const { return read().counterpart.month(); }
    qint64 Day() const { return read().counterpart.day(); }
    qint64 Hour() const { return m_time.hour(); }
    qint64 Minute() const { return m_time.minute(); }

    void setYear(qint64 year) { m_year = year; }
    void setMonth(qint64 month) { m_month = month; }
    void setDay(qint64 day) { m_day = day; }

    qint64 DayOfWeek() const; // 1 = Sunday ... 7 = Saturday
    qint64 DayOfYear() const;
    qint64 WeekOfYear() const; // weeks start on Sunday; the week holding 1 January is week 1

    QTime time() const { return m_time; }

    static bool isLeapYear(qint64 year);

    // Gregorian years repeat every 400 years, which are a whole number of weeks.
    static constexpr qint64 CycleYears = 400;
    static constexpr qint64 CycleDays = 146097;

private:
    // The day the fields stand for: its year, and the day with the same month, day,
    // weekday and day of the year among the years 2000 to 2799.
    struct Reading
    {
        qint64 year;
        QDate counterpart;
    };
    Reading read() const;

    qint64 m_year;
    qint64 m_month;
    qint64 m_day;
    QTime m_time;
};
