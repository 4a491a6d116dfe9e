/*
 * Gives the month-grid control all of its positions as plain arithmetic on pixel numbers, with no
 * widget state. squareAround and pixelUnder go between a cell's centre and its drawn square or a
 * clicked point, boundedCellSize clamps the cell size, and firstRowY, startX and lay place each
 * day's centre and give the control's size.
 */
#include "calendar/MonthGrid.h"

#include <QWidget>

#include <cstdlib>

namespace MonthGrid {

Square squareAround(Point centre, qint64 width, qint64 height)
{
    // Truncation runs toward zero, so centre x 5 with width 3 gives 3.5, which becomes 3, and
    // centre x 0 with width 3 gives -1.5, which becomes -1.
    return {qint64(double(centre.x) - double(width) * 0.5), qint64(double(centre.y) - double(height) * 0.5), width,
            height};
}

std::optional<Point> pixelUnder(Point centre, qint64 width, qint64 height, Point point)
{
    const qint64 halfWidth = width / 2;
    const qint64 halfHeight = height / 2;
    // With centre (50, 50) and width 10, the half width is 5: point x 54 gives pixel x 9, while x
    // 55 is outside and gives nothing.
    if (std::abs(point.x - centre.x) >= halfWidth || std::abs(point.y - centre.y) >= halfHeight)
        return std::nullopt;
    return Point{point.x - centre.x + halfWidth, point.y - centre.y + halfHeight};
}

qint64 boundedCellSize(qint64 size)
{
    constexpr qint64 largest = (QWIDGETSIZE_MAX - 1) / 7 + 1; // seven columns step by size - 1
    // A size of zero or less becomes 1, and anything above largest becomes largest.
    return qBound(qint64(1), size, largest);
}

qint64 firstRowY(qint64 cellSize, bool topTrim)
{
    return topTrim ? cellSize / 2 : cellSize / 2 + 28;
}

qint64 startX(qint64 column, qint64 cellSize, qint64 firstColumnX)
{
    return column * cellSize - firstColumnX;
}

Layout lay(qint64 start, qint64 top, qint64 size, qint64 days, qint64 cellSize, qint64 firstColumnX)
{
    Layout layout;
    // Not an integer division: with an odd size the first row lies a pixel right of the others.
    qint64 x = qint64(double(start) - double(start) / double(size) + 1.0);
    qint64 y = top;
    for (qint64 day = 1; day <= days; ++day) {
        // With size 10, a row wraps once x passes 70. The width recorded is the x reached at that
        // wrap, so only the last wrap's value is kept.
        if (7 * size < x) {
            y = y + size - 1;
            layout.width = x + 1 - cellSize / 2;
            x = firstColumnX;
        }
        layout.centres.push_back({x, y});
        x = x + size - 1;
    }
    layout.height = cellSize / 2 + y;
    return layout;
}

}
