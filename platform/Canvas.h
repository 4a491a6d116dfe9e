#pragma once

#include "platform/Picture.h"

#include <QWidget>

// A drawing surface with the framework's open, paint and mouse-down events.
// The host window runs open() once while it builds itself.
class Canvas : public QWidget
{
    Q_OBJECT
public:
    explicit Canvas(QWidget *parent = nullptr);

    void open();

    // A picture behind what the canvas draws, placed unscaled at its top-left corner; none by default.
    PictureRef Backdrop;

protected:
    virtual void Event_Open() {}
    virtual void Event_Paint(QPainter &) {}
    virtual bool Event_MouseDown(qint64 x, qint64 y);

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};
