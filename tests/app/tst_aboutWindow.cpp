/*
 * Tests the About window returned by shared::aboutWindow(): its text, size, flags and layout, the
 * three ways it closes, that only one exists at a time, and how its canvas paints the App.icns
 * resource. Tests that draw first write that icon into the resources folder, and cleanup deletes
 * it, closes every window, runs pending deferred deletions and requires that no message was
 * recorded. Each test therefore starts with no About window and no icon file. Canvas checks grab
 * the widget into an image and compare pixel colours.
 */
#include "app/App.h"
#include "app/Tovrin.h"
#include "app/aboutWindow.h"

#include "platform/Canvas.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// A test icon of other proportions than the canvas: four upright bands, 40 x 10.
QImage bandedIcon(const QList<QColor> &bands)
{
    // 40 by 10 differs in proportion from the 112 by 100 canvas, so stretching and aspect-kept
    // fitting give different pixels; bands needs at least four entries, since x / 10 runs 0 to 3.
    QImage icon(40, 10, QImage::Format_ARGB32);
    for (int x = 0; x < icon.width(); ++x) {
        for (int y = 0; y < icon.height(); ++y)
            icon.setPixelColor(x, y, bands[x / 10]);
    }
    return icon;
}

QImage renderedCanvas(aboutWindow *window)
{
    // Converting to RGB32 drops alpha, so pixel colours compare against opaque QColors.
    return window->Canvas1()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
}

class tst_aboutWindow : public QObject
{
    Q_OBJECT

    TemporaryPreferences preferences;
    // cleanup requires this to hold no messages after every test.
    MessageRecorder messages;
    // Lets the About-item test check that showing the window does not quit the application.
    QuitRecorder quits;
    // The icon file the window reads; installIcon writes it and cleanup removes it.
    const QString icon = Resources::item(QStringLiteral("App.icns"));

    void installIcon(const QByteArray &bytes)
    {
        // Creates the resources folder first so the write succeeds when it does not exist yet.
        QDir().mkpath(Resources::folder());
        QFile file(icon);
        // A failing QVERIFY here returns only from this helper, but the test is still marked
        // failed.
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Writes the bytes as given, so an empty or non-image file can be put in place.
        file.write(bytes);
    }

    void installIcon(const QImage &image)
    {
        QDir().mkpath(Resources::folder());
        QVERIFY(image.save(icon, "PNG")); // read by content, whatever the name
    }

private slots:
    void cleanup()
    {
        QFile::remove(icon);
        QApplication::closeAllWindows();
        // Runs the deletions posted with deleteLater, so closed windows are gone and the next
        // shared::aboutWindow() builds a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(messages.all(), QStringList());
    }

    void showsNameVersionAndNotice()
    {
        aboutWindow *window = shared::aboutWindow();
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("About"));
        // 394 by 277, fixed.
        QCOMPARE(window->size(), QSize(394, 277));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

