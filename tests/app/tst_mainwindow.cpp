/*
 * Tests the main Tovrin window from shared::Tovrin(): its fixed size, flags and control layout,
 * the calendar it configures, month paging and Reset, the opacity slider and the light-appearance
 * background. Each test runs in a fresh TestSession whose clock reads 15 March 2026 at 10:00;
 * tests that need another day call Clock::set before opening the window, since the opening month
 * follows the clock. The window position is read from and written to the QRVL settings file as
 * 16-bit little-endian signed values, left then top, as the expected points in the data rows show.
 */
#include "TestSupport.h"

#include "app/Tovrin.h"
#include "calendar/CustomCalendarClass.h"
#include "tests/calendar/CalendarProbe.h"
#include "platform/Clock.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <optional>

class MainWindowTest : public QObject
{
    Q_OBJECT

    std::optional<TestSession> session;

    // shared::Tovrin() returns the existing window, or a new one after the last was deleted.
    Tovrin *open()
    {
        Tovrin *window = shared::Tovrin();
        return window;
    }


private Q_SLOTS:
    void init()
    {
        session.emplace(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
    }

    void cleanup()
    {
        session.reset();
    }

    void windowAndControls()
    {
        Tovrin *window = open();
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Quorvel"));
        QCOMPARE(window->surface()->size(), QSize(274, 312));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

        QCOMPARE(window->StaticText1()->text(), QStringLiteral("March"));
        QCOMPARE(window->StaticText2()->text(), QStringLiteral("2026"));
        QCOMPARE(window->StaticText4()->text(),
                 QStringLiteral("  Sun      Mon    Tue      Wed     Thu      Fri       Sat"));
        QCOMPARE(window->DefaultBtn()->text(), QStringLiteral("Reset"));
        QCOMPARE(window->BackButton()->text(), QStringLiteral("<<"));
        // The name FowardButton and the leading space in " >>" are as the window sets them.
        QCOMPARE(window->FowardButton()->text(), QStringLiteral(" >>"));
        // A top of -6 places the month label partly above the window's top edge.
        QCOMPARE(window->StaticText1()->geometry(), QRect(4, -6, 264, 39));
        QCOMPARE(window->StaticText2()->geometry(), QRect(55, 30, 163, 14));
        QCOMPARE(window->DefaultBtn()->geometry(), QRect(215, 288, 45, 16));
        QCOMPARE(window->StaticText4()->geometry(), QRect(4, 54, 268, 13));
        QCOMPARE(window->BackButton()->geometry(), QRect(4, 20, 39, 14));
        QCOMPARE(window->FowardButton()->geometry(), QRect(231, 20, 39, 14));
        QCOMPARE(window->TransSlider()->geometry(), QRect(154, 288, 49, 23));
        QCOMPARE(window->myCalendar()->pos(), QPoint(15, 80));

        QSlider *slider = window->TransSlider();
        QCOMPARE(slider->value(), 100);
        QCOMPARE(slider->minimum(), 10);
        QCOMPARE(slider->maximum(), 100);
        QCOMPARE(slider->pageStep(), 20);
        QVERIFY(window->Timer1()->isActive());
        // The timer is already running at a 1 ms interval when the window opens.
        QCOMPARE(window->Timer1()->interval(), 1);

        QCOMPARE(shared::Tovrin(), window);
    }

    void calendarConfiguredByTheWindow()
    {
        CustomCalendarClass *calendar = open()->myCalendar();
        QVERIFY(!calendar->DisplayHeadings);
        QVERIFY(!calendar->AutoDayOfYear);
        QVERIFY(!calendar->AutoWeekOfYear);
        QVERIFY(calendar->TransparentControl);
        QVERIFY(!calendar->RandomColor);
        QVERIFY(calendar->TopTrim);
        QVERIFY(!calendar->DrawBorder);
        QVERIFY(calendar->DisplayDates);
        // The probe reads calendar values not offered by its own interface.
        const CalendarProbe probe(*calendar);
        QCOMPARE(probe.highlight(), QColor(0, 255, 0));
        QCOMPARE(probe.CellSize(), 38);
        QCOMPARE(probe.XLoc(), 19);
        QCOMPARE(calendar->MyMonthNumber, 3);
        QCOMPARE(calendar->MyYear, 2026);
    }

    void paging_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::newRow("back") << QDate(2026, 3, 15) << "BackButton" << "February" << "2026";
        QTest::newRow("forward") << QDate(2026, 3, 15) << "FowardButton" << "April" << "2026";
        // These rows cross a year boundary in each direction.
        QTest::newRow("back from January") << QDate(2026, 1, 10) << "BackButton" << "December" << "2025";
        QTest::newRow("forward from December") << QDate(2025, 12, 31) << "FowardButton" << "January" << "2026";
    }

