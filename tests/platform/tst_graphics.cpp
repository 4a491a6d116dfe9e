/*
 * Tests pictures that get a grey mask on demand, and a Graphics object that draws on one picture
 * with settings that stay in force between calls. Drawing a masked picture blends it with the
 * target by the mask's grey level, black showing the picture and white the target beneath. A
 * recorder set through Graphics::setRecorder receives one Call per drawing operation with the
 * settings then in force, and the test clears it again afterwards. The other cases pin down text
 * on its baseline, rectangle edges, alpha counted as transparency, and scaling from a source
 * rectangle.
 */
#include "platform/Graphics.h"

#include <QTest>

// Pictures with their grey masks, and graphics that keep their settings.
class GraphicsTest : public QObject
{
    Q_OBJECT

private:
    // Shared pictures filled with one colour, so a test can draw into one and then draw it onto
    // another.
    static PictureRef filled(int width, int height, const QColor &colour)
    {
        auto picture = std::make_shared<Picture>(width, height);
        picture->image().fill(colour);
        return picture;
    }

private slots:
    void newPictures()
    {
        Picture picture(4, 3);
        QCOMPARE(picture.depth(), 32);
        // A new picture is 32 bits deep and filled with white.
        QCOMPARE(picture.image().pixelColor(3, 2), QColor(Qt::white));
        QVERIFY(!picture.hasMask());
        // The mask exists only from the first call to mask() on, and later calls return the same
        // one.
        Picture &mask = picture.mask();
        QVERIFY(picture.hasMask());
        QCOMPARE(&picture.mask(), &mask); // made once
        QCOMPARE(QSize(mask.width(), mask.height()), QSize(4, 3));
        QCOMPARE(mask.image().pixelColor(0, 0), QColor(Qt::black)); // a new mask hides nothing
        // A zero width gives a null picture.
        QVERIFY(Picture(0, 5).isNull());
    }

