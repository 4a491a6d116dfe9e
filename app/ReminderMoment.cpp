#include "app/ReminderMoment.h"

#include "platform/Date.h"
#include "reminders/ReminderTexts.h"

#include <QDateTime>

ReminderMoment::ReminderMoment(const QDateTime &moment)
    : day(moment.date())
    , weekday(double(Date(moment).DayOfWeek()))
    , m_time(ReminderTexts::time(moment.time()))
    , m_date(ReminderTexts::date(day))
{
}