    void paging()
    {
        QFETCH(QDate, today);
        QFETCH(QString, button);
        // Set before opening so the window starts on today's month.
        Clock::set(QDateTime(today, QTime(12, 0)));
        Tovrin *window = open();
        // Looks the button up by object name, so the names in the rows must match the window's.
        window->findChild<QPushButton *>(button)->click();
        QTEST(window->StaticText1()->text(), "month");
        QTEST(window->StaticText2()->text(), "year");
    }

    void resetShowsTheOpeningMonth()
    {
        Tovrin *window = open();
        for (int i = 0; i < 3; ++i)
            window->FowardButton()->click();
        // March plus three pages is June.
        QCOMPARE(window->StaticText1()->text(), QStringLiteral("June"));
        Clock::set(QDateTime(QDate(2026, 5, 2), QTime(0, 1))); // the application ran past midnight
        // Reset returns to the month shown at opening, March 2026, not to the clock's new May.
        window->DefaultBtn()->click();
        QCOMPARE(window->StaticText1()->text(), QStringLiteral("March"));
        QCOMPARE(window->StaticText2()->text(), QStringLiteral("2026"));
    }

    // January 2027 has six rows: the calendar grows down over the Reset button and the slider.
    void controlsBelowASixRowMonthTakeTheirPresses()
    {
        Clock::set(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
        Tovrin *window = open();
        // From December 2026 one page forward reaches January 2027.
        clickWhereShown(window->FowardButton());
        QCOMPARE(window->StaticText1()->text(), QStringLiteral("January"));
        // Polled, since the calendar grows only after events are processed.
        QTRY_COMPARE(window->myCalendar()->height(), 223);
        for (QWidget *control : std::initializer_list<QWidget *>{window->DefaultBtn(), window->TransSlider()}) {
            QVERIFY(window->myCalendar()->geometry().intersects(control->geometry()));
            // The controls overlap the grown calendar, yet the widget at each control's centre
            // must be the control itself, so it lies above the calendar.
            QCOMPARE(window->childAt(control->mapTo(window, control->rect().center())), control);
        }

        clickWhereShown(window->DefaultBtn());
        // Reset returns to the opening month, December 2026.
        QCOMPARE(window->StaticText1()->text(), QStringLiteral("December"));
        QCOMPARE(window->StaticText2()->text(), QStringLiteral("2026"));
    }

    void positionFromTheSettingsFile_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QPoint>("expected");
        // No file gives the default 10, 50, while an empty file gives 0, 0.
        QTest::newRow("no file") << false << QByteArray() << QPoint(10, 50);
        QTest::newRow("empty file") << true << QByteArray() << QPoint(0, 0);
        // 64 00 is 100 and 2c 01 is 0x012c, that is 300.
        QTest::newRow("4 bytes") << true << QByteArray::fromHex("64002c01") << QPoint(100, 300);
        // A second pair, c8 00 = 200 and 96 00 = 150, replaces the first.
        QTest::newRow("8 bytes: the last pair wins") << true << QByteArray::fromHex("64002c01c8009600")
                                                     << QPoint(200, 150);
        QTest::newRow("negative left edge") << true << QByteArray::fromHex("9cff3200") << QPoint(-100, 50);
        // With three bytes the one byte 0x20 gives a top of 32; with five, the fifth byte 0x14
        // gives left 20 and top 0.
        QTest::newRow("3 bytes") << true << QByteArray::fromHex("640020") << QPoint(100, 32);
        QTest::newRow("5 bytes") << true << QByteArray::fromHex("64002c0114") << QPoint(20, 0);
        // 0x7530 is 30000 for both values, and d4 fe is -300; neither lies on a screen, so the
        // default 10, 50 is used.
        QTest::newRow("off every screen") << true << QByteArray::fromHex("30753075") << QPoint(10, 50);
        QTest::newRow("just left of the screen") << true << QByteArray::fromHex("d4fe0000") << QPoint(10, 50);
    }

