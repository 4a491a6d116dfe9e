#include "app/MissedReminders.h"

#include "app/ReminderMoment.h"
#include "platform/Date.h"
#include "reminders/ReminderTexts.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int LastMinute = 24 * 60 - 1;
constexpr qint64 MinuteMsecs = 60 * 1000;
// cron's rule: a larger change of the clock, in whole minutes, is a correction.
constexpr qint64 LargestClockChangeMinutes = 3 * 60;

int weekday(const QDate &day)
{
    return int(Date(QDateTime(day, QTime(12, 0))).DayOfWeek());
}
}

bool MissedReminders::skipped(const ReminderMoment &seen, const ReminderMoment &now, qint64 passedMsecs)
{
    // To the nearest minute: the wall and boot clocks, read a moment apart, must not decide
    // whether a move of exactly three hours is caught up.
    const qint64 beyondPassed = now.wallMsecs - seen.wallMsecs - passedMsecs;
    if ((beyondPassed + MinuteMsecs / 2) / MinuteMsecs > LargestClockChangeMinutes)
        return false;
    return now.wallMsecs / MinuteMsecs > seen.wallMsecs / MinuteMsecs + 1;
}

MissedReminders::MissedReminders(const std::vector<QString> &times, const std::vector<QString> &dates,
                                 const std::vector<bool> &useDates)
    : m_minute(times.size(), -1)
{
    for (std::size_t i = 1; i < times.size(); ++i) {
        m_minute[i] = ReminderTexts::minuteOfDay(times[i]);
        if (m_minute[i] < 0)
            continue;
        if (useDates[i]) {
            m_dated[dates[i]].push_back(i);
            continue;
        }
        // The weekly test compares the weekday number with the text read as a number.
        const double day = dates[i].toDouble();
        if (day >= 1 && day <= 7 && day == std::floor(day))
            m_weekly[std::size_t(day)].push_back(i);
    }
}

std::vector<DueReminder> MissedReminders::between(const ReminderMoment &seen, const ReminderMoment &now,
                                                  const Armed &armed) const
{
    std::vector<DueReminder> missed;
    std::vector<bool> taken(m_minute.size());
    std::vector<std::pair<int, std::size_t>> onDay;
    // Date texts name a year by its last two digits, and the calendar repeats itself every 400
    // years: a longer span names no date that its first 400 years do not.
    const qint64 days = std::min(seen.day.daysTo(now.day), Date::CycleDays);
    for (qint64 n = 0; n <= days; ++n) {
        // A week holds every weekday once more after the first, partly passed, day.
        const bool weekly = n <= 7;
        if (!weekly && m_dated.isEmpty())
            break;
        const QDate day = seen.day.addDays(n);
        const int from = n == 0 ? seen.minute + 1 : 0;
        const int to = day == now.day ? now.minute - 1 : LastMinute;
        const auto consider = [&](const std::vector<std::size_t> &candidates) {
            for (const std::size_t i : candidates) {
                if (!taken[i] && m_minute[i] >= from && m_minute[i] <= to && armed(i, day)) {
                    taken[i] = true;
                    onDay.emplace_back(m_minute[i], i);
                }
            }
        };
        onDay.clear();
        if (!m_dated.isEmpty()) {
            if (const auto dated = m_dated.constFind(ReminderTexts::date(day)); dated != m_dated.cend())
                consider(*dated);
        }
        if (weekly)
            consider(m_weekly[std::size_t(weekday(day))]);
        std::sort(onDay.begin(), onDay.end());
        for (const auto &[minute, i] : onDay)
            missed.push_back({i, day});
    }
    return missed;
}
