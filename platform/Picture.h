#pragma once

#include <QImage>

#include <memory>

// A picture of a given width, height and depth (32: colour, 8: grey). A colour picture
// carries a grey mask, made when it is first asked for, that says how far each pixel
// shows through: white (255) fully transparent, black (0) fully opaque. Drawing the
// picture (Graphics::drawPicture) composites the mask into the picture's alpha.
// Pictures are handed around by reference (PictureRef), as the one picture they are.
class Picture
{
public:
    Picture(int width, int height, int depth = 32);
    Picture(const Picture &) = delete;
    Picture &operator=(const Picture &) = delete;

    // False when the picture could not be made (a width or height below 1, no memory).
    bool isNull() const { return m_image.isNull(); }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    int depth() const { return m_depth; }

    bool hasMask() const { return m_mask != nullptr; }
    Picture &mask(); // made on first use, all black (the picture shows fully)

    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }

    // The picture as it shows: the colours with the mask turned into alpha.
    QImage composited() const;

    // The grey level of the whole mask when every pixel has the same one, else -1.
    // With no mask the picture is opaque: 0.
    int uniformMaskLevel() const;

private:
    QImage m_image;
    int m_depth;
    std::unique_ptr<Picture> m_mask;
};

using PictureRef = std::shared_ptr<Picture>;
