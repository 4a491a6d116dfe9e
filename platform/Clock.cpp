#include "platform/Clock.h"

namespace {
struct Pin
{
    QDateTime moment; // invalid while the clock runs free
    qint64 msecsSinceEpoch = 0;
};

Pin &pin()
{
    static Pin pinned;
    return pinned;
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
    if (pin().moment.isValid() && msecsSinceEpoch == pin().msecsSinceEpoch)
        return pin().moment;
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::LocalTime);
}

void Clock::set(const QDateTime &moment)
{
    pin() = {moment, moment.toMSecsSinceEpoch()};
}

void Clock::advance(qint64 msecs)
{
    set(now().addMSecs(msecs));
}

void Clock::release()
{
    pin() = Pin();
}
