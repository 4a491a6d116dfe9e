#pragma once

#include <QDate>
#include <QString>

class QDateTime;

// The current moment in the forms of the stored reminders, "3:05 PM" and "3/15/26", whatever
// the system's locale: its short formats ("15:05" in most of the world) would never equal a
// stored reminder.
class ReminderMoment
{
public:
    explicit ReminderMoment(const QDateTime &moment);

    const QString &time() const { return m_time; }
    const QString &date() const { return m_date; }

    const QDate day;
    const int minute; // of the day, 0 to 1439, as the wall clock shows it
    const qint64 wallMsecs; // the wall clock's reading, counted as if it never changed its zone
    const double weekday; // 1 Sunday ... 7 Saturday

private:
    QString m_time;
    QString m_date;
};
