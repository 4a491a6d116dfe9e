#include "app/ReminderMoment.h"

#include "platform/Date.h"

#include <QDateTime>

#include <algorithm>
#include <cstdio>

namespace {
// In UTF-16, as the reminders are held: comparing is then a plain memory comparison.
template<std::size_t N, typename... Args>
qsizetype write(char16_t (&text)[N], const char *format, Args... args)
{
    char bytes[N];
    const int length = std::clamp(std::snprintf(bytes, N, format, args...), 0, int(N) - 1);
    std::copy(bytes, bytes + length, text);
    return length;
}
}

ReminderMoment::ReminderMoment(const QDateTime &moment)
    : day(moment.date())
    , weekday(double(Date(moment).DayOfWeek()))
{
    const int hour = moment.time().hour();
    m_timeLength = write(m_time, "%d:%02d %s", (hour + 11) % 12 + 1, moment.time().minute(), hour < 12 ? "AM" : "PM");
    m_dateLength = write(m_date, "%d/%d/%02d", day.month(), day.day(), (day.year() % 100 + 100) % 100);
}
