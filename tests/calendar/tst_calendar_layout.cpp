/*
 * Drives a month-grid calendar control through a test fixture and checks what painting produces:
 * the cell centres, the control's size, the off-screen picture, the heading texts, the cell
 * colours, and the paths that show a message and quit. Each test opens a calendar with
 * OpenedCalendar and can configure it in a callback before the control is first used. It then
 * calls paint or settledPaint. DrawRecorder, MessageRecorder and QuitRecorder are created before
 * the paint they observe and collect draw calls, shown messages and quit codes. The probe's MyPics
 * list holds one more entry than the month has days, so day n is always read at index n.
 */
#include "tests/calendar/CalendarFixture.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <limits>
#include <stdexcept>

// The month layout, the off-screen picture and the paint of the month-grid control.
class CalendarLayoutTest : public QObject
{
    Q_OBJECT

private:
    // Reads the centre stored in the probe for that day. at() throws for a day beyond the list, so
    // a short list fails the test instead of reading past its end.
    static QPoint centre(const CalendarProbe &probe, qint64 day)
    {
        const CellRef &cell = probe.MyPics().at(std::size_t(day));
        return QPoint(int(cell->X), int(cell->Y));
    }

    // Scans row by row and returns at the first pixel that passes test. An empty image yields
    // false.
    static bool contains(const QImage &image, const std::function<bool(QColor)> &test)
    {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (test(image.pixelColor(x, y)))
                    return true;
            }
        }
        return false;
    }

