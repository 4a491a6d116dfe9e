#pragma once

#include <QByteArray>

// One reminder as the reminders file holds it: four texts of at most 255 bytes.
struct ReminderRecord
{
    QByteArray Time;    // "3:05 PM"
    QByteArray Date;    // "3/15/26" for a dated reminder, "1" (Sunday) to "7" for a weekly one
    QByteArray UseDate; // "True" for a dated reminder, "False" for a weekly one
    QByteArray Message; // UTF-8, as typed

    bool operator==(const ReminderRecord &) const = default;
};
