#pragma once

#include "calendar/Cell.h"
#include "platform/Canvas.h"
#include "platform/Date.h"
#include "platform/Picture.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class Graphics;

// The month-grid control: one month as square day cells, today's number highlighted,
// paging between months, and a report of the clicked day. It knows nothing of its host,
// which configures it in its Open event and hears of clicks through ClickDate.
class CustomCalendarClass : public Canvas
{
    Q_OBJECT
public:
    explicit CustomCalendarClass(QWidget *parent = nullptr);

    // Events, raised only when the host has attached a handler.
    std::function<void(CustomCalendarClass &)> Open;
    std::function<void(CustomCalendarClass &, const QString &MonthName, qint64 Day, qint64 Year, qint64 Month,
                       bool IsWeekend, const QString &DayName, qint64 WeekOfYear, qint64 DayOfYear)>
        ClickDate;
    std::function<void(CustomCalendarClass &, Graphics &)> Draw;
    std::function<QString(CustomCalendarClass &, qint64 Month, qint64 Day, qint64 Year)> Message;

    // Public settings.
    bool Ghosting = false;
    bool RandomColor = false;
    bool DisplayHeadings = false;
    qint64 MyMonthNumber = 0;
    qint64 MyYear = 0;
    QString MyMonthString;
    bool TopTrim = false;
    qint64 GhostingAmount = 0;
    QString HeaderFont;
    bool HeaderBold = false;
    bool AutoDayOfYear = false;
    bool MsgBold = false;
    bool MsgItalic = false;
    bool MsgUnderline = false;
    qint64 MsgSize = 0;
    QString MsgFont;
    bool AutoWeekOfYear = false;
    bool TransparentControl = false;
    bool DrawBorder = false;
    bool DisplayDates = false;

    virtual void SetCellSize(qint64 size);
    virtual void ViewCalendar(qint64 month, qint64 year);
    virtual void Forward();
    virtual void Backward();
    virtual void Default();
    virtual void SetCellRGB(qint64 red, qint64 green, qint64 blue);
    virtual void SetHeadingsRGB(qint64 red, qint64 green, qint64 blue);
    virtual bool FontCheck(const QString &name);
    virtual void SetMsgRGB(qint64 red, qint64 green, qint64 blue);
    virtual PictureRef SnapShot();
    virtual PictureRef DayView(qint64 day, qint64 width, qint64 height);
    virtual bool SaveShot();
    virtual void SetHighlightRGB(qint64 red, qint64 green, qint64 blue);

protected:
    void Event_Open() override;
    bool Event_MouseDown(qint64 x, qint64 y) override;
    void Event_Paint(QPainter &painter) override;

    qint64 HighlightRed = 0;
    qint64 HighlightGreen = 0;
    qint64 HighlightBlue = 0;

private:
    friend class CalendarProbe; // the tests' view of the private state

    // The date operations on the scratch date.
    QString WhatMonth(qint64 month) const;
    QString DisplayMonthName(qint64 month) const;
    qint64 DaysInTheMonth(qint64 month, qint64 year) const;
    QString IsWeekDay(qint64 month, qint64 day, qint64 year);
    bool IsAWeekEnd(qint64 month, qint64 day, qint64 year);
    qint64 GetDayOfWeek(qint64 month, qint64 day, qint64 year);
    qint64 WeekInYear(qint64 month, qint64 day, qint64 year);
    qint64 DayInYear(qint64 month, qint64 day, qint64 year);
    qint64 GetDaylocation(qint64 month, qint64 year);
    qint64 GetStartLocation(qint64 month, qint64 year);

    void Display(qint64 start, qint64 top, qint64 size, qint64 days);
    bool PrepareBuffer();
    void Redraw(Graphics &g, qint64 left, qint64 top, qint64 width, qint64 height);
    void AddPicture(const PictureRef &picture, qint64 x, qint64 y);
    void AddPic(const CellRef &cell);
    void DisplayText(Graphics &g, qint64 day, qint64 x, qint64 y);
    CellRef CellHit(qint64 x, qint64 y);

    void drawHeadings(Graphics &g);
    QColor cellColor();
    const Cell &cellAt(qint64 day) const; // the cell of a day, or the error the index deserves
    Date &today();                        // Calendar, once the control has opened
    void fail(const QString &message);    // shows the message and ends the application

    enum class Field { Day, Month, Year };
    // Sets the scratch date to (month, day, year) in the given field order, reads
    // a quantity and sets the kept date back in the same order.
    qint64 onScratchDate(qint64 month, qint64 day, qint64 year, const std::array<Field, 3> &order,
                         const std::function<qint64(const Date &)> &read);

    PictureRef MyBuffer;
    std::vector<CellRef> MyPics{CellRef()};
    CellRef MyCanvas;
    qint64 ViewYear = 0;
    qint64 ViewMonth = 0;
    std::optional<Date> Calendar;
    qint64 Red = 0;
    qint64 Blue = 0;
    qint64 Green = 0;
    qint64 HeaderRed = 0;
    qint64 HeaderGreen = 0;
    qint64 HeaderBlue = 0;
    qint64 CellSize = 0;
    qint64 MaskHitValue = 0;
    qint64 XLoc = 0;
    bool Vis = false;
    qint64 MsgRed = 0;
    qint64 MsgGreen = 0;
    qint64 MsgBlue = 0;

    std::function<double()> m_random; // numbers in [0, 1) for the random cell colours
};
