/*
 * Bridges Qt's paint, mouse and open notifications to overridable Event_ handlers. Each handler
 * runs through runHandler, so an exception is reported rather than escaping.
 */
#include "platform/Canvas.h"

#include "platform/Application.h"
#include "platform/Graphics.h"

#include <QMouseEvent>
#include <QPainter>

Canvas::Canvas(QWidget *parent)
    : QWidget(parent)
{
}

void Canvas::open()
{
    runHandler([this] { Event_Open(); });
}

bool Canvas::Event_MouseDown(qint64, qint64)
{
    return false;
}

void Canvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (Backdrop) {
        Graphics graphics(painter);
        // The backdrop is drawn first, so Event_Paint draws over it.
        graphics.drawPicture(*Backdrop, 0, 0);
    }
    runHandler([&] { Event_Paint(painter); });
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    bool taken = false;
    const QPoint at = event->position().toPoint();
    runHandler([&] { taken = Event_MouseDown(at.x(), at.y()); });
    // If the handler throws, taken stays false. An unaccepted press goes on to the parent widget.
    event->setAccepted(taken);
}
