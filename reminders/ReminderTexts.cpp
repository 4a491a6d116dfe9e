#include "reminders/ReminderTexts.h"

#include <QDate>
#include <QHash>
#include <QTime>

namespace ReminderTexts {

QString time(const QTime &time)
{
    const int hour = time.hour();
    return QStringLiteral("%1:%2 %3")
        .arg((hour + 11) % 12 + 1)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? QLatin1String("AM") : QLatin1String("PM"));
}

int minuteOfDay(const QString &time)
{
    // Read back through the one writer of the form, so a text names a minute exactly when the
    // watch would write it for that minute.
    static const QHash<QString, int> minutes = [] {
        QHash<QString, int> all;
        for (int minute = 0; minute < 24 * 60; ++minute)
            all.insert(ReminderTexts::time(QTime(minute / 60, minute % 60)), minute);
        return all;
    }();
    return minutes.value(time, -1);
}

QString date(int month, int day, int year)
{
    return QStringLiteral("%1/%2/%3").arg(month).arg(day).arg((year % 100 + 100) % 100, 2, 10, QLatin1Char('0'));
}

QString date(const QDate &date)
{
    return ReminderTexts::date(date.month(), date.day(), date.year());
}

}