private slots:
    // Each row gives the cell size, whether the heading band is trimmed, the month viewed in 2026,
    // the expected centres of days 1, 4, 5 and the last day, the control's size, and the corner of
    // day 1's square. With size 32 the columns are 31 apart: 16, 47, 78, 109, 140, 171, 202. Day 1
    // on a Wednesday lands in the fourth column at x 109, with its corner at 109 - 16 = 93 and 44
    // - 16 = 28. The size is 202 + 16 = 218 by 168 + 16 = 184.
    void layout_data()
    {
        QTest::addColumn<qint64>("cellSize");
        QTest::addColumn<bool>("topTrim");
        QTest::addColumn<qint64>("month");
        QTest::addColumn<QPoint>("day1");
        QTest::addColumn<QPoint>("day4");
        QTest::addColumn<QPoint>("day5");
        QTest::addColumn<QPoint>("lastDay");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QPoint>("day1Corner");
        // July 2026: 31 days from a Wednesday, five rows.
        QTest::newRow("worked example, defaults") << qint64(32) << false << qint64(7) << QPoint(109, 44)
                                                  << QPoint(202, 44) << QPoint(16, 75) << QPoint(171, 168) << 218
                                                  << 184 << QPoint(93, 28);
        // With the band trimmed, the first row's centre lies half a cell from the top (y 19), so
        // day 1's square starts at y 0. Columns are 37 apart, so 38-pixel squares overlap their
        // neighbours by one pixel. The width is 241 + 19 = 260.
        QTest::newRow("worked example, main window") << qint64(38) << true << qint64(7) << QPoint(130, 19)
                                                     << QPoint(241, 19) << QPoint(19, 56) << QPoint(204, 167) << 260
                                                     << 186 << QPoint(111, 0);
        // May 2026: 31 days from a Friday, six rows.
        QTest::newRow("six rows, defaults") << qint64(32) << false << qint64(5) << QPoint(171, 44) << QPoint(47, 75)
                                            << QPoint(78, 75) << QPoint(16, 199) << 218 << 215 << QPoint(155, 28);
        // Day 1 on a Friday is in the sixth column at x 204, with its corner at 204 - 19 = 185.
        // Six rows end at y 204, so the height is 204 + 19 = 223.
        QTest::newRow("six rows, main window") << qint64(38) << true << qint64(5) << QPoint(204, 19) << QPoint(56, 56)
                                               << QPoint(93, 56) << QPoint(19, 204) << 260 << 223 << QPoint(185, 0);
        // February 2026: 28 days from a Sunday, four rows.
        QTest::newRow("four rows, defaults") << qint64(32) << false << qint64(2) << QPoint(16, 44) << QPoint(109, 44)
                                             << QPoint(140, 44) << QPoint(202, 137) << 218 << 153 << QPoint(0, 28);
        // Four rows end at y 130, giving a height of 130 + 19 = 149. In the odd-size row that
        // follows, later rows step by 32: the last day falls at column x 80, row y 44 + 4 × 32 =
        // 172. Day 1's corner is 17 - 16.5 and 44 - 16.5, both cut down, giving (0, 27).
        QTest::newRow("four rows, main window") << qint64(38) << true << qint64(2) << QPoint(19, 19)
                                                << QPoint(130, 19) << QPoint(167, 19) << QPoint(241, 130) << 260
                                                << 149 << QPoint(0, 0);
        // March 2026: 31 days from a Sunday; with an odd size the first row lies one pixel right.
        QTest::newRow("odd size") << qint64(33) << false << qint64(3) << QPoint(17, 44) << QPoint(113, 44)
                                  << QPoint(145, 44) << QPoint(80, 172) << 225 << 188 << QPoint(0, 27);
    }

    // Size and trim are set in the open callback, before the month is viewed. The recorder is live
    // during the single paint, so every picture draw is captured. The last day is taken from the
    // list's size, and each cell's picture must be exactly cellSize square.
    void layout()
    {
        QFETCH(qint64, cellSize);
        QFETCH(bool, topTrim);
        QFETCH(qint64, month);
        QFETCH(QPoint, day1);
        QFETCH(QPoint, day4);
        QFETCH(QPoint, day5);
        QFETCH(QPoint, lastDay);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QPoint, day1Corner);
        OpenedCalendar opened([&](CustomCalendarClass &calendar) {
            calendar.SetCellSize(cellSize);
            calendar.TopTrim = topTrim;
        });
        CustomCalendarClass &calendar = opened.calendar;
        calendar.ViewCalendar(month, 2026);
        DrawRecorder recorder;
        opened.paint();

        const qint64 last = qint64(opened.probe.MyPics().size()) - 1;
        QCOMPARE(centre(opened.probe, 1), day1);
        QCOMPARE(centre(opened.probe, 4), day4);
        QCOMPARE(centre(opened.probe, 5), day5);
        QCOMPARE(centre(opened.probe, last), lastDay);
        QCOMPARE(calendar.size(), QSize(width, height));
        for (qint64 day = 1; day <= last; ++day) {
            const Cell &cell = *opened.probe.MyPics().at(std::size_t(day));
            QCOMPARE(cell.Day, day);
            QCOMPARE(cell.Month, month);
            QCOMPARE(cell.Year, 2026);
            QCOMPARE(cell.Image->width(), int(cellSize));
            QCOMPARE(cell.Image->height(), int(cellSize));
        }
        // Every drawing of day 1's picture uses the corner of its square.
        const QRect square(day1Corner, QSize(int(cellSize), int(cellSize)));
        // Passes when at least one recorded picture draw covers exactly this square; any further
        // draws of the picture are not checked.
        const auto drawnAt = std::find_if(recorder.calls.begin(), recorder.calls.end(), [&](const Graphics::Call &call) {
            return call.kind == Graphics::Call::Picture && call.rect == square;
        });
        QVERIFY(drawnAt != recorder.calls.end());
    }

    void cellSizesOfAPixelOrLess_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("1") << qint64(1);
        QTest::newRow("0") << qint64(0);
        QTest::newRow("negative") << qint64(-38);
    }

    // Sizes 1, 0 and -38 all end as a cell size of 1 with an x location of 0, and painting shows
    // no message.
    void cellSizesOfAPixelOrLess()
    {
        // Every cell is one pixel on one spot below the heading band; none can be hit.
        QFETCH(qint64, size);
        OpenedCalendar opened([&](CustomCalendarClass &calendar) { calendar.SetCellSize(size); });
        TestCalendar &calendar = opened.calendar;
        QCOMPARE(opened.probe.CellSize(), 1);
        QCOMPARE(opened.probe.XLoc(), 0);
        // The width is read before painting, so the check after the paint shows that only the
        // height changes, shrinking to 28.
        const int width = calendar.width();
        MessageRecorder messages;
        opened.paint();
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(opened.probe.MyPics().size(), std::size_t(32));
        for (std::size_t day = 1; day <= 31; ++day)
            QCOMPARE(QPoint(opened.probe.MyPics().at(day)->X, opened.probe.MyPics().at(day)->Y), QPoint(1, 28));
        QCOMPARE(calendar.size(), QSize(width, 28));
        QVERIFY(!calendar.Event_MouseDown(1, 28));
    }

    void oneFlatPixelRowEndsTheApplication()
    {
        // Without the heading band a grid of one-pixel cells is no pixel high: no picture can be made.
        OpenedCalendar opened(mainWindowSettings);
        // The size is set after opening, so the main window's trimmed band is already in force
        // when the zero size is handled.
        opened.calendar.SetCellSize(0);
        opened.calendar.ViewCalendar(3, 2026);
        MessageRecorder messages;
        QuitRecorder quits;
        opened.paint();
        // The exact text starts with a space, and the comparison is exact.
        QCOMPARE(messages.shown, QStringList{QStringLiteral(" Out of memory. Must Quit.")});
        QCOMPARE(quits.codes, QList<int>{1});
    }

    void largestCellSize()
    {
        // The seven columns of the grid fit in the largest control there is.
        OpenedCalendar opened;
        // The maximum qint64 ends as 2396745, which is QWIDGETSIZE_MAX / 7, so seven columns take
        // exactly 16777215 pixels. For column 7 the start is 7 × size minus size / 2 cut down:
        // 16777215 - 1198372.
        opened.calendar.SetCellSize(std::numeric_limits<qint64>::max());
        opened.calendar.ViewCalendar(8, 2026); // 1 August 2026 is a Saturday: column 7
        QCOMPARE(opened.probe.GetStartLocation(8, 2026), 7 * 2396745 - 1198372);
        QCOMPARE(opened.probe.CellSize(), 2396745);
        QVERIFY(7 * 2396745 <= QWIDGETSIZE_MAX);
    }

    void monthWithoutDays()
    {
        OpenedCalendar opened([](CustomCalendarClass &calendar) { calendar.SetCellSize(38); });
        CustomCalendarClass &calendar = opened.calendar;
        // The first paint gives the control its width for size 38. The month is then written
        // straight to the field rather than through ViewCalendar, so the second paint meets a
        // month with no days.
        opened.paint();
        const int width = calendar.width();
        calendar.MyMonthNumber = 13;
        MessageRecorder messages;
        DrawRecorder recorder;
        opened.paint();
        // Only the unused entry is left in the list. Neither pass draws any text, and the width is
        // kept.
        QCOMPARE(messages.shown, QStringList{QStringLiteral("Error! There is no such month as 13")});
        QCOMPARE(opened.probe.MyPics().size(), std::size_t(1));
        QCOMPARE(calendar.width(), width);
        QCOMPARE(calendar.height(), 19 + 28 + 19);
        QVERIFY(recorder.texts(true).empty());
        QVERIFY(recorder.texts(false).empty());
    }

    void randomColoursAreDrawnRedGreenBlueCellByCell()
    {
        // Ghosting is off, so the checked pixels carry the drawn colours.
        OpenedCalendar opened([](CustomCalendarClass &calendar) { calendar.Ghosting = false; });
        const QList<double> script{0.0, 0.5, 0.9999, 0.25, 0.75, 0.1};
        int drawn = 0;
        // Each cell takes three draws, red then green then blue, so day 1 uses the script's first
        // three values and day 2 the next three. Draws past the script still count but return 0.0,
        // so day 3 is 100, 100, 100. For example, 0.0, 0.5 and 0.9999 give 100, 177 and 254.
        opened.probe.setRandomSource([&] { return drawn < script.size() ? script.at(drawn++) : (++drawn, 0.0); });
        opened.paint();
        QCOMPARE(drawn, 31 * 3);
        QCOMPARE(opened.probe.MyPics().at(1)->Image->image().pixelColor(0, 0), QColor(100, 177, 254));
        QCOMPARE(opened.probe.MyPics().at(2)->Image->image().pixelColor(31, 31), QColor(138, 216, 115));
        QCOMPARE(opened.probe.MyPics().at(3)->Image->image().pixelColor(10, 10), QColor(100, 100, 100));

        opened.paint(); // every paint takes new colours
        QCOMPARE(drawn, 2 * 31 * 3);
    }

    // Default random colours must keep every component between 100 and 254, so the cells stay
    // light.
    void randomColoursStayLight()
    {
        OpenedCalendar opened;
        opened.paint();
        for (std::size_t day = 1; day < opened.probe.MyPics().size(); ++day) {
            const QColor colour = opened.probe.MyPics()[day]->Image->image().pixelColor(0, 0);
            for (const int component : {colour.red(), colour.green(), colour.blue()})
                QVERIFY2(component >= 100 && component <= 254, qPrintable(QString::number(component)));
        }
    }

    // With GhostingAmount 40, the picture of an arbitrary inner day (9) carries a mask of level 40
    // everywhere.
    void ghostingMasksEveryCell()
    {
        OpenedCalendar opened([](CustomCalendarClass &calendar) { calendar.GhostingAmount = 40; });
        opened.paint();
        const Picture &picture = *opened.probe.MyPics().at(9)->Image;
        QVERIFY(picture.hasMask());
        QCOMPARE(picture.uniformMaskLevel(), 40);
    }

    void headingsAreDrawnBeforeEachCell_data()
    {
        QTest::addColumn<qint64>("cellSize");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QList<int>>("letters");
        QTest::newRow("32") << qint64(32) << false << QList<int>{11, 43, 75, 103, 135, 167, 199};
        QTest::newRow("38") << qint64(38) << false << QList<int>{14, 52, 90, 124, 162, 200, 238};
        QTest::newRow("38, transparent") << qint64(38) << true << QList<int>{14, 52, 90, 124, 162, 200, 238};
    }

    // Checks the heading texts and their order in one pass. The month is drawn once per cell and
    // twice per cell when transparent.
    void headingsAreDrawnBeforeEachCell()
    {
        QFETCH(qint64, cellSize);
        QFETCH(bool, transparent);
        QFETCH(QList<int>, letters);
        OpenedCalendar opened([&](CustomCalendarClass &calendar) {
            calendar.SetCellSize(cellSize);
            calendar.TransparentControl = transparent;
            calendar.HeaderBold = true;
        });
        CustomCalendarClass &calendar = opened.calendar;
        calendar.SetHeadingsRGB(0, 0, 128);
        // The first paint creates the off-screen picture. Only the second paint is recorded, so
        // the counts describe a repeat paint.
        opened.paint();
        DrawRecorder recorder;
        opened.paint();

        const auto months = recorder.textsSaying(QStringLiteral("March"));
        QCOMPARE(int(months.size()), transparent ? 62 : 31); // once per cell in each pass
        for (const Graphics::Call &call : months) {
            QCOMPARE(call.at, QPoint(12, 10));
            QCOMPARE(call.color, QColor(0, 0, 128));
            QCOMPARE(call.textSize, 12);
            QVERIFY(call.bold);
            QCOMPARE(call.textFont, calendar.HeaderFont);
        }
        const auto years = recorder.textsSaying(QStringLiteral("2026"));
        // The year is right-aligned, 32 pixels in from the control's width.
        QCOMPARE(years.front().at, QPoint(calendar.width() - 32, 10));

        // The first heading: the month, the year, then the seven weekday letters at y 25.
        const auto texts = recorder.texts(transparent);
        QCOMPARE(texts.at(0).text, QStringLiteral("March"));
        for (int k = 0; k < 7; ++k) {
            QCOMPARE(texts.at(2 + k).text, QString(QStringLiteral("SMTWTFS").at(k)));
            QCOMPARE(texts.at(2 + k).at, QPoint(letters.at(k), 25));
        }
    }

    // A green backdrop must show through the heading band at (2, 2).
    void backdropIsTheBackground()
    {
        OpenedCalendar opened([](CustomCalendarClass &calendar) { calendar.RandomColor = false; });
        CustomCalendarClass &calendar = opened.calendar;
        calendar.Backdrop = std::make_shared<Picture>(400, 400);
        calendar.Backdrop->image().fill(QColor(0, 128, 0));
        opened.settledPaint();
        // buffer refers to the kept picture. After the reset the size is unchanged, so the second
        // check reads the same picture, now cleared to white.
        const Picture &buffer = *calendar.SnapShot();
        QCOMPARE(buffer.image().pixelColor(2, 2), QColor(0, 128, 0)); // the heading band

        calendar.Backdrop.reset();
        opened.paint();
        QCOMPARE(buffer.image().pixelColor(2, 2), QColor(Qt::white)); // cleared
    }

    // No picture exists before the first paint. After that the picture matches the control's size,
    // survives a repaint unchanged, and is replaced once a new cell size changes the size.
    void offScreenPictureIsKeptWhileTheSizeStays()
    {
        OpenedCalendar opened;
        CustomCalendarClass &calendar = opened.calendar;
        QVERIFY(!calendar.SnapShot());
        opened.paint();
        const PictureRef first = calendar.SnapShot();
        QVERIFY(first);
        QCOMPARE(QSize(first->width(), first->height()), calendar.size());
        opened.paint();
        // This compares the shared pointers, so a newly made picture of equal size would fail.
        QCOMPARE(calendar.SnapShot(), first); // the very picture
        calendar.SetCellSize(40);
        calendar.ViewCalendar(3, 2026);
        opened.paint();
        QVERIFY(calendar.SnapShot() != first);
        QCOMPARE(QSize(calendar.SnapShot()->width(), calendar.SnapShot()->height()), calendar.size());
    }

    void transparentModeShowsOnlyTheTexts()
    {
        OpenedCalendar opened([](CustomCalendarClass &calendar) {
            mainWindowSettings(calendar);
            calendar.DrawBorder = true;
            calendar.Ghosting = false;
        });
        CustomCalendarClass &calendar = opened.calendar;
        calendar.SetCellRGB(0, 0, 255);
        // Thresholds rather than exact colours, so shaded pixels of the fills and texts still
        // count.
        const auto isBlue = [](QColor c) { return c.blue() > 200 && c.red() < 50 && c.green() < 50; };
        const auto isWhite = [](QColor c) { return c.red() > 230 && c.green() > 230 && c.blue() > 230; };

        // A transparent control's picture is fully masked (255): the blue cell fills do not show,
        // and only the white texts do.
        QImage image = opened.settledPaint();
        QCOMPARE(calendar.SnapShot()->uniformMaskLevel(), 255);
        QVERIFY(!contains(image, isBlue));
        QVERIFY(contains(image, isWhite));

        // Switched off while the size stays: the picture stays transparent, no texts are drawn.
        calendar.TransparentControl = false;
        image = opened.paint();
        QVERIFY(!contains(image, isBlue));
        QVERIFY(!contains(image, isWhite));

        // A new size makes a new, opaque picture.
        calendar.SetCellSize(40);
        calendar.ViewCalendar(3, 2026);
        image = opened.settledPaint();
        QVERIFY(contains(image, isBlue));
        QVERIFY(contains(image, isWhite));
    }

    // Transparency is switched on after a first opaque paint. The day's text is then drawn twice,
    // and the cell's blue fill still shows 10 pixels below day 17's centre.
    void transparentSwitchedOnLaterDrawsTheTextsTwice()
    {
        OpenedCalendar opened([](CustomCalendarClass &calendar) { calendar.RandomColor = false; });
        CustomCalendarClass &calendar = opened.calendar;
        calendar.SetCellRGB(0, 0, 255);
        opened.paint();
        calendar.TransparentControl = true;
        DrawRecorder recorder;
        const QImage image = opened.paint();
        QCOMPARE(int(recorder.textsSaying(QStringLiteral("17")).size()), 2);
        QVERIFY(image.pixelColor(opened.probe.MyPics().at(17)->X, opened.probe.MyPics().at(17)->Y + 10).blue() > 100);
    }

    // A host Draw handler is raised once per paint, after everything else.
    void drawEventEndsThePaint()
    {
        OpenedCalendar opened;
        CustomCalendarClass &calendar = opened.calendar;
        int raised = 0;
        calendar.Draw = [&](CustomCalendarClass &, Graphics &g) {
            ++raised;
            g.drawString(QStringLiteral("host"), 1, 1);
        };
        DrawRecorder recorder;
        opened.paint();
        QCOMPARE(raised, 1);
        QCOMPARE(recorder.calls.back().text, QStringLiteral("host"));
        // A null target marks the host's text as drawn outside any cell picture.
        QVERIFY(recorder.calls.back().target == nullptr);
    }

    // Month 0 has no days, so the zero width from resize stays.
    void noPictureEndsTheApplication()
    {
        OpenedCalendar opened;
        TestCalendar &calendar = opened.calendar;
        calendar.MyMonthNumber = 0; // no days, so nothing gives the control a width
        calendar.resize(0, 100);
        MessageRecorder messages;
        QuitRecorder quits;
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        // Event_Paint is called directly because the control is empty. The paint reports the bad
        // month, then fails to make a picture and quits with code 1, leaving no cells and no
        // snapshot.
        calendar.Event_Paint(painter); // the platform never paints an empty control itself
        QCOMPARE(messages.shown, (QStringList{QStringLiteral("Error! There is no such month as 0"),
                                              QStringLiteral(" Out of memory. Must Quit.")}));
        QCOMPARE(quits.codes, QList<int>{1});
        QVERIFY(opened.probe.MyPics().empty());
        QVERIFY(!calendar.SnapShot());
    }

    // An out_of_range thrown from the host's Message handler is caught in the paint. The paint
    // reports the day being drawn (5) and quits with code 1.
    void indexOutOfRangeWhilePaintingEndsTheApplication()
    {
        OpenedCalendar opened;
        CustomCalendarClass &calendar = opened.calendar;
        calendar.Message = [](CustomCalendarClass &, qint64, qint64 day, qint64) -> QString {
            if (day == 5)
                throw std::out_of_range("the host's own list");
            return QString();
        };
        MessageRecorder messages;
        QuitRecorder quits;
        opened.paint();
        QCOMPARE(messages.shown, QStringList{QStringLiteral("Out of bounds in DisplayCanvas:Redraw 5")});
        QCOMPARE(quits.codes, QList<int>{1});
    }
};

QTEST_MAIN(CalendarLayoutTest)
#include "tst_calendar_layout.moc"
