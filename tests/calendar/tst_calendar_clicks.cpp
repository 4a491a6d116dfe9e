/*
 * Checks how presses on the painted March 2026 grid map to day cells, what the ClickDate callback
 * receives, and how DayView and SaveShot build pictures from the painted cells. Each test opens
 * its own OpenedCalendar and paints before pressing, since hits are looked up in the cells of the
 * last paint, and only then installs the listener. MessageRecorder, DrawRecorder and the
 * PictureExportDialog hook catch the messages, draw calls and file choice.
 */
#include "tests/calendar/CalendarFixture.h"
#include "platform/PictureExportDialog.h"
#include "tests/support/TestSupport.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

// Presses on the day cells, the ClickDate report, and the pictures the control hands out.
// The control has the main window's settings and shows March 2026 (1 March is a Sunday).
class CalendarClicksTest : public QObject
{
    Q_OBJECT

private:
    // One ClickDate report, with its fields in the order the callback passes them.
    struct Click
    {
        QString monthName;
        qint64 day, year, month;
        bool isWeekend;
        QString dayName;
        qint64 weekOfYear, dayOfYear;
    };

    // Replaces the control's ClickDate with a lambda that captures the list by reference, so the
    // list must stay alive while presses can happen.
    static void listen(CustomCalendarClass &calendar, QList<Click> &clicks)
    {
        calendar.ClickDate = [&clicks](CustomCalendarClass &, const QString &monthName, qint64 day, qint64 year,
                                       qint64 month, bool isWeekend, const QString &dayName, qint64 weekOfYear,
                                       qint64 dayOfYear) {
            clicks.append({monthName, day, year, month, isWeekend, dayName, weekOfYear, dayOfYear});
        };
    }

private slots:
    void pressReportsTheDay()
    {
        OpenedCalendar opened(mainWindowSettings);
        opened.paint();
        QList<Click> clicks;
        listen(opened.calendar, clicks);
        // (19, 93) is the centre of column 0, row 2; with 1 March on a Sunday, row r starts on day
        // 1 + 7r, so this is the 15th.
        QVERIFY(opened.calendar.Event_MouseDown(19, 93));
        QCOMPARE(clicks.size(), 1);
        const Click &click = clicks.front();
        QCOMPARE(click.monthName, QStringLiteral("March"));
        QCOMPARE(click.day, 15);
        QCOMPARE(click.year, 2026);
        QCOMPARE(click.month, 3);
        QVERIFY(click.isWeekend);
        QCOMPARE(click.dayName, QStringLiteral("Sunday"));
        QCOMPARE(click.weekOfYear, 12); // weeks start on Sunday; 1 January 2026 is in week 1
        // 31 + 28 + 15 = 74.
        QCOMPARE(click.dayOfYear, 74);
        // MyCanvas keeps the cell that the press hit.
        QCOMPARE(opened.probe.MyCanvas()->Day, 15);
    }

