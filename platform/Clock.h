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

    // The time that has passed since the machine started, the time it slept included, whatever
    // is done to the wall clock. Where the system does not count sleep, the time awake.
    static qint64 bootMsecs();

    // Sets the wall clock alone, as a user or a time service sets it.
    static void set(const QDateTime &moment);
    // Lets time pass: the wall clock and the boot clock move together, as over a sleep.
    static void advance(qint64 msecs);
    static void release();
};
