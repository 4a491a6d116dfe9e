/*
 * Checks the texts each day cell gets when painted: where the number stands, and its colour, size
 * and font; today's larger highlighted number; the host's Message text and its colour; and the
 * automatic day-of-year and week numbers. plain() builds the open callback that sets a green
 * highlight and turns off the border and headings, so a cell's texts can be picked out by
 * position. find and textsIn search a DrawRecorder's calls for one text, or for all texts inside
 * one square. boundsOf measures where pixels of a colour lie in a rendered image.
 */
#include "tests/calendar/CalendarFixture.h"
#include "tests/support/TestSupport.h"

#include <QTest>

// The texts of the day cells: numbers, today's highlight, the host's messages and the
// day-of-year and week numbers. The control is opened on Tuesday 10 March 2026 and
// paints without the transparent pass, so every text is drawn once, into its picture.
class CalendarTextsTest : public QObject
{
    Q_OBJECT

private:
    // more runs after the three defaults, so its settings override them. An empty more is skipped.
    static std::function<void(CustomCalendarClass &)> plain(std::function<void(CustomCalendarClass &)> more = {})
    {
        return [more](CustomCalendarClass &calendar) {
            calendar.SetHighlightRGB(0, 255, 0);
            calendar.DrawBorder = false;
            calendar.DisplayHeadings = false;
            if (more)
                more(calendar);
        };
    }

    // Returns the first text call with this text, and with this size unless size is 0. The pointer
    // points into recorder.calls and stays valid only while that list is unchanged.
    static const Graphics::Call *find(const DrawRecorder &recorder, const QString &text, qint64 size = 0)
    {
        for (const Graphics::Call &call : recorder.calls) {
            if (call.kind == Graphics::Call::Text && call.text == text && (size == 0 || call.textSize == size))
                return &call;
        }
        return nullptr;
    }

    // The texts drawn for one cell: those at points inside its square.
    static std::vector<Graphics::Call> textsIn(const DrawRecorder &recorder, const QRect &square)
    {
        std::vector<Graphics::Call> found;
        for (const Graphics::Call &call : recorder.calls) {
            if (call.kind == Graphics::Call::Text && square.contains(call.at))
                found.push_back(call);
        }
        return found;
    }

    // Unites a one-pixel rect for every matching pixel in area, edges included, giving the
    // smallest rect that holds them all. With no match the default QRect stays empty.
    static QRect boundsOf(const QImage &image, const QRect &area, const std::function<bool(QColor)> &test)
    {
        QRect bounds;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (test(image.pixelColor(x, y)))
                    bounds |= QRect(x, y, 1, 1);
            }
        }
        return bounds;
    }

