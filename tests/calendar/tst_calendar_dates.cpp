/*
 * Tests what open() sets, the date helpers the probe exposes, and how ViewCalendar, Forward,
 * Backward and Default move the shown month. Most tests build an OpenedCalendar, opened in March
 * 2026 unless another time is passed, and read results through its CalendarProbe. Rows run out to
 * year 0, negative years and both ends of qint64, so the calendar arithmetic must hold across the
 * whole range without overflow.
 */
#include "tests/calendar/CalendarFixture.h"
#include "tests/support/TestSupport.h"

#include <QFontDatabase>
#include <QTest>

#include <limits>

// The control's settings after opening, its date operations and its paging.
class CalendarDatesTest : public QObject
{
    Q_OBJECT

private slots:
    void openingWithoutHandlerSetsTheDefaults()
    {
        // The parent widget owns the calendar created with new and deletes it at the end of the
        // test.
        QWidget parent;
        auto *calendar = new CustomCalendarClass(&parent);
        // What a host's layout writes before the control opens is overwritten.
        calendar->Ghosting = false;
        calendar->RandomColor = false;
        calendar->DisplayHeadings = false;
        calendar->MsgSize = 0;
        calendar->DrawBorder = false;
        calendar->DisplayDates = false;
        calendar->SetCellSize(50);
        // Pins the time that open() reads as today, then releases it once opening is done.
        Clock::set(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
        calendar->open();
        Clock::release();
        const CalendarProbe probe(*calendar);

        QVERIFY(calendar->Ghosting);
        QVERIFY(calendar->RandomColor);
        QVERIFY(calendar->DisplayHeadings);
        // The 50 set above is replaced by 32, and XLoc, the centre of the first column, is half of
        // it: 16.
        QCOMPARE(probe.CellSize(), 32);
        QCOMPARE(probe.XLoc(), 16);
        QCOMPARE(calendar->GhostingAmount, 100);
        QVERIFY(!calendar->HeaderBold);
        QCOMPARE(calendar->MsgSize, 12);
        QVERIFY(!calendar->MsgBold && !calendar->MsgItalic && !calendar->MsgUnderline);
        QVERIFY(!calendar->AutoDayOfYear && !calendar->AutoWeekOfYear);
        QCOMPARE(probe.highlight(), QColor(0, 0, 255));
        QVERIFY(!calendar->TransparentControl);
        QVERIFY(calendar->DrawBorder);
        QVERIFY(calendar->DisplayDates);
        QVERIFY(!calendar->TopTrim);
        QCOMPARE(probe.MaskHitValue(), 255);
        // Each font falls back to Times New Roman when the preferred family is not installed, so
        // the expected value asks FontCheck the same question.
        QCOMPARE(calendar->HeaderFont,
                 calendar->FontCheck(QStringLiteral("System")) ? QStringLiteral("System") : QStringLiteral("Times New Roman"));
        QCOMPARE(calendar->MsgFont,
                 calendar->FontCheck(QStringLiteral("Arial")) ? QStringLiteral("Arial") : QStringLiteral("Times New Roman"));

        QCOMPARE(probe.ViewMonth(), 3);
        QCOMPARE(probe.ViewYear(), 2026);
        QCOMPARE(calendar->MyMonthNumber, 3);
        QCOMPARE(calendar->MyYear, 2026);
        QCOMPARE(calendar->MyMonthString, QStringLiteral("March"));
        // Before any paint MyPics holds only slot 0, which is empty; after a paint slot d holds
        // day d.
        QCOMPARE(probe.MyPics().size(), std::size_t(1));
        QVERIFY(!probe.MyPics().front());
        // Nothing has been painted yet, so there is no snapshot.
        QVERIFY(!calendar->SnapShot());
    }

    void openHandlerRunsAfterTheDefaults()
    {
        int raised = 0;
        bool ghostingSeen = false;
        OpenedCalendar opened([&](CustomCalendarClass &calendar) {
            ++raised;
            ghostingSeen = calendar.Ghosting;
            calendar.DisplayHeadings = false;
            calendar.SetCellSize(38);
            calendar.SetHighlightRGB(0, 255, 0);
        });
        // The handler runs exactly once, and since Ghosting is already true inside it, open() sets
        // its defaults first and the handler's changes are kept.
        QCOMPARE(raised, 1);
        QVERIFY(ghostingSeen);
        QVERIFY(!opened.calendar.DisplayHeadings);
        QCOMPARE(opened.probe.CellSize(), 38);
        // XLoc follows SetCellSize at once: 38 / 2 = 19.
        QCOMPARE(opened.probe.XLoc(), 19);
        QCOMPARE(opened.probe.highlight(), QColor(0, 255, 0));
        QCOMPARE(opened.calendar.MyMonthString, QStringLiteral("March"));
    }

    void colourSettersBeforeOpening()
    {
        // The cell and heading colours survive the opening; the highlight does not.
        QWidget parent;
        auto *calendar = new CustomCalendarClass(&parent);
        calendar->SetCellRGB(10, 20, 30);
        calendar->SetHeadingsRGB(40, 50, 60);
        calendar->SetHighlightRGB(1, 2, 3);
        // Random colours and ghosting are turned off so the cell colour set above reaches the
        // pixels unchanged.
        calendar->Open = [](CustomCalendarClass &c) { c.RandomColor = false; c.Ghosting = false; };
        Clock::set(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
        calendar->open();
        const CalendarProbe probe(*calendar);
        // open() resets the highlight to blue, overriding the 1, 2, 3 set before.
        QCOMPARE(probe.highlight(), QColor(0, 0, 255));

        QColor headingColour;
        // Records the colour of each text draw of the month heading during the render.
        Graphics::setRecorder([&](const Graphics::Call &call) {
            if (call.kind == Graphics::Call::Text && call.text == QLatin1String("March"))
                headingColour = call.color;
        });
        QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
        // Rendering paints the control; the clock is released only afterwards, so the paint sees
        // the pinned date.
        calendar->render(&image);
        Graphics::setRecorder({});
        Clock::release();
        QCOMPARE(headingColour, QColor(40, 50, 60));
        // Cell 1 is the first of March; a pixel near its corner has the colour set before opening.
        QCOMPARE(probe.MyPics().at(1)->Image->image().pixelColor(5, 5), QColor(10, 20, 30));
    }

    void fontCheck()
    {
        OpenedCalendar opened;
        // An installed family, the first the font database lists, is found, while an invented name
        // is not.
        QVERIFY(opened.calendar.FontCheck(QFontDatabase::families().value(0)));
        QVERIFY(!opened.calendar.FontCheck(QStringLiteral("No Such Font Anywhere")));
    }

    void daysInTheMonth_data()
    {
        QTest::addColumn<qint64>("month");
        QTest::addColumn<qint64>("year");
        QTest::addColumn<qint64>("days");
        QTest::addColumn<QString>("message");
        // The Gregorian rule: a multiple of 4 is a leap year, except multiples of 100 that are not
        // multiples of 400.
        QTest::newRow("leap 2024") << qint64(2) << qint64(2024) << qint64(29) << QString();
        QTest::newRow("common 2023") << qint64(2) << qint64(2023) << qint64(28) << QString();
        QTest::newRow("leap century 2000") << qint64(2) << qint64(2000) << qint64(29) << QString();
        QTest::newRow("century 1900") << qint64(2) << qint64(1900) << qint64(28) << QString();
        QTest::newRow("century 2100") << qint64(2) << qint64(2100) << qint64(28) << QString();
        QTest::newRow("April") << qint64(4) << qint64(2025) << qint64(30) << QString();
        QTest::newRow("November") << qint64(11) << qint64(2025) << qint64(30) << QString();
        QTest::newRow("January") << qint64(1) << qint64(2025) << qint64(31) << QString();
        QTest::newRow("July") << qint64(7) << qint64(2025) << qint64(31) << QString();
        QTest::newRow("August") << qint64(8) << qint64(2025) << qint64(31) << QString();
        QTest::newRow("December") << qint64(12) << qint64(2025) << qint64(31) << QString();
        // Year 0 is a leap year, as every fourth year before it; years far out keep the rule.
        QTest::newRow("leap year 0") << qint64(2) << qint64(0) << qint64(29) << QString();
        QTest::newRow("common year -1") << qint64(2) << qint64(-1) << qint64(28) << QString();
        QTest::newRow("leap year -4") << qint64(2) << qint64(-4) << qint64(29) << QString();
        // -100 is a multiple of 100 but not of 400, so that February is common.
        QTest::newRow("century -100") << qint64(2) << qint64(-100) << qint64(28) << QString();
        // 9223372036854775600 is a multiple of 400, and the largest qint64, being odd, is common;
        // both test the rule at the edge of the type.
        QTest::newRow("far leap year") << qint64(2) << qint64(9223372036854775600) << qint64(29) << QString();
        QTest::newRow("last year") << qint64(2) << std::numeric_limits<qint64>::max() << qint64(28) << QString();
        // An invalid month yields 0 days and shows one error message.
        QTest::newRow("month 13") << qint64(13) << qint64(2025) << qint64(0)
                                  << QStringLiteral("Error! There is no such month as 13");
        QTest::newRow("month 0") << qint64(0) << qint64(2025) << qint64(0)
                                 << QStringLiteral("Error! There is no such month as 0");
    }

    void daysInTheMonth()
    {
        QFETCH(qint64, month);
        QFETCH(qint64, year);
        QFETCH(qint64, days);
        QFETCH(QString, message);
        OpenedCalendar opened;
        MessageRecorder messages;
        QCOMPARE(opened.probe.DaysInTheMonth(month, year), days);
        // Valid rows expect no message at all.
        QCOMPARE(messages.shown, message.isEmpty() ? QStringList() : QStringList{message});
    }

    void monthNames()
    {
        OpenedCalendar opened;
        QCOMPARE(opened.probe.DisplayMonthName(1), QStringLiteral("January"));
        QCOMPARE(opened.probe.WhatMonth(12), QStringLiteral("December"));
        // Names exist only for months 1 to 12; other numbers give no name.
        QCOMPARE(opened.probe.DisplayMonthName(0), QString());
        QCOMPARE(opened.probe.DisplayMonthName(13), QString());
    }

    void dayFacts_data()
    {
        QTest::addColumn<qint64>("month");
        QTest::addColumn<qint64>("day");
        QTest::addColumn<qint64>("year");
        QTest::addColumn<QString>("dayName");
        QTest::addColumn<qint64>("weekday");
        QTest::addColumn<bool>("weekend");
        QTest::addColumn<qint64>("dayOfYear");
        // Weekday numbers run from 1 for Sunday to 7 for Saturday, and only those two count as the
        // weekend.
        QTest::newRow("Sunday 15 March 2026") << qint64(3) << qint64(15) << qint64(2026) << "Sunday" << qint64(1) << true << qint64(74);
        QTest::newRow("Saturday 14 March 2026") << qint64(3) << qint64(14) << qint64(2026) << "Saturday" << qint64(7) << true << qint64(73);
        QTest::newRow("Monday 16 March 2026") << qint64(3) << qint64(16) << qint64(2026) << "Monday" << qint64(2) << false << qint64(75);
        QTest::newRow("Friday 20 March 2026") << qint64(3) << qint64(20) << qint64(2026) << "Friday" << qint64(6) << false << qint64(79);
        // 31 + 29 = 60 in a leap year, and 31 December of one is day 366.
        QTest::newRow("leap day 2024") << qint64(2) << qint64(29) << qint64(2024) << "Thursday" << qint64(5) << false << qint64(60);
        QTest::newRow("last of a leap year") << qint64(12) << qint64(31) << qint64(2024) << "Tuesday" << qint64(3) << false << qint64(366);
        QTest::newRow("1 January 2000") << qint64(1) << qint64(1) << qint64(2000) << "Saturday" << qint64(7) << true << qint64(1);
        // Year 0 counts as a leap year and follows the same weekday cycle as later years.
        QTest::newRow("29 February 0000") << qint64(2) << qint64(29) << qint64(0) << "Tuesday" << qint64(3) << false << qint64(60);
        QTest::newRow("1 January 0000") << qint64(1) << qint64(1) << qint64(0) << "Saturday" << qint64(7) << true << qint64(1);
        QTest::newRow("31 December -1") << qint64(12) << qint64(31) << qint64(-1) << "Friday" << qint64(6) << false << qint64(365);
        // The extremes of qint64 must still give a weekday and a day of year without overflow.
        QTest::newRow("last day of the last year") << qint64(12) << qint64(31) << std::numeric_limits<qint64>::max()
                                                   << "Thursday" << qint64(5) << false << qint64(365);
        QTest::newRow("first day of the first year") << qint64(1) << qint64(1) << std::numeric_limits<qint64>::min()
                                                     << "Sunday" << qint64(1) << true << qint64(1);
    }

    void dayFacts()
    {
        QFETCH(qint64, month);
        QFETCH(qint64, day);
        QFETCH(qint64, year);
        QFETCH(QString, dayName);
        QFETCH(qint64, weekday);
        QFETCH(bool, weekend);
        QFETCH(qint64, dayOfYear);
        // Opened on the 31st: a scratch date that is not set back whole would drift.
        OpenedCalendar opened({}, QDateTime(QDate(2026, 1, 31), QTime(23, 59)));
        CustomCalendarClass &calendar = opened.calendar;
        QCOMPARE(opened.probe.IsWeekDay(month, day, year), dayName);
        QCOMPARE(opened.probe.GetDayOfWeek(month, day, year), weekday);
        QCOMPARE(opened.probe.IsAWeekEnd(month, day, year), weekend);
        QCOMPARE(opened.probe.DayInYear(month, day, year), dayOfYear);
        // Only a lower bound is checked here; exact weeks are tested in weekOfYearGrowsOnSundays.
        QVERIFY(opened.probe.WeekInYear(month, day, year) >= 1);

        // Default returns to the opening month, January 2026, after a page forward, and day 31
        // must still count as 31 afterwards.
        calendar.Forward();
        calendar.Default();
        QCOMPARE(opened.probe.ViewMonth(), 1);
        QCOMPARE(opened.probe.ViewYear(), 2026);
        QCOMPARE(opened.probe.DayInYear(1, 31, 2026), 31);
    }

    void weekOfYearGrowsOnSundays()
    {
        OpenedCalendar opened;
        // Weeks begin on Sunday: the 15th starts a new week, and the 21st, a Saturday, is still in
        // it.
        const qint64 saturday = opened.probe.WeekInYear(3, 14, 2026);
        QCOMPARE(opened.probe.WeekInYear(3, 15, 2026), saturday + 1);
        QCOMPARE(opened.probe.WeekInYear(3, 21, 2026), saturday + 1);
        QCOMPARE(opened.probe.WeekInYear(1, 1, 2026), 1);
    }

    void dayLocation_data()
    {
        QTest::addColumn<qint64>("cellSize");
        QTest::addColumn<qint64>("month");
        QTest::addColumn<qint64>("column");
        QTest::addColumn<qint64>("start");
        // column is the weekday of the first, 1 for Sunday; start is XLoc + (column − 1) × cell
        // size, as for August: 16 + 6 × 32 = 208, or 19 + 6 × 38 = 247.
        QTest::newRow("March 2026, 32") << qint64(32) << qint64(3) << qint64(1) << qint64(16);
        QTest::newRow("August 2026, 32") << qint64(32) << qint64(8) << qint64(7) << qint64(208);
        QTest::newRow("April 2026, 32") << qint64(32) << qint64(4) << qint64(4) << qint64(112);
        QTest::newRow("March 2026, 38") << qint64(38) << qint64(3) << qint64(1) << qint64(19);
        QTest::newRow("August 2026, 38") << qint64(38) << qint64(8) << qint64(7) << qint64(247);
    }

    void dayLocation()
    {
        QFETCH(qint64, cellSize);
        QFETCH(qint64, month);
        QFETCH(qint64, column);
        QFETCH(qint64, start);
        // The cell size is set in the Open handler, after the defaults, so it is not replaced by
        // 32.
        OpenedCalendar opened([cellSize](CustomCalendarClass &calendar) { calendar.SetCellSize(cellSize); });
        QCOMPARE(opened.probe.GetDaylocation(month, 2026), column);
        QCOMPARE(opened.probe.GetStartLocation(month, 2026), start);
    }

    void viewCalendar_data()
    {
        QTest::addColumn<qint64>("month");
        QTest::addColumn<qint64>("year");
        QTest::addColumn<qint64>("shownMonth");
        QTest::addColumn<qint64>("shownYear");
        QTest::addColumn<QString>("name");
        QTest::newRow("July") << qint64(7) << qint64(2026) << qint64(7) << qint64(2026) << "July";
        // An out-of-range month moves the view by one year and no more: 13 and 25 both show
        // January of the next year, and 0 and −3 both show December of the previous year.
        QTest::newRow("13") << qint64(13) << qint64(2025) << qint64(1) << qint64(2026) << "January";
        QTest::newRow("25, one step only") << qint64(25) << qint64(2025) << qint64(1) << qint64(2026) << "January";
        QTest::newRow("0") << qint64(0) << qint64(2025) << qint64(12) << qint64(2024) << "December";
        QTest::newRow("-3, one step only") << qint64(-3) << qint64(2025) << qint64(12) << qint64(2024) << "December";
        constexpr qint64 last = std::numeric_limits<qint64>::max();
        constexpr qint64 first = std::numeric_limits<qint64>::min();
        // Even the qint64 limits, used as months, move the view by just one year.
        QTest::newRow("largest month") << last << qint64(2025) << qint64(1) << qint64(2026) << "January";
        QTest::newRow("smallest month") << first << qint64(2025) << qint64(12) << qint64(2024) << "December";
        // No year lies beyond these: the month stays at the end.
        QTest::newRow("13 in the last year") << qint64(13) << last << qint64(12) << last << "December";
        QTest::newRow("0 in the first year") << qint64(0) << first << qint64(1) << first << "January";
    }

    void viewCalendar()
    {
        QFETCH(qint64, month);
        QFETCH(qint64, year);
        QFETCH(qint64, shownMonth);
        QFETCH(qint64, shownYear);
        QFETCH(QString, name);
        OpenedCalendar opened;
        CustomCalendarClass &calendar = opened.calendar;
        calendar.SetCellSize(33); // the centre of the first column follows at once: 16
        calendar.ViewCalendar(month, year);
        // ViewMonth, ViewYear, MyMonthNumber and MyYear must all agree after ViewCalendar.
        QCOMPARE(opened.probe.ViewMonth(), shownMonth);
        QCOMPARE(opened.probe.ViewYear(), shownYear);
        QCOMPARE(calendar.MyMonthNumber, shownMonth);
        QCOMPARE(calendar.MyYear, shownYear);
        QCOMPARE(calendar.MyMonthString, name);
        QCOMPARE(opened.probe.XLoc(), 16);
        // ViewCalendar keeps the cell centre computed from the size just set and leaves
        // MaskHitValue at 255.
        QCOMPARE(opened.probe.MaskHitValue(), 255);
    }

    void pagingAcrossTheYear()
    {
        OpenedCalendar opened;
        CustomCalendarClass &calendar = opened.calendar;
        // Paging keeps the month name, number and year in step across the year boundary in both
        // directions.
        calendar.ViewCalendar(12, 2025);
        calendar.Forward();
        QCOMPARE(calendar.MyMonthString, QStringLiteral("January"));
        QCOMPARE(calendar.MyYear, 2026);
        QCOMPARE(calendar.MyMonthNumber, 1);
        calendar.Backward();
        QCOMPARE(calendar.MyMonthString, QStringLiteral("December"));
        QCOMPARE(calendar.MyYear, 2025);
        QCOMPARE(calendar.MyMonthNumber, 12);
    }

    void pagingBackFromYearOne()
    {
        // 1 February 0000 is a Tuesday, and that February has 29 days.
        OpenedCalendar opened(mainWindowSettings);
        CustomCalendarClass &calendar = opened.calendar;
        // Backward from January of year 1 reaches December of year 0; year 0 is not skipped.
        calendar.ViewCalendar(1, 1);
        calendar.Backward();
        QCOMPARE(calendar.MyMonthString, QStringLiteral("December"));
        QCOMPARE(calendar.MyYear, 0);
        // Ten more steps back from December lead to February of year 0.
        for (int i = 0; i < 10; ++i)
            calendar.Backward();
        QCOMPARE(calendar.MyMonthString, QStringLiteral("February"));
        opened.paint();
        const std::vector<CellRef> &cells = opened.probe.MyPics();
        // 29 days plus the empty slot 0.
        QCOMPARE(cells.size(), std::size_t(30));
        // With the shared settings the column centres are 19 + 37c; the 1st, a Tuesday, is in
        // column 2, giving x 93, and in row 0, giving y 19.
        QCOMPARE(QPoint(cells.at(1)->X, cells.at(1)->Y), QPoint(93, 19));
        // The 29th lies 28 days after the 1st: offset 2 + 28 = 30 gives row 30 / 7 = 4 and column
        // 30 % 7 = 2, so (93, 167).
        QCOMPARE(QPoint(cells.at(29)->X, cells.at(29)->Y), QPoint(93, 167));
        QCOMPARE(cells.at(29)->Year, 0);

        // Two steps back from February pass January and reach December of year −1.
        calendar.Backward();
        calendar.Backward();
        QCOMPARE(calendar.MyMonthString, QStringLiteral("December"));
        QCOMPARE(calendar.MyYear, -1);
    }

    void pagingStopsAtTheEndsOfTheYears()
    {
        constexpr qint64 last = std::numeric_limits<qint64>::max();
        constexpr qint64 first = std::numeric_limits<qint64>::min();
        OpenedCalendar opened(mainWindowSettings);
        CustomCalendarClass &calendar = opened.calendar;
        calendar.ViewCalendar(12, last);
        // Forward at December of the largest year has nowhere to go and leaves the month as it is.
        calendar.Forward();
        QCOMPARE(calendar.MyMonthNumber, 12);
        QCOMPARE(calendar.MyYear, last);
        opened.paint();
        // 31 days plus slot 0; the 1st of that December is a Tuesday, in column 2.
        QCOMPARE(opened.probe.MyPics().size(), std::size_t(32));
        QCOMPARE(opened.probe.MyPics().at(1)->X, 93); // a Tuesday

        calendar.ViewCalendar(1, first);
        // Backward at January of the smallest year stays put; its 1st is a Sunday, in column 0.
        calendar.Backward();
        QCOMPARE(calendar.MyMonthNumber, 1);
        QCOMPARE(calendar.MyYear, first);
        opened.paint();
        QCOMPARE(opened.probe.MyPics().size(), std::size_t(32));
        QCOMPARE(opened.probe.MyPics().at(1)->X, 19); // a Sunday
    }

    void defaultReturnsToTheOpeningMonth()
    {
        OpenedCalendar opened;
        CustomCalendarClass &calendar = opened.calendar;
        calendar.Forward();
        calendar.Forward();
        calendar.Forward();
        QCOMPARE(calendar.MyMonthString, QStringLiteral("June"));
        Clock::set(QDateTime(QDate(2026, 5, 2), QTime(0, 1))); // the clock has moved on since
        // Default returns to the month seen at opening, not to the month the clock now shows.
        calendar.Default();
        QCOMPARE(calendar.MyMonthNumber, 3);
        QCOMPARE(calendar.MyYear, 2026);
        QCOMPARE(calendar.MyMonthString, QStringLiteral("March"));
    }

    void dateOperationsNeedAnOpenedControl()
    {
        QWidget parent;
        auto *calendar = new CustomCalendarClass(&parent);
        // Before open() the date operations throw a std::exception.
        QVERIFY_THROWS_EXCEPTION(std::exception, calendar->Default());
        QVERIFY_THROWS_EXCEPTION(std::exception, CalendarProbe(*calendar).IsWeekDay(3, 15, 2026));
    }
};

// The moc file is included because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(CalendarDatesTest)
#include "tst_calendar_dates.moc"
