/*
 * Splits one local date-time into its day, minute of day, a zone-free millisecond count based on
 * Julian days, a weekday number and the reminder-format texts.
 */
#include "app/ReminderMoment.h"

#include "platform/Date.h"
#include "reminders/ReminderTexts.h"

#include <QDateTime>

ReminderMoment::ReminderMoment(const QDateTime &moment)
    : day(moment.date())
    , minute(moment.time().hour() * 60 + moment.time().minute())
    , wallMsecs(day.toJulianDay() * 24 * 3600 * 1000 + moment.time().msecsSinceStartOfDay())
    , weekday(double(Date(moment).DayOfWeek()))
    , m_time(ReminderTexts::time(moment.time()))
    , m_date(ReminderTexts::date(day))
{
}
