/*
 * Holds a white-filled image and an optional 8-bit mask Picture that mask() makes on demand,
 * filled black. uniformMaskLevel() and composited() read that mask so Graphics can draw the
 * picture. An even level becomes a painter opacity, and mixed levels become a premultiplied ARGB
 * copy.
 */
#include "platform/Picture.h"

#include <algorithm>

namespace {
QImage::Format formatFor(int depth)
{
    // Depth 8 gives greyscale, and every other depth gives RGB32.
    return depth == 8 ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
}
}

Picture::Picture(int width, int height, int depth)
    : m_depth(depth)
{
    // A size below 1 leaves a null QImage, which isNull() reports.
    if (width < 1 || height < 1)
        return;
    m_image = QImage(width, height, formatFor(depth));
    if (!m_image.isNull())
        m_image.fill(Qt::white);
}

Picture &Picture::mask()
{
    if (!m_mask) {
        m_mask = std::make_unique<Picture>(width(), height(), 8);
        // The mask takes the picture's size. A null picture gets a null mask, which is left
        // unfilled.
        if (!m_mask->isNull())
            m_mask->image().fill(Qt::black);
    }
    return *m_mask;
}

int Picture::uniformMaskLevel() const
{
    if (!m_mask || m_mask->isNull())
        return 0;
    const QImage &grey = m_mask->image();
    const int width = grey.width();
    const int height = grey.height();
    // The first pixel sets the level every other pixel must match, and one differing pixel gives
    // -1.
    const uchar level = grey.constScanLine(0)[0];
    for (int row = 0; row < height; ++row) {
        const uchar *line = grey.constScanLine(row);
        // Each row is checked over its width only, because QImage pads scan lines to 4 bytes.
        if (std::any_of(line, line + width, [level](uchar value) { return value != level; }))
            return -1;
    }
    return level;
}

QImage Picture::composited() const
{
    // Conversion gives every pixel 32 bits with room for alpha.
    QImage result = m_image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!m_mask || m_mask->isNull() || result.isNull())
        return result;
    const QImage &grey = m_mask->image();
    for (int row = 0; row < result.height(); ++row) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(row));
        const uchar *levels = grey.constScanLine(row);
        for (int column = 0; column < result.width(); ++column) {
            // The mask's grey becomes the alpha, and each channel is premultiplied by it: grey 64
            // with red 200 gives alpha 191 and red 149.
            const int alpha = 255 - levels[column];
            const QRgb colour = line[column];
            line[column] = qRgba(qRed(colour) * alpha / 255, qGreen(colour) * alpha / 255,
                                 qBlue(colour) * alpha / 255, alpha);
        }
    }
    return result;
}
