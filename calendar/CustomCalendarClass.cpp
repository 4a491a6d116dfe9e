/*
 * Draws a month as a grid of day cells and turns clicks on the cells into dates for the host.
 * Event_Open sets the look's defaults, lets the host's Open hook change them and picks today's
 * month; ViewCalendar, Forward, Backward and Default change the month shown and ask for a repaint.
 * Each paint rebuilds the cells in Display, draws them into an off-screen buffer in Redraw and
 * copies that out, with DisplayText writing the day numbers and the host's messages. Date sums
 * borrow the Calendar date and put it back, and MyPics keeps slot 0 empty so a day's number is its
 * index.
 */
#include "calendar/CustomCalendarClass.h"

#include "calendar/MonthGrid.h"

#include "platform/Application.h"
#include "platform/Graphics.h"
#include "platform/EnglishNames.h"
#include "platform/MessageBox.h"
#include "platform/NilObjectError.h"
#include "platform/PictureExportDialog.h"

#include <QFontDatabase>
#include <QRandomGenerator>

#include <array>
#include <limits>
#include <stdexcept>

namespace {
// The year limits for paging: stepping past them would overflow, so the month is held at the limit
// year's end instead.
constexpr qint64 FirstYear = std::numeric_limits<qint64>::min();
constexpr qint64 LastYear = std::numeric_limits<qint64>::max();

// A cell without a picture throws rather than being drawn or measured.
const Picture &imageOf(const Cell &cell)
{
    if (!cell.Image)
        throw NilObjectError(QStringLiteral("picture for day %1").arg(cell.Day));
    return *cell.Image;
}

// A cell's X and Y are its centre; the square drawn and hit-tested is worked out around it from
// the picture's size.
MonthGrid::Square squareOf(const Cell &cell)
{
    const Picture &picture = imageOf(cell);
    return MonthGrid::squareAround({cell.X, cell.Y}, picture.width(), picture.height());
}
}

CustomCalendarClass::CustomCalendarClass(QWidget *parent)
    : Canvas(parent)
    , m_random([] { return QRandomGenerator::global()->generateDouble(); })
{
}

void CustomCalendarClass::Event_Open()
{
    // Calendar is the Date that today() hands out and that the date sums borrow; before this line
    // today() throws.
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

    // Visibility is noted before the host's hook runs and applied again at the end of opening.
    Vis = isVisibleTo(parentWidget());
    // The host's hook may change any default set above; the font checks below judge whatever it
    // chose.
    if (Open)
        Open(*this);

    if (!FontCheck(HeaderFont))
        HeaderFont = QStringLiteral("Times New Roman");
    if (!FontCheck(MsgFont))
        MsgFont = QStringLiteral("Times New Roman");

    XLoc = CellSize / 2;
    // Zero means no month has been chosen yet, so a month the host set in its hook is kept; only
    // otherwise is today's month shown.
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
    return EnglishNames::month(month);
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
        return Date::isLeapYear(year) ? 29 : 28;
    default:
        // An invalid month shows the message and counts no days, so Display builds an empty grid.
        MessageBox::show(QStringLiteral("Error! There is no such month as ") + QString::number(month));
        return 0;
    }
}

// The fields of today's Date are set to the asked date in the caller's order, read, then set back
// to the kept values in that same order. Without the restore, the today highlight and Default
// would follow the last date looked up.
qint64 CustomCalendarClass::onScratchDate(qint64 month, qint64 day, qint64 year, const std::array<Field, 3> &order,
                                          const std::function<qint64(const Date &)> &read)
{
    Date &scratch = today();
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
    return EnglishNames::weekday(weekday);
}

bool CustomCalendarClass::IsAWeekEnd(qint64 month, qint64 day, qint64 year)
{
    // Days 1 and 7 of the week count as weekend; this sum sets month first, then year, then day.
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

// The column of the month's first day, with Sunday as column 1 and Saturday as 7; a name not in
// the table gives 0.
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
    return MonthGrid::startX(GetDaylocation(month, year), CellSize, XLoc);
}

void CustomCalendarClass::SetCellSize(qint64 size)
{
    CellSize = MonthGrid::boundedCellSize(size);
}