    void maskDecidesHowFarThePictureShows_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("even"); // the whole mask one level, or one pixel elsewhere apart
        QTest::addColumn<QColor>("result");
        QTest::newRow("black, even") << 0 << true << QColor(255, 0, 0);
        QTest::newRow("white, even") << 255 << true << QColor(0, 0, 255);
        // Grey 51 is a fifth of 255, so a fifth of the blue shows through: red 204 and blue 51.
        QTest::newRow("grey, even") << 51 << true << QColor(204, 0, 51);
        QTest::newRow("black, uneven") << 0 << false << QColor(255, 0, 0);
        QTest::newRow("white, uneven") << 255 << false << QColor(0, 0, 255);
        QTest::newRow("grey, uneven") << 51 << false << QColor(204, 0, 51);
    }

    void maskDecidesHowFarThePictureShows()
    {
        QFETCH(int, level);
        QFETCH(bool, even);
        QFETCH(QColor, result);
        const PictureRef red = filled(4, 4, Qt::red);
        {
            // The mask is drawn through its own Graphics in an inner scope, which ends before the
            // red picture is used.
            Graphics mask(red->mask());
            mask.setForeColor(level, level, level);
            mask.fillRect(0, 0, 4, 4);
            // The uneven mask differs only at pixel (3, 3), away from the pixel read at (1, 1), so
            // the blend there is unchanged but uniformMaskLevel reports -1.
            if (!even) {
                mask.setForeColor(255 - level, 255 - level, 255 - level);
                mask.fillRect(3, 3, 1, 1);
            }
        }
        QCOMPARE(red->uniformMaskLevel(), even ? level : -1);
        const PictureRef blue = filled(4, 4, Qt::blue);
        Graphics g(*blue);
        g.drawPicture(*red, 0, 0);
        const QColor shown = g.pixel(1, 1);
        // One step of tolerance in red and blue allows for rounding in the blend.
        QVERIFY2(qAbs(shown.red() - result.red()) <= 1 && shown.green() == 0 && qAbs(shown.blue() - result.blue()) <= 1,
                 qPrintable(shown.name()));
    }

    void settingsStayUntilChanged()
    {
        std::vector<Graphics::Call> calls;
        Graphics::setRecorder([&](const Graphics::Call &call) { calls.push_back(call); });
        Picture picture(40, 40);
        Graphics g(picture);
        g.setForeColor(10, 20, 30, 55);
        g.setTextSize(14);
        g.setTextFont(QStringLiteral("Liberation Sans"));
        g.setBold(true);
        g.setItalic(true);
        g.setUnderline(true);
        g.drawString(QStringLiteral("a"), 1, 20);
        g.fillRect(0, 0, 2, 2);
        g.drawString(QStringLiteral("b"), 5, 20);
        // An empty recorder stops recording before `calls`, captured by reference, goes out of
        // scope.
        Graphics::setRecorder({});

        // Only the two strings and the rectangle are recorded; the setters add no calls, yet every
        // call carries all the settings.
        QCOMPARE(int(calls.size()), 3);
        for (const Graphics::Call &call : calls) {
            QCOMPARE(call.color, QColor(10, 20, 30, 200)); // alpha 55 transparent is 200 opaque
            QCOMPARE(call.textSize, 14);
            QCOMPARE(call.textFont, QStringLiteral("Liberation Sans"));
            QVERIFY(call.bold && call.italic && call.underline);
            QCOMPARE(call.target, &picture);
        }
        // `at` holds the point given to drawString, here that of the second string.
        QCOMPARE(calls.at(2).at, QPoint(5, 20));
    }

    void textStandsOnItsBaseline()
    {
        Picture picture(60, 60);
        Graphics g(picture);
        g.setForeColor(0, 0, 0);
        g.setTextSize(20);
        g.setTextFont(QStringLiteral("Liberation Sans"));
        g.drawString(QStringLiteral("H"), 10, 40);
        QRect ink;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 60; ++x) {
                // Any pixel with red below 128 counts as ink, which includes dark anti-aliased
                // edges.
                if (g.pixel(x, y).red() < 128)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        QCOMPARE(ink.bottom(), 39); // the baseline is the row below the letter
        // At size 20 the capital's top falls 12 to 20 rows above the baseline, and its left edge
        // lies within three pixels of x 10.
        QVERIFY(ink.top() >= 40 - 20 && ink.top() <= 40 - 12);
        QVERIFY(ink.left() >= 10 && ink.left() <= 13);
    }

    void rectangles()
    {
        Picture picture(10, 10);
        Graphics g(picture);
        g.setForeColor(255, 0, 0);
        g.drawRect(2, 2, 5, 5); // the outline stays inside the five pixels
        QCOMPARE(g.pixel(2, 2), QColor(Qt::red));
        // Fractional coordinates read the pixel they fall in: (6.9, 6.2) is pixel (6, 6), the far
        // corner of the five-pixel outline from (2, 2), while (7, 7) lies outside it.
        QCOMPARE(g.pixel(6.9, 6.2), QColor(Qt::red));
        QCOMPARE(g.pixel(4, 4), QColor(Qt::white));
        QCOMPARE(g.pixel(7, 7), QColor(Qt::white));
        // Alpha 255 means fully transparent here, so the fill leaves the outline as it was.
        g.setForeColor(0, 0, 255, 255); // fully transparent: no change
        g.fillRect(0, 0, 10, 10);
        QCOMPARE(g.pixel(2, 2), QColor(Qt::red));
        g.setForeColor(0, 0, 255);
        g.fillRect(0, 0, 3, 3);
        QCOMPARE(g.pixel(2, 2), QColor(Qt::blue));
        g.clearRect(0, 0, 10, 10);
        QCOMPARE(g.pixel(2, 2), QColor(Qt::white));
        // A point outside the picture gives an invalid colour.
        QVERIFY(!g.pixel(10, 0).isValid());
    }

    void scaledFromASourceRectangle()
    {
        const PictureRef source = filled(4, 4, Qt::green);
        {
            Graphics g(*source);
            g.setForeColor(255, 0, 0);
            g.fillRect(2, 2, 2, 2);
        }
        Picture target(8, 8);
        Graphics g(target);
        // The source rectangle (2, 0, 2, 4) is two green rows over two red rows; drawn into 8 by 8
        // it is four times as wide and twice as tall, so rows 0 to 3 come out green and rows 4 to
        // 7 red.
        g.drawPicture(*source, 0, 0, 8, 8, 2, 0, 2, 4); // the right half, four times as wide
        QCOMPARE(g.pixel(7, 0), QColor(Qt::green));
        QCOMPARE(g.pixel(0, 3), QColor(Qt::green));
        QCOMPARE(g.pixel(0, 4), QColor(Qt::red));
        QCOMPARE(g.pixel(7, 7), QColor(Qt::red));
    }
};

QTEST_MAIN(GraphicsTest)
#include "tst_graphics.moc"
