#pragma once

#include <QHash>
#include <QString>

#include <vector>

// The main window's reminders by their time text ("3:05 PM"): the watch looks only at those of
// the current minute, however many reminders there are.
class ReminderIndex
{
public:
    // From the reminders' time texts; element 0 holds no reminder.
    void rebuild(const std::vector<QString> &times);

    // The indexes of the reminders at that time, in file order.
    const std::vector<std::size_t> &at(const QString &time) const;

private:
    QHash<QString, std::vector<std::size_t>> m_byTime;
};