private slots:
    // With size 32, one-digit numbers stand 3 pixels right of the square's left edge and two-digit
    // numbers 2. All stand 11 pixels below its top. Sundays and Saturdays are red and weekdays
    // white. Today, 10 March, is green at size 18 and stands 15 pixels down: its square is at (62,
    // 59), and the number is at (64, 74).
    void dayNumbers_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<qint64>("size");
        // Cell size 32 without the heading band trimmed: day 1's square starts at (0, 28).
        QTest::newRow("Sunday 1") << "1" << QPoint(3, 39) << QColor(Qt::red) << qint64(12);
        QTest::newRow("Saturday 7") << "7" << QPoint(189, 39) << QColor(Qt::red) << qint64(12);
        QTest::newRow("Monday 9") << "9" << QPoint(34, 70) << QColor(Qt::white) << qint64(12);
        QTest::newRow("today 10") << "10" << QPoint(64, 74) << QColor(0, 255, 0) << qint64(18);
        QTest::newRow("Wednesday 11") << "11" << QPoint(95, 70) << QColor(Qt::white) << qint64(12);
        QTest::newRow("Saturday 14") << "14" << QPoint(188, 70) << QColor(Qt::red) << qint64(12);
        QTest::newRow("Tuesday 31") << "31" << QPoint(64, 163) << QColor(Qt::white) << qint64(12);
    }

    // find returns the first "10" or other number drawn, so each text must appear only once in the
    // paint.
    void dayNumbers()
    {
        QFETCH(QString, day);
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        QFETCH(qint64, size);
        OpenedCalendar opened(plain());
        DrawRecorder recorder;
        opened.paint();
        const Graphics::Call *number = find(recorder, day);
        QVERIFY(number);
        QCOMPARE(number->at, at);
        QCOMPARE(number->color, colour);
        QCOMPARE(number->textSize, size);
        QCOMPARE(number->textFont, QStringLiteral("Arial"));
    }

    // Today's cell gets no message, no day of the year and no week number, only its number and the
    // outline.
    void todayGetsItsNumberOnly()
    {
        QList<qint64> asked;
        OpenedCalendar opened(plain([&](CustomCalendarClass &calendar) {
            calendar.AutoDayOfYear = true;
            calendar.AutoWeekOfYear = true;
            calendar.DrawBorder = true;
            calendar.Message = [&](CustomCalendarClass &, qint64, qint64 day, qint64) {
                asked.append(day);
                return QStringLiteral("note");
            };
        }));
        DrawRecorder recorder;
        opened.paint();
        // The handler is asked once for every day but today: 31 - 1 = 30 times.
        QCOMPARE(asked.size(), 30);
        QVERIFY(!asked.contains(10));

        // Tuesday 10 March is in the third column and second row: corner 78 - 16 = 62 and 75 - 16
        // = 59.
        const QRect today(62, 59, 32, 32);
        const auto texts = textsIn(recorder, today);
        QCOMPARE(int(texts.size()), 1);
        QCOMPARE(texts.front().text, QStringLiteral("10"));
        // The outline is drawn for today's cell too, exactly the size of its picture.
        const auto outline = std::find_if(recorder.calls.begin(), recorder.calls.end(), [&](const Graphics::Call &call) {
            return call.kind == Graphics::Call::Outline && call.rect == today;
        });
        QVERIFY(outline != recorder.calls.end());
        QCOMPARE(outline->color, QColor(0, 0, 0, 10));

        // With the numbers off, today's cell shows the outline alone.
        opened.calendar.DisplayDates = false;
        // The calls are cleared so the next check sees only the second paint.
        recorder.calls.clear();
        opened.paint();
        QVERIFY(textsIn(recorder, today).empty());
    }

    void onlyTodaysMonthAndYearAreHighlighted_data()
    {
        QTest::addColumn<qint64>("month");
        QTest::addColumn<qint64>("year");
        QTest::addColumn<bool>("highlighted");
        QTest::newRow("March 2026") << qint64(3) << qint64(2026) << true;
        QTest::newRow("April 2026") << qint64(4) << qint64(2026) << false;
        QTest::newRow("March 2025") << qint64(3) << qint64(2025) << false;
    }

    // The highlight needs both today's month and today's year. Otherwise day 10 is drawn like any
    // weekday, at size 12.
    void onlyTodaysMonthAndYearAreHighlighted()
    {
        QFETCH(qint64, month);
        QFETCH(qint64, year);
        QFETCH(bool, highlighted);
        OpenedCalendar opened(plain());
        opened.calendar.ViewCalendar(month, year);
        DrawRecorder recorder;
        opened.paint();
        const Graphics::Call *ten = find(recorder, QStringLiteral("10"));
        QVERIFY(ten);
        QCOMPARE(ten->textSize, highlighted ? 18 : 12);
        QCOMPARE(ten->color == QColor(0, 255, 0), highlighted);
    }

    // A colour set from inside the handler applies only to the message being drawn. Day 4's
    // message is back to black.
    void messageColourIsGoodForOneMessage()
    {
        OpenedCalendar opened(plain([](CustomCalendarClass &calendar) {
            calendar.MsgSize = 9;
            calendar.MsgBold = true;
            calendar.Message = [](CustomCalendarClass &self, qint64 month, qint64 day, qint64 year) {
                if (day == 3)
                    self.SetMsgRGB(0, 0, 255);
                return QStringLiteral("m%1/%2/%3").arg(month).arg(day).arg(year);
            };
        }));
        DrawRecorder recorder;
        opened.paint();
        const Graphics::Call *third = find(recorder, QStringLiteral("m3/3/2026"));
        const Graphics::Call *fourth = find(recorder, QStringLiteral("m3/4/2026"));
        QVERIFY(third && fourth);
        QCOMPARE(third->color, QColor(0, 0, 255));
        QCOMPARE(fourth->color, QColor(Qt::black));
        // Day 3's square starts at (62, 28); the message stands at x + 2, y + 25.
        QCOMPARE(third->at, QPoint(64, 53));
        QCOMPARE(third->textSize, 9);
        QVERIFY(third->bold);
        QCOMPARE(third->textFont, opened.calendar.MsgFont);
    }

    // A colour set before painting is also used by one message only, here day 1's. Every later
    // message is black.
    void messageColourSetBeforeAPaint()
    {
        OpenedCalendar opened(plain());
        opened.calendar.SetMsgRGB(255, 0, 255);
        DrawRecorder recorder;
        opened.paint();
        // No handler: every cell but today's still draws an empty message.
        std::vector<Graphics::Call> messages;
        for (const Graphics::Call &call : recorder.calls) {
            if (call.kind == Graphics::Call::Text && call.text.isEmpty())
                messages.push_back(call);
        }
        // 31 days minus today give 30 empty messages. The first is day 1's, at corner (0, 28) plus
        // (2, 25).
        QCOMPARE(int(messages.size()), 30);
        QCOMPARE(messages.at(0).color, QColor(255, 0, 255));
        QCOMPARE(messages.at(0).at, QPoint(2, 53));
        QCOMPARE(messages.at(1).color, QColor(Qt::black));
    }

    // The day of the year for 1 March 2026 is 31 + 28 + 1 = 60. The week number's x is 0 + 32 - 13
    // = 19 for week 10, and 0 + 32 - 8 = 24 for week 6. For 1 April the corner is 93, so the week
    // number is at 93 + 32 - 13 = 112. 9 March is a Monday and not the 1st, so it gets no week
    // number.
    void dayOfYearAndWeekNumbers_data()
    {
        QTest::addColumn<qint64>("month");
        QTest::addColumn<qint64>("day");
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QString>("dayOfYear");
        QTest::addColumn<QString>("week"); // empty: none drawn
        QTest::addColumn<int>("weekX");
        // Cell size 32; the week number goes to x + h - 13 from week 10 on, else x + h - 8.
        QTest::newRow("1 March, a Sunday") << qint64(3) << qint64(1) << QPoint(0, 28) << "60" << "10" << 19;
        QTest::newRow("8 March, a Sunday") << qint64(3) << qint64(8) << QPoint(0, 59) << "67" << "11" << 19;
        QTest::newRow("9 March, a Monday") << qint64(3) << qint64(9) << QPoint(31, 59) << "68" << "" << 0;
        QTest::newRow("1 February, week 6") << qint64(2) << qint64(1) << QPoint(0, 28) << "32" << "6" << 24;
        QTest::newRow("1 April, a Wednesday") << qint64(4) << qint64(1) << QPoint(93, 28) << "91" << "14" << 112;
    }

    // The texts inside the square come in drawing order: number, message, day of the year, then
    // the week number.
    void dayOfYearAndWeekNumbers()
    {
        QFETCH(qint64, month);
        QFETCH(qint64, day);
        QFETCH(QPoint, corner);
        QFETCH(QString, dayOfYear);
        QFETCH(QString, week);
        QFETCH(int, weekX);
        OpenedCalendar opened(plain([](CustomCalendarClass &calendar) {
            calendar.AutoDayOfYear = true;
            calendar.AutoWeekOfYear = true;
            calendar.MsgBold = true;
            calendar.MsgItalic = true;
        }));
        opened.calendar.ViewCalendar(month, 2026);
        DrawRecorder recorder;
        opened.paint();
        const auto texts = textsIn(recorder, QRect(corner, QSize(32, 32)));
        // Number, message, day of the year, and the week number on the 1st and on Sundays.
        QCOMPARE(int(texts.size()), week.isEmpty() ? 3 : 4);
        QCOMPARE(texts.at(0).text, QString::number(day));
        const Graphics::Call &ofYear = texts.at(2);
        QCOMPARE(ofYear.text, dayOfYear);
        QCOMPARE(ofYear.at, corner + QPoint(2, 30));
        QCOMPARE(ofYear.color, QColor(Qt::black));
        QCOMPARE(ofYear.textSize, 10);
        // The day of the year ignores MsgBold and MsgItalic and is drawn at size 10 in black.
        QVERIFY(!ofYear.bold && !ofYear.italic);
        QCOMPARE(ofYear.textFont, opened.calendar.MsgFont); // left there by the message
        if (!week.isEmpty()) {
            QCOMPARE(texts.at(3).text, week);
            QCOMPARE(texts.at(3).at, QPoint(weekX, corner.y() + 10));
            QCOMPARE(texts.at(3).textSize, 10);
        }
    }

    // With the numbers off, the day-of-year and week numbers are not drawn either, even with both
    // Auto flags set. Only the message shows in day 1's square.
    void withoutNumbersOnlyTheMessageShows()
    {
        OpenedCalendar opened(plain([](CustomCalendarClass &calendar) {
            calendar.DisplayDates = false;
            calendar.AutoDayOfYear = true;
            calendar.AutoWeekOfYear = true;
            calendar.Message = [](CustomCalendarClass &, qint64, qint64, qint64) { return QStringLiteral("x"); };
        }));
        DrawRecorder recorder;
        opened.paint();
        const auto texts = textsIn(recorder, QRect(0, 28, 32, 32));
        QCOMPARE(int(texts.size()), 1);
        QCOMPARE(texts.front().text, QStringLiteral("x"));
    }

    // The main window's picture is 260 by 186. Cells are 38 wide and start every 37 pixels, as in
    // the layout test.
    void mainWindowLook()
    {
        // What the main window shows: red weekend numbers, white weekdays, today green and larger.
        OpenedCalendar opened(mainWindowSettings);
        const QImage image = opened.settledPaint();
        QCOMPARE(image.size(), QSize(260, 186));
        const auto red = [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
        const auto white = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; };
        const auto green = [](QColor c) { return c.green() > 200 && c.red() < 80 && c.blue() < 80; };
        const auto grey = [](QColor c) { return c == QColor(102, 102, 102); };
        // cell(column, row) is the square of that grid position. For example, cell(2, 1) is
        // Tuesday 10 and cell(4, 2) is Thursday 19.
        const auto cell = [](int column, int row) { return QRect(column * 37, row * 37, 38, 38); };

        QVERIFY(!boundsOf(image, cell(0, 0), red).isEmpty());   // Sunday 1
        QVERIFY(boundsOf(image, cell(0, 0), white).isEmpty());
        QVERIFY(!boundsOf(image, cell(1, 0), white).isEmpty()); // Monday 2
        QVERIFY(boundsOf(image, cell(1, 0), red).isEmpty());
        QVERIFY(!boundsOf(image, cell(6, 0), red).isEmpty());   // Saturday 7
        const QRect today = boundsOf(image, cell(2, 1), green); // Tuesday 10
        const QRect eleven = boundsOf(image, cell(3, 1), white);
        QVERIFY(!today.isEmpty());
        QVERIFY(today.height() > eleven.height());
        // Green appears nowhere but in today's number.
        QVERIFY(boundsOf(image, image.rect(), green) == today);
        // No cell fills: the background shows around the numbers.
        QVERIFY(grey(image.pixelColor(cell(4, 2).center() + QPoint(8, 8))));
    }
};

QTEST_MAIN(CalendarTextsTest)
#include "tst_calendar_texts.moc"