void CustomCalendarClass::ViewCalendar(qint64 month, qint64 year)
{
    Vis = isVisibleTo(parentWidget());
    // With 255, every mask pixel's red value passes CellHit's test, so a cell's whole square is
    // clickable.
    MaskHitValue = 255;
    // No year lies beyond the first and the last that the control counts: there the
    // month stays at that year's end.
    if (month >= 13) {
        // Any month of 13 or above becomes January of the next year, so month 14 of 2026 shows
        // January 2027, not February.
        if (year < LastYear) {
            month = 1;
            year = year + 1;
        } else {
            month = 12;
        }
    } else if (month < 1) {
        if (year > FirstYear) {
            month = 12;
            year = year - 1;
        } else {
            month = 1;
        }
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
    // In the last year, December plus one leaves month 13 and the same year, which ViewCalendar
    // turns back into December.
    if (ViewMonth == 13 && ViewYear != LastYear) {
        ViewMonth = 1;
        ViewYear = ViewYear + 1;
    }
    ViewCalendar(ViewMonth, ViewYear);
}

void CustomCalendarClass::Backward()
{
    ViewMonth = ViewMonth - 1;
    if (ViewMonth == 0 && ViewYear != FirstYear) {
        ViewMonth = 12;
        ViewYear = ViewYear - 1;
    }
    ViewCalendar(ViewMonth, ViewYear);
}

void CustomCalendarClass::Default()
{
    ViewCalendar(today().Month(), today().Year());
}

// These colours are used only when RandomColor is off, and cellColor clamps each to 0 to 255.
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

// DisplayText sets this colour back to black after each message it draws, so it holds for one
// message only.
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

Date &CustomCalendarClass::today()
{
    if (!Calendar)
        throw NilObjectError(QStringLiteral("date of today before the calendar opened"));
    return *Calendar;
}

const Cell &CustomCalendarClass::cellAt(qint64 day) const
{
    const CellRef &cell = MyPics.at(std::size_t(day)); // a negative day wraps far out of range
    // A slot that is empty, as slot 0 always is, throws NilObjectError; an index past the last day
    // throws std::out_of_range, which Redraw catches.
    if (!cell)
        throw NilObjectError(QStringLiteral("day cell %1").arg(day));
    return *cell;
}

void CustomCalendarClass::fail(const QString &message)
{
    MessageBox::show(message);
    Application::quit(1); // an ending forced by a failure is not a clean one
}

// Display runs before PrepareBuffer because it resizes the control to the month's layout, and the
// buffer must match the new size. With RandomColor on, each paint gives every cell a new colour.
void CustomCalendarClass::Event_Paint(QPainter &painter)
{
    Graphics g(painter);

    const qint64 start = GetStartLocation(MyMonthNumber, MyYear);
    const qint64 top = MonthGrid::firstRowY(CellSize, TopTrim);
    const qint64 days = DaysInTheMonth(MyMonthNumber, MyYear);
    Display(start, top, CellSize, days);

    if (!PrepareBuffer())
        return;
    {
        Graphics buffer(*MyBuffer);
        Redraw(buffer, 0, 0, width(), height());
    }
    g.drawPicture(*MyBuffer, 0, 0);

    // A transparent control draws the headings and each cell's text again straight onto the
    // painter, over the copied buffer; the headings are drawn once per cell.
    if (TransparentControl) {
        const qint64 last = qint64(MyPics.size()) - 1;
        for (qint64 i = 1; i <= last; ++i) {
            if (DisplayHeadings)
                drawHeadings(g);
            const MonthGrid::Square square = squareOf(cellAt(i));
            DisplayText(g, i, square.x, square.y);
        }
    }

    if (Draw)
        Draw(*this, g);
}

void CustomCalendarClass::Display(qint64 start, qint64 top, qint64 size, qint64 days)
{
    const MonthGrid::Layout layout = MonthGrid::lay(start, top, size, days, CellSize, XLoc);
    // Slot 0 is left empty so that MyPics[d] is day d; the old cells are dropped.
    MyPics.assign(1, CellRef());
    for (qint64 d = 1; d <= days; ++d) {
        auto picture = std::make_shared<Picture>(int(size), int(size), 32);
        const QColor fill = cellColor();
        Graphics cellGraphics(*picture);
        cellGraphics.setForeColor(fill.red(), fill.green(), fill.blue());
        cellGraphics.fillRect(0, 0, size, size);
        // Ghosting fills the cell's mask with a grey of GhostingAmount, 100 by default, on each
        // component.
        if (Ghosting) {
            Graphics mask(picture->mask());
            mask.setForeColor(GhostingAmount, GhostingAmount, GhostingAmount);
            mask.fillRect(0, 0, size, size);
        }
        const MonthGrid::Point centre = layout.centres.at(std::size_t(d - 1));
        AddPicture(picture, centre.x, centre.y);
        Cell &cell = *MyPics.at(std::size_t(d));
        cell.Month = ViewMonth;
        cell.Day = d;
        cell.Year = ViewYear;
    }
    if (layout.width)
        resize(int(*layout.width), height());
    resize(width(), int(layout.height));
}

QColor CustomCalendarClass::cellColor()
{
    if (!RandomColor)
        return QColor::fromRgb(int(qBound(qint64(0), Red, qint64(255))), int(qBound(qint64(0), Green, qint64(255))),
                               int(qBound(qint64(0), Blue, qint64(255))));
    // Light colours only: each component from 100 to 254, drawn red, green, blue.
    const int red = int(m_random() * 155 + 100);
    // As with red, a draw of 0.5 gives 0.5 × 155 + 100 = 177.5, cut to 177; draws stay below 1, so
    // 254 is the most.
    const int green = int(m_random() * 155 + 100);
    const int blue = int(m_random() * 155 + 100);
    return QColor(red, green, blue);
}

bool CustomCalendarClass::PrepareBuffer()
{
    // The buffer is kept between paints and made anew only when it is missing or the control's
    // size has changed.
    if (!MyBuffer || MyBuffer->width() != width() || MyBuffer->height() != height()) {
        MyBuffer = std::make_shared<Picture>(width(), height(), 32);
        if (MyBuffer->isNull()) {
            MyBuffer.reset();
        } else if (TransparentControl) {
            Graphics mask(MyBuffer->mask());
            mask.setForeColor(255, 255, 255);
            mask.fillRect(0, 0, MyBuffer->width(), MyBuffer->height());
        }
    }
    // Without a buffer the cells are cleared, the application is told to quit, and false stops the
    // paint.
    if (!MyBuffer) {
        MyPics.clear();
        fail(QStringLiteral(" Out of memory. Must Quit."));
        return false;
    }
    return true;
}

void CustomCalendarClass::Redraw(Graphics &g, qint64 left, qint64 top, qint64 width, qint64 height)
{
    // index lives outside the try so the failure message names the day that was reached.
    qint64 index = 0;
    try {
        if (Backdrop)
            g.drawPicture(*Backdrop, left, top, width, height, left, top, width, height);
        else
            g.clearRect(left, top, width, height);
        const qint64 last = qint64(MyPics.size()) - 1;
        for (index = 1; index <= last; ++index) {
            const Cell &cell = cellAt(index);
            const MonthGrid::Square square = squareOf(cell);
            // Only cells whose square overlaps the given rectangle are drawn; each drawn cell
            // draws the headings again first.
            if (left < square.x + square.width && square.x < left + width && top < square.y + square.height
                && square.y < top + height) {
                if (DisplayHeadings)
                    drawHeadings(g);
                g.drawPicture(*cell.Image, square.x, square.y);
                DisplayText(g, index, square.x, square.y);
            }
        }
    } catch (const std::out_of_range &) {
        fail(QStringLiteral("Out of bounds in DisplayCanvas:Redraw ") + QString::number(index));
    }
}

void CustomCalendarClass::drawHeadings(Graphics &g)
{
    g.setTextSize(12);
    g.setBold(HeaderBold);
    g.setForeColor(HeaderRed, HeaderGreen, HeaderBlue);
    g.setTextFont(HeaderFont);
    g.drawString(WhatMonth(ViewMonth), 12, 10);
    g.drawString(QString::number(ViewYear), width() - 32, 10);
    static const std::array<QString, 7> letters = {
        QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("W"),
        QStringLiteral("T"), QStringLiteral("F"), QStringLiteral("S"),
    };
    for (qint64 k = 1; k <= 7; ++k) {
        // The letters step by a whole cell while the columns step by one pixel less.
        const qint64 x = k * CellSize - CellSize / 2 - (k <= 3 ? 5 : 9);
        // With CellSize 32, the first S goes at 32 − 16 − 5 = 11 and the W at 128 − 16 − 9 = 103.
        g.drawString(letters[std::size_t(k - 1)], x, 25);
    }
}

void CustomCalendarClass::AddPicture(const PictureRef &picture, qint64 x, qint64 y)
{
    try {
        auto cell = std::make_shared<Cell>();
        cell->Image = picture;
        cell->X = x;
        cell->Y = y;
        AddPic(cell);
    } catch (const std::out_of_range &) {
        fail(QStringLiteral("Out of bounds in DisplayCanvas:AddPicture "));
    }
}

void CustomCalendarClass::AddPic(const CellRef &cell)
{
    try {
        // Searched from the last cell down to slot 1; as AddPicture always passes a new cell,
        // every cell it adds is appended.
        for (qint64 i = qint64(MyPics.size()) - 1; i >= 1; --i) {
            if (MyPics.at(std::size_t(i)) == cell) // the very cell, not an equal one
                return;
        }
        MyPics.push_back(cell);
    } catch (const std::out_of_range &) {
        fail(QStringLiteral("Out of bounds in DisplayCanvas:AddPic"));
    }
}

void CustomCalendarClass::DisplayText(Graphics &g, qint64 day, qint64 x, qint64 y)
{
    if (DrawBorder) {
        const Picture &picture = imageOf(cellAt(day));
        g.setForeColor(0, 0, 0, 245);
        g.drawRect(x, y, picture.width(), picture.height());
    }

    if (IsAWeekEnd(ViewMonth, day, ViewYear))
        g.setForeColor(255, 0, 0, 0);
    else
        g.setForeColor(255, 255, 255, 0);
    g.setTextSize(12);
    g.setTextFont(QStringLiteral("Arial"));

    // One-digit days sit a pixel further right than two-digit ones.
    const qint64 numberX = day <= 9 ? x + 3 : x + 2;
    const Date &now = today();
    // Today's cell shows only its number, larger and in the highlight colour, and returns before
    // any message, day-of-year or week number.
    if (now.Year() == ViewYear && now.Month() == ViewMonth && now.Day() == day) {
        g.setForeColor(HighlightRed, HighlightGreen, HighlightBlue, 0);
        g.setTextSize(18);
        if (DisplayDates)
            g.drawString(QString::number(cellAt(day).Day), numberX, y + 15);
        return;
    }

    if (DisplayDates)
        g.drawString(QString::number(cellAt(day).Day), numberX, y + 11);

    QString message;
    // The host's Message hook gives the text for this day; without the hook an empty string is
    // drawn.
    if (Message)
        message = Message(*this, ViewMonth, day, ViewYear);
    g.setBold(MsgBold);
    g.setItalic(MsgItalic);
    g.setUnderline(MsgUnderline);
    g.setTextSize(MsgSize);
    g.setTextFont(MsgFont);
    g.setForeColor(MsgRed, MsgGreen, MsgBlue, 0);
    // The message colour is good for one message only.
    MsgRed = 0;
    MsgGreen = 0;
    MsgBlue = 0;
    g.drawString(message, x + 2, y + 25);
    g.setBold(false);
    g.setItalic(false);
    g.setUnderline(false);
    g.setTextSize(12);

    // Hiding the dates also hides the day-of-year and week numbers.
    if (!DisplayDates)
        return;

    if (AutoDayOfYear) {
        const Picture &picture = imageOf(cellAt(day));
        g.setTextSize(10);
        g.setForeColor(0, 0, 0, 0);
        g.drawString(QString::number(DayInYear(ViewMonth, day, ViewYear)), x + 2, y + picture.height() - 2);
        g.setTextSize(12);
    }

    if (AutoWeekOfYear) {
        const qint64 weekday = GetDayOfWeek(ViewMonth, day, ViewYear);
        g.setTextSize(10);
        g.setForeColor(0, 0, 0, 0);
        // A week number is shown on the month's first day and on each day whose weekday number is
        // 1, placed from the cell's height: with height 32, week 5 sits at x + 24 and week 12 at x
        // + 19.
        if (day == 1 || weekday == 1) {
            const qint64 week = WeekInYear(ViewMonth, day, ViewYear);
            const qint64 h = imageOf(cellAt(day)).height();
            g.drawString(QString::number(week), week <= 9 ? x + h - 8 : x + h - 13, y + 10);
        }
        g.setTextSize(12);
    }
}

bool CustomCalendarClass::Event_MouseDown(qint64 x, qint64 y)
{
    // MyCanvas keeps the last cell hit; a miss empties it and returns false, so the press is not
    // taken.
    MyCanvas = CellHit(x, y);
    const CellRef hit = MyCanvas; // the host's handler may press again
    if (!hit)
        return false;
    const QString monthName = WhatMonth(hit->Month);
    const QString dayName = IsWeekDay(hit->Month, hit->Day, hit->Year);
    if (ClickDate) {
        const bool isWeekend = IsAWeekEnd(hit->Month, hit->Day, hit->Year);
        const qint64 weekOfYear = WeekInYear(hit->Month, hit->Day, hit->Year);
        const qint64 dayOfYear = DayInYear(hit->Month, hit->Day, hit->Year);
        ClickDate(*this, monthName, hit->Day, hit->Year, hit->Month, isWeekend, dayName, weekOfYear, dayOfYear);
    }
    return true;
}

CellRef CustomCalendarClass::CellHit(qint64 x, qint64 y)
{
    // Cells are tried from the last added to the first, so where squares overlap the later one
    // wins.
    qint64 index = qint64(MyPics.size()) - 1;
    try {
        for (; index >= 1; --index) {
            const CellRef &cell = MyPics.at(std::size_t(index));
            if (!cell || !cell->Image || cell->Image->isNull()) {
                MessageBox::show(QStringLiteral("Nil object in DisplayCanvas:PicHit ") + QString::number(index));
                return nullptr;
            }
            const std::optional<MonthGrid::Point> pixel =
                MonthGrid::pixelUnder({cell->X, cell->Y}, cell->Image->width(), cell->Image->height(), {x, y});
            // pixelUnder gives the point in the picture's own coordinates when it falls inside;
            // the mask's red value there must not exceed MaskHitValue.
            if (pixel) {
                Graphics mask(cell->Image->mask());
                if (mask.pixel(double(pixel->x), double(pixel->y)).red() <= MaskHitValue)
                    return cell;
            }
        }
    } catch (const std::out_of_range &) {
        MessageBox::show(QStringLiteral("Out of bounds in DisplayCanvas:PicHit"));
    }
    return nullptr;
}

PictureRef CustomCalendarClass::SnapShot()
{
    // Returns the paint buffer itself, shared, not a copy; it is empty before the first paint and
    // is redrawn by later paints of the same size.
    return MyBuffer;
}

PictureRef CustomCalendarClass::DayView(qint64 day, qint64 width, qint64 height)
{
    // Sizes below 1 and days outside 1 to the last cell are refused with a message and a null
    // result.
    if (width < 1 || height < 1) {
        MessageBox::show(QStringLiteral("DayViewSize for ") + objectName()
                         + QStringLiteral(" is to small. Smallest size allowed is 1."));
        return nullptr;
    }
    if (day > qint64(MyPics.size()) - 1 || day < 1) {
        MessageBox::show(QString::number(day) + QStringLiteral(" is not a vaild day for ") + MyMonthString
                         + QStringLiteral("."));
        return nullptr;
    }
    auto view = std::make_shared<Picture>(int(width), int(height), 32);
    Picture &cellPicture = *cellAt(day).Image;
    {
        Graphics cellGraphics(cellPicture);
        // The day's text is drawn into the cell's own picture, so it stays there until Display
        // builds new cells, and repeated calls draw over it.
        DisplayText(cellGraphics, day, 0, 0);
    }
    Graphics viewGraphics(*view);
    viewGraphics.drawPicture(cellPicture, 0, 0, width, height, 0, 0, cellPicture.width(), cellPicture.height());
    return view;
}

bool CustomCalendarClass::SaveShot()
{
    // Passes the paint buffer, null if no paint has made one yet.
    return PictureExportDialog::run(MyBuffer.get(), this);
}
