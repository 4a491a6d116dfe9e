#pragma once

#include <QDate>
#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class ReminderMoment;

// A reminder to fire, and the day on which it falls due.
struct DueReminder
{
    std::size_t index;
    QDate day;
};

// The reminders whose minute the wall clock passed without showing it: daylight saving time
// beginning, a resume from sleep, a clock set forward. Worked out only when that happens, at a
// cost bounded by the reminders and the days passed, never by the minutes.
class MissedReminders
{
public:
    // Whether reminder i may fire on that day.
    using Armed = std::function<bool(std::size_t, const QDate &)>;

    // Whether the wall clock went from one to the other past minutes that it never showed, while
    // `passedMsecs` passed, and those minutes are to be caught up. Time that passed, asleep or
    // not, is; so is a move of the clock beyond it of up to three hours (daylight saving time, a
    // new time zone, a clock a few minutes slow). A larger move sets the clock right.
    static bool skipped(const ReminderMoment &seen, const ReminderMoment &now, qint64 passedMsecs);

    // Over the main window's reminder arrays; element 0 holds no reminder.
    MissedReminders(const std::vector<QString> &times, const std::vector<QString> &dates,
                    const std::vector<bool> &useDates);

    // Those due in the minutes after `seen` and before `now`, each once, in the order of their
    // minutes and in file order within a minute.
    std::vector<DueReminder> between(const ReminderMoment &seen, const ReminderMoment &now,
                                     const Armed &armed) const;

private:
    std::vector<int> m_minute; // of the day, -1 for a time text that names none
    QHash<QString, std::vector<std::size_t>> m_dated; // by date text
    std::array<std::vector<std::size_t>, 8> m_weekly; // by weekday, 1 Sunday ... 7 Saturday
};
