#pragma once

#include <QDate>
#include <QStringView>

class QDateTime;

// The current moment written in the reminder editor's own forms, "3:05 PM" and "3/15/26",
// whatever the system's locale: its short formats ("15:05" in most of the world) would never
// equal a stored reminder. Written into fixed buffers: the watch writes one every second.
class ReminderMoment
{
public:
    explicit ReminderMoment(const QDateTime &moment);

    QStringView time() const { return QStringView(m_time, m_timeLength); }
    QStringView date() const { return QStringView(m_date, m_dateLength); }

    const QDate day;
    const double weekday; // 1 Sunday ... 7 Saturday

private:
    char16_t m_time[16];
    char16_t m_date[32];
    qsizetype m_timeLength;
    qsizetype m_dateLength;
};
