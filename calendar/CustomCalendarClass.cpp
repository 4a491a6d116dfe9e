#include "calendar/CustomCalendarClass.h"

#include "platform/MessageBox.h"

#include <QFontDatabase>

#include <array>

namespace {
const std::array<QString, 12> MonthNames = {
    QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
    QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"),
    QStringLiteral("July"), QStringLiteral("August"), QStringLiteral("September"),
    QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December"),
};
const std::array<QString, 7> DayNames = {
    QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("Tuesday"),
    QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
    QStringLiteral("Saturday"),
};
}

CustomCalendarClass::CustomCalendarClass(QWidget *parent)
    : Canvas(parent)
{
}

void CustomCalendarClass::Event_Open()
{
    Calendar = Date();

    Ghosting = true;
    RandomColor = true;
    DisplayHeadings = true;
    CellSize = 32;
    GhostingAmount = 100;
    HeaderFont = QStringLiteral("System");
    HeaderBold = false;
    MsgRed = 0;
    MsgGreen = 0;
    MsgBlue = 0;
    MsgSize = 12;
    MsgFont = QStringLiteral("Arial");
    MsgBold = false;
    MsgItalic = false;
    MsgUnderline = false;
    AutoDayOfYear = false;
    AutoWeekOfYear = false;
    HighlightRed = 0;
    HighlightGreen = 0;
    HighlightBlue = 255;
    TransparentControl = false;
    DrawBorder = true;
    DisplayDates = true;

    Vis = isVisibleTo(parentWidget());
    if (Open)
        Open(*this);

    if (!FontCheck(HeaderFont))
        HeaderFont = QStringLiteral("Times New Roman");
    if (!FontCheck(MsgFont))
        MsgFont = QStringLiteral("Times New Roman");

    XLoc = CellSize / 2;
    if (ViewMonth == 0 || ViewYear == 0) {
        ViewMonth = Calendar->Month();
        ViewYear = Calendar->Year();
        ViewCalendar(ViewMonth, ViewYear);
    }
    MyMonthNumber = ViewMonth;
    MyYear = ViewYear;
    MyMonthString = WhatMonth(ViewMonth);
    setVisible(Vis);
}

bool CustomCalendarClass::FontCheck(const QString &name)
{
    const QStringList families = QFontDatabase::families();
    for (const QString &family : families) {
        if (family == name)
            return true;
    }
    return false;
}

QString CustomCalendarClass::DisplayMonthName(qint64 month) const
{
    return month >= 1 && month <= 12 ? MonthNames[month - 1] : QString();
}

QString CustomCalendarClass::WhatMonth(qint64 month) const
{
    return DisplayMonthName(month);
}

qint64 CustomCalendarClass::DaysInTheMonth(qint64 month, qint64 year) const
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        return QDate::isLeapYear(int(year)) ? 29 : 28;
    default:
        MessageBox::show(QStringLiteral("Error! There is no such month as ") + QString::number(month));
        return 0;
    }
}

qint64 CustomCalendarClass::onScratchDate(qint64 month, qint64 day, qint64 year, const std::array<Field, 3> &order,
                                          const std::function<qint64(const Date &)> &read)
{
    Date &scratch = Calendar.value();
    const qint64 keptDay = scratch.Day();
    const qint64 keptMonth = scratch.Month();
    const qint64 keptYear = scratch.Year();
    const auto setAll = [&](qint64 m, qint64 d, qint64 y) {
        for (const Field field : order) {
            switch (field) {
            case Field::Day: scratch.setDay(d); break;
            case Field::Month: scratch.setMonth(m); break;
            case Field::Year: scratch.setYear(y); break;
            }
        }
    };
    setAll(month, day, year);
    const qint64 result = read(scratch);
    setAll(keptMonth, keptDay, keptYear);
    return result;
}

QString CustomCalendarClass::IsWeekDay(qint64 month, qint64 day, qint64 year)
{
    const qint64 weekday = GetDayOfWeek(month, day, year);
    return weekday >= 1 && weekday <= 7 ? DayNames[weekday - 1] : QString();
}

