#include "raster.h"

#include <algorithm>
#include <cstdlib>

namespace shell::raster {
namespace {

class Pixels {
public:
    explicit Pixels(QImage& image)
        : bits_(reinterpret_cast<QRgb*>(image.bits())),
          stride_(static_cast<int>(image.bytesPerLine() / 4)),
          width_(image.width()),
          height_(image.height())
    {
    }

    void set(int x, int y, QRgb c)
    {
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            bits_[y * stride_ + x] = c | 0xff000000u;
    }

    void span(int x0, int x1, int y, QRgb c)
    {
        if (y < 0 || y >= height_)
            return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, width_ - 1);
        QRgb* row = bits_ + y * stride_;
        for (int x = x0; x <= x1; ++x)
            row[x] = c | 0xff000000u;
    }

    // The pen: a square of 1 to 3 pixels, from 4 pixels on a disc without its corners.
    void stamp(int x, int y, int width, QRgb c)
    {
        if (width <= 1) {
            set(x, y, c);
            return;
        }
        const int lo = -(width / 2);
        const double centre = width / 2.0, limit = centre * centre + 0.25;
        for (int j = 0; j < width; ++j)
            for (int i = 0; i < width; ++i) {
                const double dx = i + 0.5 - centre, dy = j + 0.5 - centre;
                if (width <= 3 || dx * dx + dy * dy <= limit)
                    set(x + lo + i, y + lo + j, c);
            }
    }

private:
    QRgb* bits_;
    int stride_;
    int width_;
    int height_;
};

bool drawable(const QImage& image) { return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32; }

}  // namespace

void dot(QImage& image, QPoint at, int width, QRgb colour)
{
    if (!drawable(image))
        return;
    Pixels(image).stamp(at.x(), at.y(), width, colour);
}

void line(QImage& image, QPoint from, QPoint to, int width, QRgb colour)
{
    if (!drawable(image))
        return;
    Pixels px(image);
    // Bresenham, both end points included.
    int x = from.x(), y = from.y();
    const int dx = std::abs(to.x() - x), dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1, sy = y < to.y() ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        px.stamp(x, y, width, colour);
        if (x == to.x() && y == to.y())
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void circle(QImage& image, QPoint centre, int radius, int width, QRgb colour)
{
    if (!drawable(image))
        return;
    Pixels px(image);
    const int cx = centre.x(), cy = centre.y();
    if (radius <= 0) {
        px.stamp(cx, cy, width, colour);
        return;
    }
    // Midpoint circle, eight octants at a time.
    int x = radius, y = 0, error = 1 - radius;
    while (x >= y) {
        const int points[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        for (const auto& p : points)
            px.stamp(cx + p[0], cy + p[1], width, colour);
        ++y;
        if (error < 0) {
            error += 2 * y + 1;
        } else {
            --x;
            error += 2 * (y - x) + 1;
        }
    }
}

void disc(QImage& image, QPoint centre, int radius, QRgb colour)
{
    if (!drawable(image) || radius < 0)
        return;
    Pixels px(image);
    for (int dy = -radius; dy <= radius; ++dy) {
        int half = 0;
        while ((half + 1) * (half + 1) + dy * dy <= radius * radius)
            ++half;
        px.span(centre.x() - half, centre.x() + half, centre.y() + dy, colour);
    }
}

}  // namespace shell::raster
