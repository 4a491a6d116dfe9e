#include "platform/Date.h"

#include "platform/Clock.h"

#include <QtGlobal>

#include <limits>

namespace {
qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

qint64 floorMod(qint64 a, qint64 b)
{
    const qint64 rest = a % b;
    return rest < 0 ? rest + b : rest;
}

// Beyond either end the year stays at that end.
qint64 addYears(qint64 year, qint64 years)
{
    qint64 sum;
    if (qAddOverflow(year, years, &sum))
        return years > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

// Each year is counted as its counterpart among 2000 to 2399, which QDate knows.
constexpr int FirstCounterpart = 2000;

int counterpartOf(qint64 year)
{
    return FirstCounterpart + int(floorMod(year, Date::CycleYears));
}
}

Date::Date()
    : Date(Clock::now())
{
}

Date::Date(const QDateTime &moment)
    : m_year(moment.date().year() < 0 ? moment.date().year() + 1 : moment.date().year())
    , m_month(moment.date().month())
    , m_day(moment.date().day())
    , m_time(moment.time())
{
}

bool Date::isLeapYear(qint64 year)
{
    return QDate::isLeapYear(counterpartOf(year));
}

Date::Reading Date::read() const
{
    // Month 0 is December of the year before, month 13 January of the year after.
    const qint64 monthRest = floorMod(m_month, 12);
    const int month = monthRest == 0 ? 12 : int(monthRest);
    const qint64 yearsFromMonths = floorDiv(m_month, 12) - (monthRest == 0 ? 1 : 0);
    // Whole cycles of days carry as cycles of years; the rest counts on from the 1st
    // (day 0 is the last of the month before).
    const qint64 yearsFromDays = floorDiv(m_day, CycleDays) * CycleYears;
    const qint64 daysAfterFirst = floorMod(m_day, CycleDays) - 1;

    const qint64 year = addYears(m_year, yearsFromMonths + yearsFromDays);
    const int counterpartYear = counterpartOf(year);
    const QDate counterpart = QDate(counterpartYear, month, 1).addDays(daysAfterFirst);
    return {addYears(year, counterpart.year() - counterpartYear), counterpart};
}

qint64 Date::DayOfWeek() const
{
    return read().counterpart.dayOfWeek() % 7 + 1;
}

qint64 Date::DayOfYear() const
{
    return read().counterpart.dayOfYear();
}

qint64 Date::WeekOfYear() const
{
    const QDate d = read().counterpart;
    const qint64 firstWeekday = QDate(d.year(), 1, 1).dayOfWeek() % 7; // 0 = Sunday
    return (d.dayOfYear() - 1 + firstWeekday) / 7 + 1;
}
