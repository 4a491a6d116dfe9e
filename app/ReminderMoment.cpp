#include "app/ReminderMoment.h"

#include "reminders/ReminderTexts.h"

#include <QDateTime>

ReminderMoment::ReminderMoment(const QDateTime &moment)
    : day(moment.date())
    , weekday(ReminderTexts::weekday(day))
    , m_time(ReminderTexts::time(moment.time()))
    , m_date(ReminderTexts::date(day))
{
}
