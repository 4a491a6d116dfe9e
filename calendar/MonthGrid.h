#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

// Where the cells of a month lie, worked out from numbers alone. The layout, the painting
// and the hit test of the month-grid control all take their positions from here.
namespace MonthGrid {

struct Point
{
    qint64 x = 0;
    qint64 y = 0;
    friend bool operator==(const Point &, const Point &) = default;
};

// The square that a picture of width by height centred on a point covers.
struct Square
{
    qint64 x = 0;
    qint64 y = 0;
    qint64 width = 0;
    qint64 height = 0;
    friend bool operator==(const Square &, const Square &) = default;
};

// Its corner is the centre less half the picture, truncated toward zero: an odd size
// puts it half a pixel nearer the centre's side of zero, not a whole pixel up and left.
Square squareAround(Point centre, qint64 width, qint64 height);

// The pixel of a width by height picture centred on centre that a point falls on, when the
// point lies strictly within half the picture (each half truncated) of the centre.
std::optional<Point> pixelUnder(Point centre, qint64 width, qint64 height, Point point);

// A cell is at least one pixel, and the seven columns of the grid fit in the largest control.
qint64 boundedCellSize(qint64 size);

// The centre of the first row: half a cell down, and below the 28-pixel heading band unless
// that band is left out.
qint64 firstRowY(qint64 cellSize, bool topTrim);

// The centre x from which day 1 is placed: its weekday column (1 = Sunday) in whole cells,
// less the centre of the first column.
qint64 startX(qint64 column, qint64 cellSize, qint64 firstColumnX);

// The cells of a month and the control's size that they give.
struct Layout
{
    std::vector<Point> centres;  // day d at index d - 1
    std::optional<qint64> width; // the right edge at the last row wrap; none when no row wrapped
    qint64 height = 0;           // the bottom edge of the last row
};

// Lays out days cells of size pixels (1 or more), the first row centred at y = top and day 1
// placed from the start x. Columns and rows step by size - 1, so neighbours share a pixel
// line; a row wraps back to firstColumnX once x has passed seven cells. cellSize gives the
// half cell between the outermost centres and the control's edges.
Layout lay(qint64 start, qint64 top, qint64 size, qint64 days, qint64 cellSize, qint64 firstColumnX);

}