bool CustomCalendarClass::IsAWeekEnd(qint64 month, qint64 day, qint64 year)
{
    return onScratchDate(month, day, year, {Field::Month, Field::Year, Field::Day}, [](const Date &date) {
        return qint64(date.DayOfWeek() == 1 || date.DayOfWeek() == 7);
    });
}

qint64 CustomCalendarClass::GetDayOfWeek(qint64 month, qint64 day, qint64 year)
{
    return onScratchDate(month, day, year, {Field::Day, Field::Month, Field::Year},
                         [](const Date &date) { return date.DayOfWeek(); });
}

qint64 CustomCalendarClass::WeekInYear(qint64 month, qint64 day, qint64 year)
{
    return onScratchDate(month, day, year, {Field::Day, Field::Month, Field::Year},
                         [](const Date &date) { return date.WeekOfYear(); });
}

qint64 CustomCalendarClass::DayInYear(qint64 month, qint64 day, qint64 year)
{
    return onScratchDate(month, day, year, {Field::Day, Field::Month, Field::Year},
                         [](const Date &date) { return date.DayOfYear(); });
}

qint64 CustomCalendarClass::GetDaylocation(qint64 month, qint64 year)
{
    const QString name = IsWeekDay(month, 1, year);
    static const std::array<std::pair<QString, qint64>, 7> columns = {{
        {QStringLiteral("Monday"), 2}, {QStringLiteral("Tuesday"), 3}, {QStringLiteral("Wednesday"), 4},
        {QStringLiteral("Thursday"), 5}, {QStringLiteral("Friday"), 6}, {QStringLiteral("Saturday"), 7},
        {QStringLiteral("Sunday"), 1},
    }};
    for (const auto &[day, column] : columns) {
        if (name == day)
            return column;
    }
    return 0;
}

qint64 CustomCalendarClass::GetStartLocation(qint64 month, qint64 year)
{
    return GetDaylocation(month, year) * CellSize - XLoc;
}

void CustomCalendarClass::SetCellSize(qint64 size)
{
    CellSize = size;
}

void CustomCalendarClass::ViewCalendar(qint64 month, qint64 year)
{
    Vis = isVisibleTo(parentWidget());
    MaskHitValue = 255;
    if (month >= 13) {
        month = 1;
        year = year + 1;
    } else if (month < 1) {
        month = 12;
        year = year - 1;
    }
    ViewMonth = month;
    ViewYear = year;
    XLoc = CellSize / 2;
    MyMonthNumber = month;
    MyMonthString = WhatMonth(ViewMonth);
    MyYear = ViewYear;
    update();
}

void CustomCalendarClass::Forward()
{
    ViewMonth = ViewMonth + 1;
    if (ViewMonth == 13) {
        ViewMonth = 1;
        ViewYear = ViewYear + 1;
    }
    ViewCalendar(ViewMonth, ViewYear);
}

void CustomCalendarClass::Backward()
{
    ViewMonth = ViewMonth - 1;
    if (ViewMonth == 0) {
        ViewMonth = 12;
        ViewYear = ViewYear - 1;
    }
    ViewCalendar(ViewMonth, ViewYear);
}

void CustomCalendarClass::Default()
{
    ViewCalendar(Calendar->Month(), Calendar->Year());
}

void CustomCalendarClass::SetCellRGB(qint64 red, qint64 green, qint64 blue)
{
    Red = red;
    Green = green;
    Blue = blue;
}

void CustomCalendarClass::SetHeadingsRGB(qint64 red, qint64 green, qint64 blue)
{
    HeaderRed = red;
    HeaderGreen = green;
    HeaderBlue = blue;
}

void CustomCalendarClass::SetMsgRGB(qint64 red, qint64 green, qint64 blue)
{
    MsgRed = red;
    MsgGreen = green;
    MsgBlue = blue;
}

void CustomCalendarClass::SetHighlightRGB(qint64 red, qint64 green, qint64 blue)
{
    HighlightRed = red;
    HighlightGreen = green;
    HighlightBlue = blue;
}

QColor CustomCalendarClass::highlightColor() const
{
    return QColor(int(HighlightRed), int(HighlightGreen), int(HighlightBlue));
}
