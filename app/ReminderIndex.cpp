/*
 * Groups reminder indexes by their exact time text, starting at 1. at returns a static empty
 * vector for an unknown time rather than inserting an entry.
 */
#include "app/ReminderIndex.h"

void ReminderIndex::rebuild(const std::vector<QString> &times)
{
    m_byTime.clear();
    for (std::size_t i = 1; i < times.size(); ++i)
        m_byTime[times[i]].push_back(i);
}

const std::vector<std::size_t> &ReminderIndex::at(const QString &time) const
{
    static const std::vector<std::size_t> none;
    const auto found = m_byTime.constFind(time);
    return found == m_byTime.cend() ? none : *found;
}
