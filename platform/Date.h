#pragma once

#include <QDateTime>

// A calendar date with a time of day whose year, month and day are set one at a time.
// The fields are kept as set; reading carries a field out of range into the next larger
// one, as C's mktime does: 31 April reads as 1 May, month 13 as January of the next year.
// So a date set field by field to an existing day reads as exactly that day, whatever
// lay in between.
class Date
{
public:
    Date(); // the current local date and time
    explicit Date(const QDateTime &moment);

    qint64 Year() const { return date().year(); }
    qint64 Month() const { return date().month(); }
    qint64 Day() const { return date().day(); }
    qint64 Hour() const { return m_time.hour(); }
    qint64 Minute() const { return m_time.minute(); }

    void setYear(qint64 year) { m_year = year; }
    void setMonth(qint64 month) { m_month = month; }
    void setDay(qint64 day) { m_day = day; }

    qint64 DayOfWeek() const; // 1 = Sunday ... 7 = Saturday
    qint64 DayOfYear() const;
    qint64 WeekOfYear() const; // weeks start on Sunday; the week holding 1 January is week 1

    QDate date() const;
    QTime time() const { return m_time; }

private:
    qint64 m_year;
    qint64 m_month;
    qint64 m_day;
    QTime m_time;
};
