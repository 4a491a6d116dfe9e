#pragma once

#include "reminders/ReminderRecord.h"
#include "reminders/ReminderTexts.h"

#include <QTime>

#include <vector>

// Reminders spread over every minute of the day, half of them weekly, none ever due: the dated
// ones lie on 1 January 2000, the weekly ones on day 0.
inline std::vector<ReminderRecord> remindersNoneDue(int count)
{
    std::vector<ReminderRecord> records;
    records.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const int minuteOfDay = i % 1440;
        const QByteArray time = ReminderTexts::time(QTime(minuteOfDay / 60, minuteOfDay % 60)).toLatin1();
        const bool dated = i % 2 == 0;
        records.push_back({time, dated ? "1/1/00" : "0", dated ? "True" : "False",
                           "Reminder number " + QByteArray::number(i)});
    }
    return records;
}
