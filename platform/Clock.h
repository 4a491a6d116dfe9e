#pragma once

#include <QDateTime>

// The one source of "now" for the whole application. Tests pin it to a chosen moment.
class Clock
{
public:
    // The local date and time.
    static QDateTime now();

    // The moment as milliseconds since 1970 UTC. Reading it makes no system call and leaves out
    // the time-zone lookup that local time costs, so it suits a loop that runs every millisecond.
    static qint64 msecsSinceEpoch();
    // The local date and time at a moment read from msecsSinceEpoch(); the pinned moment as set.
    static QDateTime localTime(qint64 msecsSinceEpoch);

    static void set(const QDateTime &moment);
    static void advance(qint64 msecs);
    static void release();
};
