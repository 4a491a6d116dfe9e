/*
 * Turns each call of a Graphics into painting on a picture's QImage or through a borrowed
 * QPainter, using its current settings. Every drawing call first reports itself and those settings
 * to the process-wide recorder, when one is set, and only afterwards skips a null target or an
 * empty size, so tests also see calls that draw nothing. A picture's painter begins lazily on
 * first need and ends when the Graphics is destroyed.
 */
#include "platform/Graphics.h"

#include <QtGlobal>

namespace {
std::function<void(const Graphics::Call &)> &recorder()
{
    static std::function<void(const Graphics::Call &)> current;
    return current;
}

int component(qint64 value)
{
    // Colour arguments are clamped, so 300 gives 255 and -5 gives 0.
    return int(qBound(qint64(0), value, qint64(255)));
}

QRect rectOf(qint64 x, qint64 y, qint64 width, qint64 height)
{
    return QRect(int(x), int(y), int(width), int(height));
}
}

Graphics::Graphics(Picture &picture)
    : m_picture(&picture)
{
}

Graphics::Graphics(QPainter &painter)
    : m_painter(&painter)
{
}

void Graphics::setRecorder(std::function<void(const Call &)> newRecorder)
{
    recorder() = std::move(newRecorder);
}

void Graphics::record(Call::Kind kind, const QRect &rect, const QString &text, QPoint at) const
{
    // The call is recorded with the settings as they stand, and a null target when drawing through
    // a painter.
    if (recorder())
        recorder()({kind, m_picture, rect, text, at, m_color, m_textSize, m_textFont, m_bold, m_italic, m_underline});
}

QPainter &Graphics::painter()
{
    // Only a picture-bound Graphics reaches this without a painter. The painter it begins on the
    // picture's image stays active for the rest of this object's life.
    if (!m_painter) {
        m_ownPainter.emplace(&m_picture->image());
        m_painter = &*m_ownPainter;
    }
    return *m_painter;
}

void Graphics::setForeColor(qint64 red, qint64 green, qint64 blue, qint64 alpha)
{
    // Turns the caller's alpha (0 opaque) into Qt's (255 opaque): 64 gives Qt alpha 191.
    m_color = QColor(component(red), component(green), component(blue), 255 - component(alpha));
}

void Graphics::fillWith(const QRect &rect, const QColor &color)
{
    // A null picture has no pixels to paint, so nothing is drawn.
    if (m_picture && m_picture->isNull())
        return;
    // A picture filled whole with an opaque colour needs no painter.
    if (m_picture && !m_painter && color.alpha() == 255 && rect.contains(m_picture->image().rect())) {
        // The direct fill needs no painter to be open on the image yet. A rectangle larger than
        // the image still counts, so clearRect(0, 0, 10000, 10000) on a 100×100 picture takes this
        // path.
        m_picture->image().fill(color);
        return;
    }
    painter().fillRect(rect, color);
}

void Graphics::clearRect(qint64 x, qint64 y, qint64 width, qint64 height)
{
    const QRect rect = rectOf(x, y, width, height);
    record(Call::Clear, rect);
    // Clearing ignores the fore colour and always paints opaque white.
    fillWith(rect, Qt::white);
}

void Graphics::fillRect(qint64 x, qint64 y, qint64 width, qint64 height)
{
    const QRect rect = rectOf(x, y, width, height);
    record(Call::Fill, rect);
    fillWith(rect, m_color);
}

void Graphics::drawRect(qint64 x, qint64 y, qint64 width, qint64 height)
{
    const QRect rect = rectOf(x, y, width, height);
    record(Call::Outline, rect);
    // A width or height below 1 outlines nothing, though the call was already recorded.
    if ((m_picture && m_picture->isNull()) || width < 1 || height < 1)
        return;
    QPainter &p = painter();
    p.setPen(QPen(m_color, 1));
    p.setBrush(Qt::NoBrush);
    // QPainter's outline reaches one pixel beyond the rectangle's width and height.
    p.drawRect(rect.adjusted(0, 0, -1, -1));
}

void Graphics::applyFont()
{
    const FontKey wanted{m_textSize, m_textFont, m_bold, m_italic, m_underline};
    // The font is rebuilt and set only when a setting changed, so repeated strings in one style
    // are cheap. m_appliedFont starts empty, so the first string always applies its font.
    if (m_appliedFont == wanted)
        return;
    QFont font(m_textFont);
    // A size of 0 or less leaves the family's own size.
    if (m_textSize > 0)
        font.setPixelSize(int(m_textSize));
    font.setBold(m_bold);
    font.setItalic(m_italic);
    font.setUnderline(m_underline);
    painter().setFont(font);
    m_appliedFont = wanted;
}

void Graphics::drawString(const QString &text, qint64 x, qint64 y)
{
    const QPoint at{int(x), int(y)};
    record(Call::Text, QRect(), text, at);
    // Empty text is recorded but never reaches the painter.
    if (text.isEmpty() || (m_picture && m_picture->isNull()))
        return;
    applyFont();
    QPainter &p = painter();
    p.setPen(m_color);
    p.drawText(at, text);
}

void Graphics::drawPicture(const Picture &picture, qint64 x, qint64 y)
{
    // The whole picture is drawn at its own size.
    drawPicture(picture, x, y, picture.width(), picture.height(), 0, 0, picture.width(), picture.height());
}

void Graphics::drawPicture(const Picture &picture, qint64 x, qint64 y, qint64 width, qint64 height,
                           qint64 sourceX, qint64 sourceY, qint64 sourceWidth, qint64 sourceHeight)
{
    const QRect target = rectOf(x, y, width, height);
    record(Call::Picture, target);
    if (picture.isNull() || (m_picture && m_picture->isNull()))
        return;
    const QRect source = rectOf(sourceX, sourceY, sourceWidth, sourceHeight);
    // A level from 0 to 254 means every mask pixel is equal. -1 means the levels differ and a
    // per-pixel composite is needed.
    const int level = picture.uniformMaskLevel();
    if (level == 255)
        return; // wholly transparent
    QPainter &p = painter();
    if (level < 0) {
        // The composite is rebuilt on every call.
        p.drawImage(target, picture.composited(), source);
        return;
    }
    // An even mask is an opacity: no need to build the composite.
    const qreal opacity = p.opacity();
    // Level 64 on a painter at opacity 1 draws at 191/255, about 0.75. The old opacity is restored
    // afterwards so that later drawing is unaffected.
    p.setOpacity(opacity * (255 - level) / 255.0);
    p.drawImage(target, picture.image(), source);
    p.setOpacity(opacity);
}

QColor Graphics::pixel(double x, double y) const
{
    const QImage *image = nullptr;
    if (m_picture)
        image = &m_picture->image();
    else if (m_painter->device() && m_painter->device()->devType() == QInternal::Image)
        image = static_cast<const QImage *>(m_painter->device());
    // The int cast truncates toward zero: 2.9 reads pixel 2 and -0.5 reads pixel 0.
    const QPoint at{int(x), int(y)};
    if (!image || !image->valid(at))
        return QColor();
    return image->pixelColor(at);
}
