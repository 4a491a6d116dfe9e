#pragma once

#include "platform/Picture.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

// Drawing into a picture, or through a painter that someone else owns (a control's paint).
// The settings (fore colour, text size, font, bold, italic, underline) stay until changed.
// Colours take an alpha from 0 (opaque) to 255 (fully transparent). Text sizes are pixel
// sizes, and text is drawn with the left end of its baseline at the given point, so that
// pixel offsets within a cell hold whatever the font.
class Graphics
{
public:
    explicit Graphics(Picture &picture);
    explicit Graphics(QPainter &painter);
    Graphics(const Graphics &) = delete;
    Graphics &operator=(const Graphics &) = delete;

    void setForeColor(qint64 red, qint64 green, qint64 blue, qint64 alpha = 0);
    QColor foreColor() const { return m_color; } // in Qt's terms: alpha 255 is opaque
    void setTextSize(qint64 pixels) { m_textSize = pixels; }
    qint64 textSize() const { return m_textSize; }
    void setTextFont(const QString &family) { m_textFont = family; }
    QString textFont() const { return m_textFont; }
    void setBold(bool on) { m_bold = on; }
    bool bold() const { return m_bold; }
    void setItalic(bool on) { m_italic = on; }
    bool italic() const { return m_italic; }
    void setUnderline(bool on) { m_underline = on; }
    bool underline() const { return m_underline; }

    void clearRect(qint64 x, qint64 y, qint64 width, qint64 height); // back to white
    void fillRect(qint64 x, qint64 y, qint64 width, qint64 height);
    void drawRect(qint64 x, qint64 y, qint64 width, qint64 height); // outline within the rectangle
    void drawString(const QString &text, qint64 x, qint64 y);
    void drawPicture(const Picture &picture, qint64 x, qint64 y);
    void drawPicture(const Picture &picture, qint64 x, qint64 y, qint64 width, qint64 height, qint64 sourceX,
                     qint64 sourceY, qint64 sourceWidth, qint64 sourceHeight);
    // The colour at a point of a picture's graphics; an invalid colour elsewhere.
    QColor pixel(double x, double y) const;

    // What a graphics was asked to draw, with the settings it drew with.
    struct Call
    {
        enum Kind { Clear, Fill, Outline, Text, Picture };
        Kind kind;
        const ::Picture *target; // the picture drawn into, null when drawing through a painter
        QRect rect;              // the rectangle, or where a picture went
        QString text;
        QPoint at;               // a text's baseline start
        QColor color;            // in Qt's terms
        qint64 textSize;
        QString textFont;
        bool bold, italic, underline;
    };
    // Tests see every drawing call through this; an empty recorder stops it.
    static void setRecorder(std::function<void(const Call &)> recorder);

private:
    QPainter &painter();
    void record(Call::Kind kind, const QRect &rect, const QString &text = QString(), QPoint at = QPoint()) const;
    void applyFont();
    void fillWith(const QRect &rect, const QColor &color);

    ::Picture *m_picture = nullptr;
    std::optional<QPainter> m_ownPainter; // begun on first use, for a picture
    QPainter *m_painter = nullptr;

    QColor m_color = Qt::black;
    qint64 m_textSize = 0; // 0: the font's own size
    QString m_textFont = QStringLiteral("System");
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;

    struct FontKey
    {
        qint64 size;
        QString family;
        bool bold, italic, underline;
        bool operator==(const FontKey &) const = default;
    };
    std::optional<FontKey> m_appliedFont;
};