    void hitTest_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<qint64>("day"); // 0: no cell
        // Centres at x 19, 56, 93, ... and y 19, 56, 93, ...; a cell reaches less than 19 from its centre.
        QTest::newRow("centre of 1") << QPoint(19, 19) << qint64(1);
        QTest::newRow("far corner of 1") << QPoint(37, 37) << qint64(1);
        // 38 is 19 from the centre of 1, which no longer counts, but 18 from 56, the centre of 2.
        QTest::newRow("exactly half a cell right of 1") << QPoint(38, 19) << qint64(2);
        // An x or y of 0 is exactly 19 from the first centre, so this row and the next two all
        // miss.
        QTest::newRow("top left corner") << QPoint(0, 0) << qint64(0);
        QTest::newRow("column 0") << QPoint(0, 19) << qint64(0);
        QTest::newRow("row 0") << QPoint(19, 0) << qint64(0);
        // 241 = 19 + 6 × 37 is column 6, the Saturday; row 2 starts on 15, so 15 + 6 = 21.
        QTest::newRow("Saturday 21") << QPoint(241, 93) << qint64(21);
        // 167 = 19 + 4 × 37 is row 4, which starts on 29; column 2 gives 31.
        QTest::newRow("Tuesday 31") << QPoint(93, 167) << qint64(31);
        // Column 3 of row 4 would be day 32, which March does not have.
        QTest::newRow("right of the last day") << QPoint(130, 167) << qint64(0);
        // March fills rows 0 to 4 only, and 190 is 23 below the centre of row 4.
        QTest::newRow("below the last row") << QPoint(19, 190) << qint64(0);
    }

    void hitTest()
    {
        QFETCH(QPoint, press);
        QFETCH(qint64, day);
        OpenedCalendar opened(mainWindowSettings);
        opened.paint();
        QList<Click> clicks;
        listen(opened.calendar, clicks);
        // Event_MouseDown returns true just when a cell is hit, and only a hit raises ClickDate.
        QCOMPARE(opened.calendar.Event_MouseDown(press.x(), press.y()), day != 0);
        QCOMPARE(clicks.size(), day != 0 ? 1 : 0);
        if (day != 0) {
            QCOMPARE(clicks.front().day, day);
            QCOMPARE(opened.probe.MyCanvas()->Day, day);
        } else {
            QVERIFY(!opened.probe.MyCanvas());
        }
    }

    void pressWithoutHandler()
    {
        OpenedCalendar opened(mainWindowSettings);
        opened.paint();
        // Column 1, row 1 gives 8 + 1 = 9; no ClickDate handler is set, yet the press still counts
        // as a hit.
        QVERIFY(opened.calendar.Event_MouseDown(56, 56));
        const CellRef ninth = opened.probe.MyCanvas();
        QCOMPARE(ninth->Day, 9);
        // The hit cell stays whole after the next paint replaces the cells.
        opened.paint();
        // MyPics is indexed by day, so at(9) is the new cell for the 9th, a different object from
        // the one held.
        QVERIFY(opened.probe.MyPics().at(9) != ninth);
        QCOMPARE(ninth->Day, 9);
        QCOMPARE(ninth->Month, 3);
        // A miss after a hit clears MyCanvas.
        QVERIFY(!opened.calendar.Event_MouseDown(0, 0));
        QVERIFY(!opened.probe.MyCanvas());
    }

    void pressAfterPagingHitsTheNewMonth()
    {
        OpenedCalendar opened(mainWindowSettings);
        opened.paint();
        QList<Click> clicks;
        listen(opened.calendar, clicks);
        opened.calendar.Forward(); // April 2026 starts on a Wednesday
        opened.paint();
        // Sent as a widget event, so the press goes through the control's own mouse handling; x
        // 130 is column 3, the Wednesday, which is 1 April.
        QTest::mousePress(&opened.calendar, Qt::LeftButton, {}, QPoint(130, 19));
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.front().monthName, QStringLiteral("April"));
        QCOMPARE(clicks.front().day, 1);
        QCOMPARE(clicks.front().dayName, QStringLiteral("Wednesday"));
        QVERIFY(!clicks.front().isWeekend);
        // 31 + 28 + 31 + 1 = 91.
        QCOMPARE(clicks.front().dayOfYear, 91);
    }

    // Ghosting only fades the cells: a cell faded to nothing still takes its press.
    void pressOnAFullyGhostedCell()
    {
        OpenedCalendar opened([](CustomCalendarClass &calendar) {
            mainWindowSettings(calendar);
            // The strongest ghosting, set after the shared settings so that they do not overwrite
            // it.
            calendar.GhostingAmount = 255;
        });
        opened.paint();
        QList<Click> clicks;
        listen(opened.calendar, clicks);
        QTest::mousePress(&opened.calendar, Qt::LeftButton, {}, QPoint(93, 167));
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.front().monthName, QStringLiteral("March"));
        QCOMPARE(clicks.front().day, 31);
        QCOMPARE(clicks.front().year, 2026);
    }

    void dayViewRefusals_data()
    {
        QTest::addColumn<qint64>("day");
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        QTest::addColumn<QString>("message");
        // The messages are compared character for character with the control's own text.
        const QString tooSmall = QStringLiteral("DayViewSize for myCalendar is to small. Smallest size allowed is 1.");
        QTest::newRow("width 0") << qint64(5) << qint64(0) << qint64(40) << tooSmall;
        // Day 40 is also out of range, yet only the size message is shown, so the sizes are
        // checked before the day.
        QTest::newRow("height 0, day out of range too") << qint64(40) << qint64(40) << qint64(0) << tooSmall;
        QTest::newRow("day 0") << qint64(0) << qint64(40) << qint64(40) << "0 is not a vaild day for March.";
        QTest::newRow("day 32") << qint64(32) << qint64(40) << qint64(40) << "32 is not a vaild day for March.";
        QTest::newRow("day -1") << qint64(-1) << qint64(40) << qint64(40) << "-1 is not a vaild day for March.";
    }

    void dayViewRefusals()
    {
        QFETCH(qint64, day);
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        QFETCH(QString, message);
        OpenedCalendar opened(mainWindowSettings);
        opened.paint();
        MessageRecorder messages;
        QVERIFY(!opened.calendar.DayView(day, width, height));
        QCOMPARE(messages.shown, QStringList{message});
    }

    void dayViewBeforeTheFirstPaint()
    {
        OpenedCalendar opened(mainWindowSettings);
        MessageRecorder messages;
        // With no paint there are no cells, so even day 1 is refused, with the day message naming
        // the month set at opening.
        QVERIFY(!opened.calendar.DayView(1, 40, 40));
        QCOMPARE(messages.shown, QStringList{QStringLiteral("1 is not a vaild day for March.")});
    }

    void dayViewScalesTheCellWithItsTexts()
    {
        OpenedCalendar opened([](CustomCalendarClass &calendar) {
            mainWindowSettings(calendar);
            // Ghosting is off, so the cell is painted in its full colour and the pixel check below
            // can expect pure blue.
            calendar.Ghosting = false;
        });
        opened.calendar.SetCellRGB(0, 0, 255);
        opened.paint();
        MessageRecorder messages;
        DrawRecorder recorder;
        // The day must be in the painted month and both sizes at least 1; a valid call returns a
        // picture and shows no message.
        const PictureRef view = opened.calendar.DayView(2, 76, 76);
        QVERIFY(view);
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(QSize(view->width(), view->height()), QSize(76, 76));

        // The texts go into the cell's own picture at (0, 0), which then goes in at twice its size.
        const Picture *cellPicture = opened.probe.MyPics().at(2)->Image.get();
        // The day number is drawn exactly once, into the cell's picture rather than into the view.
        const auto number = recorder.textsSaying(QStringLiteral("2"));
        QCOMPARE(int(number.size()), 1);
        QCOMPARE(number.front().target, cellPicture);
        QCOMPARE(number.front().at, QPoint(3, 11));
        QCOMPARE(recorder.calls.back().kind, Graphics::Call::Picture);
        QCOMPARE(recorder.calls.back().rect, QRect(0, 0, 76, 76));

        const QImage &image = view->image();
        // A corner away from the text shows the cell colour.
        QCOMPARE(image.pixelColor(70, 70), QColor(0, 0, 255));
        // Looks in the top left 30 by 30 for a pixel high in both red and blue, which the blue
        // background is not, to find the enlarged text.
        bool white = false;
        for (int y = 0; y < 30 && !white; ++y) {
            for (int x = 0; x < 30 && !white; ++x)
                white = image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).blue() > 200;
        }
        QVERIFY(white);
        QCOMPARE(opened.calendar.DayView(31, 40, 40)->width(), 40);
    }

    void saveShot()
    {
        OpenedCalendar opened(mainWindowSettings);
        QTemporaryDir folder;
        QString chosen;
        // The hook stands in for the file dialog and returns whatever chosen holds at each call,
        // since it captures chosen by reference.
        PictureExportDialog::setHook([&] { return chosen; });
        chosen = folder.filePath(QStringLiteral("before"));
        QVERIFY(!opened.calendar.SaveShot()); // nothing painted yet: no picture

        opened.settledPaint();
        chosen = folder.filePath(QStringLiteral("month"));
        QVERIFY(opened.calendar.SaveShot());
        QImageReader reader(chosen);
        // With no extension in the chosen name the file is written as PNG.
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), opened.calendar.size());

        // A .bmp name selects the BMP format.
        chosen = folder.filePath(QStringLiteral("month.bmp"));
        QVERIFY(opened.calendar.SaveShot());
        QCOMPARE(QImageReader(chosen).format(), QByteArray("bmp"));

        chosen.clear(); // the user cancels
        QVERIFY(!opened.calendar.SaveShot());
        // An empty hook is set back, so the lambda with its references to this test's local
        // variables is not called later.
        PictureExportDialog::setHook({});
    }
};

// The moc file is included because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(CalendarClicksTest)
#include "tst_calendar_clicks.moc"
