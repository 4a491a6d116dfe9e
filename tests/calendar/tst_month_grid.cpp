/*
 * Exercises MonthGrid's free functions with plain numbers. lay turns a start x, a first-row y, the
 * cell size, a day count and two more size values (the tests pass the size and half of it) into
 * cell centres, an optional width and a height. squareAround turns a centre into its square's
 * corner. pixelUnder maps a press to a pixel inside one cell's picture, or to none. startX and
 * firstRowY produce lay's first two arguments. The metatype declarations and toString
 * specialisations let points and optional points serve as data columns and appear in failure
 * messages.
 */
#include "calendar/MonthGrid.h"

#include <QTest>

#include <map>

Q_DECLARE_METATYPE(MonthGrid::Point)
Q_DECLARE_METATYPE(std::optional<MonthGrid::Point>)

namespace QTest {
// QTest frees the string returned by qstrdup after printing it.
template<>
char *toString(const MonthGrid::Point &point)
{
    return qstrdup(qPrintable(QStringLiteral("(%1, %2)").arg(point.x).arg(point.y)));
}
template<>
char *toString(const std::optional<MonthGrid::Point> &point)
{
    return point ? toString(*point) : qstrdup("no pixel");
}
}

// The month's geometry from numbers alone: where the cells lie, the squares they cover,
// the control's size and the pixel that a press falls on. Nothing is painted here.
class MonthGridTest : public QObject
{
    Q_OBJECT

private slots:
    // start is column × size - size / 2, for the 1-based column of day 1. A Wednesday gives 4 × 32
    // - 16 = 112 and 4 × 38 - 19 = 133. The first centre is still the column's own x, 16 + 3 × 31
    // = 109. The width is the rightmost centre plus half a cell, 202 + 16 = 218. The height is the
    // last row's y plus half a cell, 168 + 16 = 184.
    void layout_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("top");
        QTest::addColumn<qint64>("days");
        QTest::addColumn<QList<qint64>>("firstRow"); // x of the first row's cells
        QTest::addColumn<QList<qint64>>("laterRows"); // x of the seven columns of every later row
        QTest::addColumn<QList<qint64>>("rows");      // y of each row
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        const QList<qint64> columns32{16, 47, 78, 109, 140, 171, 202};
        const QList<qint64> columns38{19, 56, 93, 130, 167, 204, 241};
        // 31 days from a Wednesday: start 4 x size - size / 2.
        QTest::newRow("worked example, defaults")
            << qint64(32) << qint64(112) << qint64(44) << qint64(31) << columns32.mid(3) << columns32
            << QList<qint64>{44, 75, 106, 137, 168} << qint64(218) << qint64(184);
        QTest::newRow("worked example, main window")
            << qint64(38) << qint64(133) << qint64(19) << qint64(31) << columns38.mid(3) << columns38
            << QList<qint64>{19, 56, 93, 130, 167} << qint64(260) << qint64(186);
        // 31 days from a Friday.
        QTest::newRow("six rows, main window")
            << qint64(38) << qint64(209) << qint64(19) << qint64(31) << columns38.mid(5) << columns38
            << QList<qint64>{19, 56, 93, 130, 167, 204} << qint64(260) << qint64(223);
        // 28 days from a Sunday.
        QTest::newRow("four rows, main window") << qint64(38) << qint64(19) << qint64(19) << qint64(28) << columns38
                                                << columns38 << QList<qint64>{19, 56, 93, 130} << qint64(260)
                                                << qint64(149);
        // Odd sizes: the first row lies one pixel right of the later ones.
        QTest::newRow("odd, from a Sunday")
            << qint64(33) << qint64(17) << qint64(44) << qint64(31) << QList<qint64>{17, 49, 81, 113, 145, 177, 209}
            << QList<qint64>{16, 48, 80, 112, 144, 176, 208} << QList<qint64>{44, 76, 108, 140, 172} << qint64(225)
            << qint64(188);
        // With size 37, half is 18 and start is 4 × 37 - 18 = 130. The first row lies at 127, 163,
        // 199, 235 and the later rows at 18 + 36k. The width comes from the first row: 235 + 18 =
        // 253.
        QTest::newRow("odd, trimmed, from a Wednesday")
            << qint64(37) << qint64(130) << qint64(18) << qint64(30) << QList<qint64>{127, 163, 199, 235}
            << QList<qint64>{18, 54, 90, 126, 162, 198, 234} << QList<qint64>{18, 54, 90, 126, 162} << qint64(253)
            << qint64(180);
    }

    // The first firstRow.size() days use firstRow. Each later index counts from the second row:
    // its column is later % 7 and its row is 1 + later / 7.
    void layout()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, start);
        QFETCH(qint64, top);
        QFETCH(qint64, days);
        QFETCH(QList<qint64>, firstRow);
        QFETCH(QList<qint64>, laterRows);
        QFETCH(QList<qint64>, rows);
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        const MonthGrid::Layout layout = MonthGrid::lay(start, top, size, days, size, size / 2);
        QCOMPARE(qint64(layout.centres.size()), days);
        for (qint64 index = 0; index < days; ++index) {
            const qint64 later = index - firstRow.size();
            const MonthGrid::Point expected = later < 0
                ? MonthGrid::Point{firstRow.at(index), rows.at(0)}
                : MonthGrid::Point{laterRows.at(later % 7), rows.at(1 + later / 7)};
            QCOMPARE(layout.centres.at(std::size_t(index)), expected);
        }
        // A grid of more than one row must report a width.
        QVERIFY(layout.width);
        QCOMPARE(*layout.width, width);
        QCOMPARE(layout.height, height);
    }

    // Seven days from a Sunday fill one row. lay then reports no width, only a height of 19 + 19 =
    // 38.
    void oneRowKeepsTheWidth()
    {
        const MonthGrid::Layout layout = MonthGrid::lay(19, 19, 38, 7, 38, 19);
        QVERIFY(!layout.width);
        QCOMPARE(layout.height, 38);
    }

    void smallCellSizesPutEightInARow_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("16") << qint64(16) << QList<int>{7, 7, 7, 7, 3};
        QTest::newRow("15") << qint64(15) << QList<int>{7, 8, 8, 8};
        QTest::newRow("14") << qint64(14) << QList<int>{8, 8, 8, 7};
    }

    // Cells are counted per distinct y. std::map keeps the ys sorted, so the counts come out row
    // by row, top to bottom.
    void smallCellSizesPutEightInARow()
    {
        QFETCH(qint64, size);
        QFETCH(QList<int>, rows);
        // 31 days from a Sunday.
        const MonthGrid::Layout layout = MonthGrid::lay(size - size / 2, size / 2 + 28, size, 31, size, size / 2);
        std::map<qint64, int> lengths;
        for (const MonthGrid::Point &centre : layout.centres)
            ++lengths[centre.y];
        QList<int> found;
        for (const auto &[y, count] : lengths)
            found.append(count);
        QCOMPARE(found, rows);
    }

    // The corner is the centre minus half the size. With 32: 109 - 16 = 93 and 44 - 16 = 28.
    void squareAround_data()
    {
        QTest::addColumn<MonthGrid::Point>("centre");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<MonthGrid::Point>("corner");
        QTest::newRow("32") << MonthGrid::Point{109, 44} << qint64(32) << MonthGrid::Point{93, 28};
        QTest::newRow("38, at the edges") << MonthGrid::Point{19, 19} << qint64(38) << MonthGrid::Point{0, 0};
        // Half of 33 is 16.5: 17 - 16.5 and 44 - 16.5 are cut down, 16 - 16.5 is cut up to 0.
        QTest::newRow("33, first row") << MonthGrid::Point{17, 44} << qint64(33) << MonthGrid::Point{0, 27};
        QTest::newRow("33, later row") << MonthGrid::Point{16, 76} << qint64(33) << MonthGrid::Point{0, 59};
        QTest::newRow("33, inner") << MonthGrid::Point{113, 140} << qint64(33) << MonthGrid::Point{96, 123};
    }

    void squareAround()
    {
        QFETCH(MonthGrid::Point, centre);
        QFETCH(qint64, size);
        QFETCH(MonthGrid::Point, corner);
        QCOMPARE(MonthGrid::squareAround(centre, size, size), (MonthGrid::Square{corner.x, corner.y, size, size}));
    }

    // The pixel is press - centre + half, and it is accepted only from 1 up to 2 × half - 1. With
    // size 38, a press at x 37 gives 37 - 19 + 19 = 37. A press at 38 gives 38, one past the
    // range. A press at 0 gives 0, below it.
    void pixelUnder_data()
    {
        using MonthGrid::Point;
        QTest::addColumn<Point>("centre");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<Point>("press");
        QTest::addColumn<std::optional<Point>>("pixel");
        const std::optional<Point> none;
        QTest::newRow("centre") << Point{19, 19} << qint64(38) << Point{19, 19} << std::optional(Point{19, 19});
        QTest::newRow("far corner") << Point{19, 19} << qint64(38) << Point{37, 37} << std::optional(Point{37, 37});
        QTest::newRow("exactly half a cell right") << Point{19, 19} << qint64(38) << Point{38, 19} << none;
        QTest::newRow("exactly half a cell down") << Point{19, 19} << qint64(38) << Point{19, 38} << none;
        // The same press at x 38 belongs to the neighbour centred at 56: 38 - 56 + 19 = 1.
        QTest::newRow("the neighbour's first column") << Point{56, 19} << qint64(38) << Point{38, 19}
                                                      << std::optional(Point{1, 19});
        QTest::newRow("column 0") << Point{19, 19} << qint64(38) << Point{0, 19} << none;
        // With an odd size half a cell is 16: the pixel between two neighbours belongs to neither.
        QTest::newRow("33, last column of a cell") << Point{17, 44} << qint64(33) << Point{32, 44}
                                                   << std::optional(Point{31, 16});
        // With size 33, half is 16. Here 33 - 17 + 16 = 32 is past 31, and from the right 33 - 49
        // + 16 = 0 is below 1.
        QTest::newRow("33, between two cells, left") << Point{17, 44} << qint64(33) << Point{33, 44} << none;
        QTest::newRow("33, between two cells, right") << Point{49, 44} << qint64(33) << Point{33, 44} << none;
        QTest::newRow("33, first column of the next") << Point{49, 44} << qint64(33) << Point{34, 44}
                                                      << std::optional(Point{1, 16});
        // Vertically the same rule holds: 29 - 44 + 16 = 1 is accepted, while 28 gives 0 and is
        // refused.
        QTest::newRow("33, top row") << Point{17, 44} << qint64(33) << Point{17, 29} << std::optional(Point{16, 1});
        QTest::newRow("33, above") << Point{17, 44} << qint64(33) << Point{17, 28} << none;
    }

    void pixelUnder()
    {
        QFETCH(MonthGrid::Point, centre);
        QFETCH(qint64, size);
        QFETCH(MonthGrid::Point, press);
        QFETCH(std::optional<MonthGrid::Point>, pixel);
        QCOMPARE(MonthGrid::pixelUnder(centre, size, size, press), pixel);
    }

    // startX(7, 38, 19) is 7 × 38 - 19 = 247, and startX(4, 33, 16) is 132 - 16 = 116. firstRowY
    // adds the 28-pixel band to half the size unless trimmed: 28 + 16 = 44 for both 32 and 33, and
    // 19 for a trimmed 38.
    void startAndFirstRow()
    {
        QCOMPARE(MonthGrid::startX(1, 32, 16), 16);
        QCOMPARE(MonthGrid::startX(7, 38, 19), 247);
        QCOMPARE(MonthGrid::startX(4, 33, 16), 116);
        QCOMPARE(MonthGrid::firstRowY(32, false), 44);
        QCOMPARE(MonthGrid::firstRowY(38, true), 19);
        QCOMPARE(MonthGrid::firstRowY(33, false), 44);
    }
};

QTEST_APPLESS_MAIN(MonthGridTest)
#include "tst_month_grid.moc"