        // The expected text keeps the space after the mark and the blank lines before the notice.
        QCOMPARE(window->Label1()->text(),
                 QString::fromUtf8("Quorvel\u2122 \n\nVersion 5.1.1\n\n") + App::ownershipNotice());
        QVERIFY(window->Label1()->alignment().testFlag(Qt::AlignHCenter));
        QCOMPARE(window->Label1()->font().pixelSize(), 14);
        QCOMPARE(window->Label1()->geometry(), QRect(0, 132, 390, 108));
        QCOMPARE(window->Canvas1()->geometry(), QRect(132, 20, 112, 100));
        QCOMPARE(window->Button1()->text(), QStringLiteral("OK"));
        // 157 + 80 / 2 = 197, half of the 394-pixel window width, so the button sits centred.
        QCOMPARE(window->Button1()->geometry(), QRect(157, 237, 80, 20));
    }

    void closes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("OK") << "OK";
        QTest::addRow("Return") << "Return";
        QTest::addRow("close box") << "close box";
    }

    void closes()
    {
        // Each row closes the window a different way; the QPointer turns null only when the window
        // object is deleted, not merely hidden.
        QFETCH(QString, how);
        QPointer<aboutWindow> window = shared::aboutWindow();
        if (how == "OK") {
            QTest::mouseClick(window->Button1(), Qt::LeftButton);
        } else if (how == "Return") {
            window->activateWindow();
            // Return reaches the window only once it is active, so the test waits for activation
            // first.
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window, Qt::Key_Return);
        } else {
            QVERIFY(window->close());
        }
        // Polls, since deletion happens after close through posted events.
        QTRY_VERIFY(!window);
    }

    void oneSharedInstance()
    {
        QPointer<aboutWindow> first = shared::aboutWindow();
        // A second call while the window exists returns the same object.
        QCOMPARE(shared::aboutWindow(), first.data());

        first->close();
        QTRY_VERIFY(!first);
        // After the first window is deleted a new one is created and shown.
        aboutWindow *second = shared::aboutWindow();
        QVERIFY(second->isVisible());
        QCOMPARE(openWindows<aboutWindow>(), QList<aboutWindow *>{second});
    }

    void theAboutItemShowsTheOneWindow()
    {
        Tovrin *main = shared::Tovrin();
        main->AboutItem()->trigger();
        // Triggering twice must still leave one window open.
        main->AboutItem()->trigger();
        const QList<aboutWindow *> open = openWindows<aboutWindow>();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first(), shared::aboutWindow());
        QCOMPARE(quits.codes, QList<int>());
    }

    void drawsTheIconStretchedOverTheCanvas()
    {
        installIcon(bandedIcon({Qt::red, Qt::green, Qt::blue, Qt::yellow}));
        const QImage canvas = renderedCanvas(shared::aboutWindow());
        QCOMPARE(canvas.size(), QSize(112, 100));

        // Each band is 28 pixels wide and runs the full height: stretched, not fitted.
        const struct { int x; QColor color; } bands[] = {{0, Qt::red}, {14, Qt::red}, {42, Qt::green},
                                                         {70, Qt::blue}, {98, Qt::yellow}, {111, Qt::yellow}};
        // Samples the band centres 14, 42, 70, 98 (28 pixels apart) and the edges 0 and 111, each
        // at top, middle and bottom rows.
        for (const auto &band : bands) {
            for (const int y : {0, 50, 99})
                QCOMPARE(canvas.pixelColor(band.x, y), band.color);
        }
    }

    void readsTheIconOnEveryPaint()
    {
        installIcon(bandedIcon({Qt::red, Qt::red, Qt::red, Qt::red}));
        aboutWindow *window = shared::aboutWindow();
        QCOMPARE(renderedCanvas(window).pixelColor(56, 50), QColor(Qt::red));

        // Replacing the file between grabs must change the colour, so a decoded image from the
        // first paint cannot be reused.
        installIcon(bandedIcon({Qt::blue, Qt::blue, Qt::blue, Qt::blue}));
        QCOMPARE(renderedCanvas(window).pixelColor(56, 50), QColor(Qt::blue));
    }

    void noIconLeavesTheCanvasEmpty_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("present");
        // Rows where present is false skip installIcon, so no file exists; the other two write
        // bytes that are not a picture.
        QTest::addRow("missing") << QByteArray() << false;
        QTest::addRow("not a picture") << QByteArray("\x00\x01garbage, not an image\xff", 25) << true;
        QTest::addRow("empty file") << QByteArray() << true;
    }

    void noIconLeavesTheCanvasEmpty()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, present);
        if (present)
            installIcon(bytes);
        aboutWindow *window = shared::aboutWindow();
        const QImage canvas = renderedCanvas(window);
        // Every pixel must equal the palette's Window colour, so nothing at all may be drawn.
        const QColor background = window->Canvas1()->palette().color(QPalette::Window);
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                if (canvas.pixelColor(x, y) != background)
                    QFAIL(qPrintable(QStringLiteral("drawn at %1, %2").arg(x).arg(y)));
            }
        }
        // A missing or bad icon must not hide the label.
        QVERIFY(window->Label1()->isVisible());
    }

    void theBuildMakesTheApplicationIcon()
    {
        // The executable's resources folder sits one level above the tests.
        QImageReader reader(QCoreApplication::applicationDirPath() + QStringLiteral("/../resources/App.icns"));
        // The built icon must be an icns image, square, with an alpha channel.
        QCOMPARE(reader.format(), QByteArray("icns"));
        const QImage image = reader.read();
        QVERIFY(!image.isNull());
        QCOMPARE(image.width(), image.height());
        QVERIFY(image.hasAlphaChannel());
    }
};

QTEST_MAIN(tst_aboutWindow)
#include "tst_aboutWindow.moc"
