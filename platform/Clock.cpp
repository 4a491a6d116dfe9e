/*
 * Keeps one shared Pin that every Clock method reads first. While its moment is invalid they pass
 * through to the system clocks. Once set() or advance() stores a moment, they return the stored
 * values until release() puts back an empty Pin.
 */
#include "platform/Clock.h"

#include <ctime>
#include <optional>

namespace {
struct Pin
{
    QDateTime moment; // invalid while the clock runs free
    qint64 msecsSinceEpoch = 0;
    qint64 bootMsecs = 0;
};

Pin &pin()
{
    static Pin pinned;
    return pinned;
}

std::optional<qint64> readClock(clockid_t clock)
{
    timespec now{};
    if (clock_gettime(clock, &now) != 0)
        return std::nullopt;
    // Whole seconds become milliseconds and nanoseconds are truncated: 2 s and 999,999,999 ns give
    // 2999.
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}
}

QDateTime Clock::now()
{
    return localTime(msecsSinceEpoch());
}

qint64 Clock::msecsSinceEpoch()
{
    return pin().moment.isValid() ? pin().msecsSinceEpoch : QDateTime::currentMSecsSinceEpoch();
}

QDateTime Clock::localTime(qint64 msecsSinceEpoch)
{
    // A matching instant returns the QDateTime exactly as given to set(), not a fresh local-time
    // conversion of it.
    if (pin().moment.isValid() && msecsSinceEpoch == pin().msecsSinceEpoch)
        return pin().moment;
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::LocalTime);
}

qint64 Clock::bootMsecs()
{
    if (pin().moment.isValid())
        return pin().bootMsecs;
#ifdef CLOCK_BOOTTIME
    if (const std::optional<qint64> boot = readClock(CLOCK_BOOTTIME))
        return *boot;
#endif
    return readClock(CLOCK_MONOTONIC).value_or(0);
}

void Clock::set(const QDateTime &moment)
{
    pin() = {moment, moment.toMSecsSinceEpoch(), pin().bootMsecs};
}

void Clock::advance(qint64 msecs)
{
    // The boot count moves before set(), which copies pin().bootMsecs. now() still reads the old
    // moment, so a pinned 10:00 advanced by 90000 reads 10:01:30.
    pin().bootMsecs += msecs;
    set(now().addMSecs(msecs));
}

void Clock::release()
{
    pin() = Pin();
}
