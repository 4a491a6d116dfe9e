/*
 * Holds a reference to one CustomCalendarClass and forwards every call to it, so tests can read
 * the control's inner settings, swap its colour source and run its date helpers directly. Nothing
 * is cached: each read reflects the control at that moment, and the probe must not outlive the
 * control it was built on.
 */
#pragma once

#include "calendar/CustomCalendarClass.h"

#include <QColor>

#include <functional>
#include <utility>
#include <vector>

// What the tests read of the control that its host never sees: the private settings, the
// cells of the last paint, the date operations, and where the random colours come from.
class CalendarProbe
{
public:
    explicit CalendarProbe(CustomCalendarClass &calendar)
        : c(calendar)
    {
    }

    qint64 ViewMonth() const { return c.ViewMonth; }
    qint64 ViewYear() const { return c.ViewYear; }
    qint64 CellSize() const { return c.CellSize; }
    qint64 XLoc() const { return c.XLoc; }
    qint64 MaskHitValue() const { return c.MaskHitValue; }
    // The three stored channels are cast to int and combined into one QColor, so a test can
    // compare the whole highlight in a single check.
    QColor highlight() const { return QColor(int(c.HighlightRed), int(c.HighlightGreen), int(c.HighlightBlue)); }
    const std::vector<CellRef> &MyPics() const { return c.MyPics; }
    const CellRef &MyCanvas() const { return c.MyCanvas; }

    // Replaces the function the control draws its random values from, which lets a test make the
    // random colours repeatable.
    void setRandomSource(std::function<double()> source) { c.m_random = std::move(source); }

    QString WhatMonth(qint64 month) const { return c.WhatMonth(month); }
    QString DisplayMonthName(qint64 month) const { return c.DisplayMonthName(month); }
    qint64 DaysInTheMonth(qint64 month, qint64 year) const { return c.DaysInTheMonth(month, year); }
    QString IsWeekDay(qint64 month, qint64 day, qint64 year) { return c.IsWeekDay(month, day, year); }
    bool IsAWeekEnd(qint64 month, qint64 day, qint64 year) { return c.IsAWeekEnd(month, day, year); }
    qint64 GetDayOfWeek(qint64 month, qint64 day, qint64 year) { return c.GetDayOfWeek(month, day, year); }
    qint64 WeekInYear(qint64 month, qint64 day, qint64 year) { return c.WeekInYear(month, day, year); }
    qint64 DayInYear(qint64 month, qint64 day, qint64 year) { return c.DayInYear(month, day, year); }
    qint64 GetDaylocation(qint64 month, qint64 year) { return c.GetDaylocation(month, year); }
    qint64 GetStartLocation(qint64 month, qint64 year) { return c.GetStartLocation(month, year); }

private:
    CustomCalendarClass &c;
};
