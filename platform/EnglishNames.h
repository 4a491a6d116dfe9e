#pragma once

#include <QString>

#include <array>

// The English month and weekday names that the calendar shows and the reminders use,
// whatever the system's language.
namespace EnglishNames {

inline const std::array<QString, 12> Months = {
    QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
    QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"),
    QStringLiteral("July"), QStringLiteral("August"), QStringLiteral("September"),
    QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December"),
};

// Weekday number 1 is Sunday, 7 Saturday.
inline const std::array<QString, 7> Weekdays = {
    QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("Tuesday"),
    QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
    QStringLiteral("Saturday"),
};

// The name of month 1 to 12, or of weekday 1 to 7; the empty text for any other number.
inline QString month(qint64 number)
{
    return number >= 1 && number <= 12 ? Months[number - 1] : QString();
}

inline QString weekday(qint64 number)
{
    return number >= 1 && number <= 7 ? Weekdays[number - 1] : QString();
}

}
