#pragma once

#include "platform/Picture.h"

#include <QString>

#include <memory>

// One day cell of the month grid. Shared by reference: the cell list and the
// last-hit cell each hold it.
class Cell
{
public:
    PictureRef Image;
    qint64 X = 0;
    qint64 Y = 0;
    QString Text;
    qint64 Month = 0;
    qint64 Day = 0;
    qint64 Year = 0;
    QString MsgText;
    qint64 MsgMonth = 0;
    qint64 MsgDay = 0;
    qint64 MsgYear = 0;
};

using CellRef = std::shared_ptr<Cell>;
