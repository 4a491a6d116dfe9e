// Draws the application's icon, a page of a wall calendar, and writes it as an ICNS file.
// Run by the build: make_icon <output.icns>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {
constexpr int Size = 512;

void drawPage(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF page(56, 72, 400, 400);

    // A soft shadow, the white page, then the red band on top.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(page.translated(8, 12), 48, 48);
    painter.setBrush(QColor(250, 250, 247));
    painter.drawRoundedRect(page, 48, 48);

    QPainterPath band;
    band.addRoundedRect(page, 48, 48);
    QPainterPath top;
    top.addRect(QRectF(page.left(), page.top(), page.width(), 120));
    painter.setBrush(QColor(214, 48, 49));
    painter.drawPath(band.intersected(top));

    // The rings that hold the page.
    for (const qreal x : {160.0, 352.0}) {
        painter.setBrush(QColor(70, 70, 70));
        painter.drawRoundedRect(QRectF(x - 14, 40, 28, 76), 14, 14);
        painter.setBrush(QColor(180, 180, 180));
        painter.drawRoundedRect(QRectF(x - 8, 46, 16, 48), 8, 8);
    }

    // A grid of days, today's in green as the calendar shows it.
    const qreal cell = 48, left = 88, topRow = 222;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 7; ++column) {
            const bool today = row == 2 && column == 3;
            painter.setBrush(today ? QColor(0, 200, 0) : QColor(205, 205, 200));
            painter.drawRoundedRect(QRectF(left + column * cell, topRow + row * cell, cell - 12, cell - 12), 6, 6);
        }
    }
}
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon <output.icns>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QImage icon(Size, Size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    drawPage(painter);
    painter.end();

    QImageWriter writer(QString::fromLocal8Bit(argv[1]), "icns");
    if (!writer.write(icon)) {
        std::fprintf(stderr, "make_icon: %s\n", qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
