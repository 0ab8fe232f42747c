#pragma once

#include "surface.h"

#include <QRectF>

// Counts the pixels of one colour inside a rectangle given in the surface's logical units.
inline int pixelsOf(const shell::Surface& s, QRectF logical, QColor colour)
{
    const QPoint a = s.toDevice(logical.topLeft());
    const QPoint b = s.toDevice(logical.bottomRight());
    const QImage& image = s.image();
    int count = 0;
    for (int x = std::max(0, a.x()); x <= std::min(image.width() - 1, b.x()); ++x)
        for (int y = std::max(0, a.y()); y <= std::min(image.height() - 1, b.y()); ++y)
            if (image.pixelColor(x, y) == colour)
                ++count;
    return count;
}
