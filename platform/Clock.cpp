#include "platform/Clock.h"

namespace {
QDateTime &pinned()
{
    static QDateTime moment;
    return moment;
}
}

QDateTime Clock::now()
{
    return pinned().isValid() ? pinned() : QDateTime::currentDateTime();
}

void Clock::set(const QDateTime &moment)
{
    pinned() = moment;
}

void Clock::advance(qint64 msecs)
{
    pinned() = now().addMSecs(msecs);
}

void Clock::release()
{
    pinned() = QDateTime();
}
