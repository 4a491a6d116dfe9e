#pragma once

#include <QDateTime>

// The one source of "now" for the whole application. Tests pin it to a chosen moment.
class Clock
{
public:
    static QDateTime now();
    static void set(const QDateTime &moment);
    static void advance(qint64 msecs);
    static void release();
};