    void positionFromTheSettingsFile()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, bytes);
        if (exists)
            session->prefs.write(QStringLiteral("QRVL"), bytes);
        QTEST(open()->pos(), "expected");
        // None of these rows may show a message.
        QVERIFY(session->messages.shown.isEmpty());
    }

    void unreadableSettingsFileIsReportedAndTheWindowOpens()
    {
        // A folder named QRVL where the file belongs makes reading fail.
        QVERIFY(QDir(session->prefs.folder()).mkdir(QStringLiteral("QRVL")));
        Tovrin *window = open();
        QVERIFY(window->isVisible());
        QCOMPARE(session->messages.shown.size(), 1);
        QVERIFY2(session->messages.shown.first().contains(session->prefs.file(QStringLiteral("QRVL"))),
                 qPrintable(session->messages.shown.first()));
    }

    void closingStoresThePositionAndQuits()
    {
        Tovrin *window = open();
        // A negative top is kept as given.
        window->move(123, -77);
        QCOMPARE(window->pos(), QPoint(123, -77));
        window->close();
        QVERIFY(!window->Timer1()->isActive());
        QCOMPARE(session->quits.codes, QList<int>{0});
        // 123 is 0x007b and -77 is 0xffb3, written low byte first.
        QCOMPARE(session->prefs.read(QStringLiteral("QRVL")), QByteArray::fromHex("7b00b3ff"));
        const QPointer<Tovrin> closed(window);
        // Runs the posted deletion; the null pointer shows the window was deleted, so the next
        // open() builds a new one that reads the stored file.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());

        QCOMPARE(open()->pos(), QPoint(123, -77));
    }

    void positionsBeyond16BitsAreClamped()
    {
        Tovrin *window = open();
        window->move(40000, -40000);
        // SetPrefs stores without closing; 40000 clamps to 32767 (ff 7f) and -40000 to -32768 (00
        // 80).
        window->SetPrefs();
        QCOMPARE(session->prefs.read(QStringLiteral("QRVL")), QByteArray::fromHex("ff7f0080"));
    }

    void sliderSetsTheOpacityForThisRunOnly()
    {
        Tovrin *window = open();
        window->TransSlider()->setValue(10);
        // A slider value of 10 gives opacity 0.1, within 0.01.
        QVERIFY(qAbs(window->windowOpacity() - 0.1) < 0.01); // kept in 8 bits
        window->TransSlider()->setValue(100);
        QCOMPARE(window->windowOpacity(), 1.0);
        window->TransSlider()->setValue(55);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Tovrin *next = open();
        // A new window starts at 100 and full opacity, so the slider value is not stored.
        QCOMPARE(next->TransSlider()->value(), 100);
        QCOMPARE(next->windowOpacity(), 1.0);
    }

    void greyBackgroundInTheLightAppearanceOnly()
    {
        Tovrin *window = open();
        // Surface point 120, 270 lies below the calendar, mapped into window coordinates for the
        // grab.
        const QPoint empty = window->surface()->mapTo(window, QPoint(120, 270)); // below the calendar
        QCOMPARE(window->grab().toImage().pixelColor(empty), QColor(102, 102, 102));
        QVERIFY(window->hasBackColor());

        const QPalette light = QApplication::palette();
        QPalette dark = light;
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        QApplication::setPalette(dark);
        QCoreApplication::processEvents();
        // This grab repaints the window under the dark palette before hasBackColor is checked.
        window->grab();
        QVERIFY(!window->hasBackColor());
        QCOMPARE(window->grab().toImage().pixelColor(empty), QColor(30, 30, 30));
        // Restores the light palette so later tests see the default appearance.
        QApplication::setPalette(light);
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
