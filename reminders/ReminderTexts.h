#pragma once

#include <QString>

class QDate;
class QTime;

// The forms in which a reminder's time and day are stored, and in which the reminder watch
// writes the current moment to compare with them: "3:05 PM", "3/15/26". They are the editor's
// forms whatever the system's locale.
namespace ReminderTexts {

// The hour 1 to 12 without a leading zero, ":", the minute in two digits, a blank, AM or PM.
QString time(const QTime &time);
// The minute of the day (0 to 1439) that a time text names, or -1 when the text is not in that form.
int minuteOfDay(const QString &time);

// The month and the day without leading zeros and the last two digits of the year, joined by "/".
QString date(int month, int day, int year);
QString date(const QDate &date);

}
