#include "platform/Date.h"

#include "platform/Clock.h"

#include <QtGlobal>

namespace {
qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Far beyond any calendar use, and inside what QDate can count.
constexpr qint64 MaxYear = 1000000;
}

Date::Date()
    : Date(Clock::now())
{
}

Date::Date(const QDateTime &moment)
    : m_year(moment.date().year())
    , m_month(moment.date().month())
    , m_day(moment.date().day())
    , m_time(moment.time())
{
}

QDate Date::date() const
{
    const qint64 months = m_month - 1;
    qint64 year = qBound(-MaxYear, m_year + floorDiv(months, 12), MaxYear);
    const int month = int(months - floorDiv(months, 12) * 12) + 1;
    if (year == 0) // QDate counts no year 0
        year = 1;
    const qint64 day = qBound(-MaxYear * 366, m_day, MaxYear * 366);
    return QDate::fromJulianDay(QDate(int(year), month, 1).toJulianDay() + day - 1);
}

qint64 Date::DayOfWeek() const
{
    return date().dayOfWeek() % 7 + 1;
}

qint64 Date::DayOfYear() const
{
    return date().dayOfYear();
}

qint64 Date::WeekOfYear() const
{
    const QDate d = date();
    const qint64 firstWeekday = QDate(d.year(), 1, 1).dayOfWeek() % 7; // 0 = Sunday
    return (d.dayOfYear() - 1 + firstWeekday) / 7 + 1;
}
