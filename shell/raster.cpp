#include "raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace shell::raster {
namespace {

// The first and last pixel of each row of a round pen of the given width, relative to its
// top-left corner.
using PenRows = std::vector<std::pair<int, int>>;

PenRows penShape(int width)
{
    PenRows rows;
    const double centre = width / 2.0, limit = centre * centre + 0.25;
    for (int j = 0; j < width; ++j) {
        int first = width, last = -1;
        for (int i = 0; i < width; ++i) {
            const double dx = i + 0.5 - centre, dy = j + 0.5 - centre;
            if (width <= 3 || dx * dx + dy * dy <= limit) {
                first = std::min(first, i);
                last = std::max(last, i);
            }
        }
        rows.emplace_back(first, last);
    }
    return rows;
}

const PenRows& penRows(int width)
{
    // Widths beyond the table are made once per call, which a line of them amortises poorly
    // but correctly; no pen of the suite comes near.
    static const std::array<PenRows, 65> table = [] {
        std::array<PenRows, 65> t;
        for (int w = 0; w < 65; ++w)
            t[static_cast<std::size_t>(w)] = penShape(w);
        return t;
    }();
    if (width < 65)
        return table[static_cast<std::size_t>(width)];
    thread_local PenRows wide;
    wide = penShape(width);
    return wide;
}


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

    // The pen: a square of 1 to 3 pixels, from 4 pixels on a disc without its corners. Its
    // rows are taken from a table, so a wide pen (a zoomed line) costs a few row fills.
    void stamp(int x, int y, int width, QRgb c)
    {
        if (width <= 1) {
            set(x, y, c);
            return;
        }
        const int lo = -(width / 2);
        const PenRows& rows = penRows(width);
        for (int j = 0; j < width; ++j)
            span(x + lo + rows[static_cast<std::size_t>(j)].first, x + lo + rows[static_cast<std::size_t>(j)].second, y + lo + j, c);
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
    const auto walk = [&](auto&& visit) {
        int x = from.x(), y = from.y();
        const int dx = std::abs(to.x() - x), dy = -std::abs(to.y() - y);
        const int sx = x < to.x() ? 1 : -1, sy = y < to.y() ? 1 : -1;
        int error = dx + dy;
        for (;;) {
            visit(x, y);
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
    };
    if (width <= 1) {
        walk([&](int x, int y) { px.set(x, y, colour); });
        return;
    }
    // The pen is convex and moves at most a pixel a step, so what its stamps cover is one run
    // of pixels in every row: the runs are gathered first and each row is filled once, instead
    // of the pen's rows at every pixel of the line.
    const int lo = -(width / 2);
    const PenRows& pen = penRows(width);
    const int top = std::min(from.y(), to.y()) + lo;
    thread_local std::vector<std::pair<int, int>> runs;
    runs.assign(static_cast<std::size_t>(std::abs(to.y() - from.y()) + width),
                {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()});
    walk([&](int x, int y) {
        for (int j = 0; j < width; ++j) {
            auto& run = runs[static_cast<std::size_t>(y + lo + j - top)];
            run.first = std::min(run.first, x + lo + pen[static_cast<std::size_t>(j)].first);
            run.second = std::max(run.second, x + lo + pen[static_cast<std::size_t>(j)].second);
        }
    });
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (runs[i].first <= runs[i].second)
            px.span(runs[i].first, runs[i].second, top + static_cast<int>(i), colour);
}

namespace {

// Positions along the main axis are in 26.6 fixed point, as the cross axis is in 16.16: the
// painter's one-pixel stroker works on the same grid.
constexpr int kOne = 64;

int fixedDivide(int numerator, int denominator)
{
    return static_cast<int>(static_cast<long long>(numerator) * 65536 / denominator);
}

// Where along the main axis the pattern stands. The pattern is cumulative ends of its dashes
// and gaps; a line drawn from its far end walks the reversed pattern, so the phase still
// starts at the line's start point.
class Dashes {
public:
    Dashes(std::span<const int> pattern, bool reversed, int start, int stop)
    {
        const auto n = std::min(pattern.size(), ends_.size());
        for (std::size_t i = 0; i < n; ++i) {
            length_ += std::max(1, pattern[reversed ? n - 1 - i : i]) * kOne;
            ends_[i] = length_;
        }
        onWhenEven_ = reversed ? 0 : 1;
        offset_ = reversed ? length_ - (stop - start) - ((start & (kOne - 1)) - kOne / 2)
                           : -((start & (kOne - 1)) - kOne / 2);
        offset_ %= length_;
        if (offset_ < 0)
            offset_ += length_;
        seek();
    }
    bool on() const { return ((index_ + onWhenEven_) & 1) != 0; }
    void advance()
    {
        offset_ += kOne;
        if (offset_ >= length_) {
            offset_ -= length_;
            index_ = 0;
        }
        seek();
    }

private:
    void seek()
    {
        while (offset_ >= ends_[index_])
            ++index_;
    }
    std::array<int, 8> ends_{};
    int length_ = 0;
    int offset_ = 0;
    std::size_t index_ = 0;
    int onWhenEven_ = 1;
};

// Cuts the line to the rectangle the stroker works in, one pixel around the image; false
// when nothing is left. The pattern starts again at a cut end, as the painter's does.
bool clipToStrokeArea(double& x1, double& y1, double& x2, double& y2, double xmax, double ymax)
{
    const double xmin = -1, ymin = -1;
    if (x1 < xmin) {
        if (x2 <= xmin)
            return false;
        y1 += (y2 - y1) / (x2 - x1) * (xmin - x1);
        x1 = xmin;
    } else if (x1 > xmax) {
        if (x2 >= xmax)
            return false;
        y1 += (y2 - y1) / (x2 - x1) * (xmax - x1);
        x1 = xmax;
    }
    if (x2 < xmin) {
        y2 += (y2 - y1) / (x2 - x1) * (xmin - x2);
        x2 = xmin;
    } else if (x2 > xmax) {
        y2 += (y2 - y1) / (x2 - x1) * (xmax - x2);
        x2 = xmax;
    }
    if (y1 < ymin) {
        if (y2 <= ymin)
            return false;
        x1 += (x2 - x1) / (y2 - y1) * (ymin - y1);
        y1 = ymin;
    } else if (y1 > ymax) {
        if (y2 >= ymax)
            return false;
        x1 += (x2 - x1) / (y2 - y1) * (ymax - y1);
        y1 = ymax;
    }
    if (y2 < ymin) {
        x2 += (x2 - x1) / (y2 - y1) * (ymin - y2);
        y2 = ymin;
    } else if (y2 > ymax) {
        x2 += (x2 - x1) / (y2 - y1) * (ymax - y2);
        y2 = ymax;
    }
    return true;
}

}  // namespace

void patternedLine(QImage& image, QPoint from, QPoint to, std::span<const int> pattern, QRgb colour)
{
    if (!drawable(image) || pattern.empty() || from == to)
        return;
    double rx1 = from.x(), ry1 = from.y(), rx2 = to.x(), ry2 = to.y();
    if (!clipToStrokeArea(rx1, ry1, rx2, ry2, image.width() + 1, image.height() + 1))
        return;
    int x1 = static_cast<int>(rx1 * kOne), y1 = static_cast<int>(ry1 * kOne);
    int x2 = static_cast<int>(rx2 * kOne), y2 = static_cast<int>(ry2 * kOne);
    Pixels px(image);
    // Walks the main axis u from pixel centre to pixel centre, the square caps adding half a
    // pixel at each end; v is the cross axis in 16.16.
    const auto walk = [&](int u1, int v1, int u2, int v2, auto plot) {
        const bool reversed = u1 > u2;
        if (reversed) {
            std::swap(u1, u2);
            std::swap(v1, v2);
        }
        const int step = fixedDivide(v2 - v1, u2 - u1);
        int v = v1 * (1 << 10);
        u1 -= kOne / 2;
        v -= step >> 1;
        u2 += kOne / 2;
        int u = (u1 + kOne / 2) >> 6;
        const int uEnd = (u2 + kOne / 2) >> 6;
        if (u == uEnd)
            return;
        v += ((u * kOne) + (step > 0 ? kOne / 2 : 0) - u1) * step >> 6;
        Dashes dashes(pattern, reversed, u * kOne, uEnd * kOne);
        do {
            if (dashes.on())
                plot(u, v >> 16);
            dashes.advance();
            v += step;
        } while (++u < uEnd);
    };
    if (std::abs(x2 - x1) < std::abs(y2 - y1))
        walk(y1, x1, y2, x2, [&](int y, int x) { px.set(x, y, colour); });
    else if (x1 != x2)
        walk(x1, y1, x2, y2, [&](int x, int y) { px.set(x, y, colour); });
}

void patternedWideLine(QImage& image, QPoint from, QPoint to, int width, std::span<const int> pattern, QRgb colour)
{
    if (!drawable(image) || pattern.empty() || from == to)
        return;
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    const double length = std::hypot(dx, dy);
    const auto at = [&](double t) {
        return QPoint(static_cast<int>(std::lround(from.x() + dx * t / length)),
                      static_cast<int>(std::lround(from.y() + dy * t / length)));
    };
    // The round pen reaches half a width past each end of a dash's centre line.
    const double half = width / 2.0;
    double t = 0;
    for (std::size_t i = 0; t < length; i = (i + 1) % pattern.size()) {
        const double piece = pattern[i] * static_cast<double>(width);
        if (i % 2 == 0) {
            const double end = std::min(t + piece, length);
            if (end - t > 2 * half)
                line(image, at(t + half), at(end - half), width, colour);
            else
                dot(image, at((t + end) / 2), width, colour);
        }
        t += piece;
    }
}

namespace {

// Midpoint circle around the origin, eight octants at a time.
template <class Visit>
void walkCircle(int radius, Visit&& visit)
{
    int x = radius, y = 0, error = 1 - radius;
    while (x >= y) {
        const int points[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        for (const auto& p : points)
            visit(p[0], p[1]);
        ++y;
        if (error < 0) {
            error += 2 * y + 1;
        } else {
            --x;
            error += 2 * (y - x) + 1;
        }
    }
}

// The pixels the pen sets along a circle, as runs relative to the centre. A frame draws
// hundreds of small circles of a few radii: each of their pixels is then written once, not
// once for every stamp of the pen that covers it.
std::vector<Span> circleOutline(int radius, int width)
{
    const int extent = radius + width, side = 2 * extent + 1;
    std::vector<unsigned char> covered(static_cast<std::size_t>(side * side), 0);
    const int lo = width <= 1 ? 0 : -(width / 2);
    const PenRows& pen = penRows(std::max(width, 1));
    walkCircle(radius, [&](int x, int y) {
        for (int j = 0; j < std::max(width, 1); ++j) {
            const auto [first, last] = width <= 1 ? std::pair{0, 0} : pen[static_cast<std::size_t>(j)];
            for (int i = first; i <= last; ++i)
                covered[static_cast<std::size_t>((y + lo + j + extent) * side + x + lo + i + extent)] = 1;
        }
    });
    std::vector<Span> runs;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side;) {
            if (!covered[static_cast<std::size_t>(row * side + column)]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < side && covered[static_cast<std::size_t>(row * side + column)])
                ++column;
            runs.push_back({row - extent, first - extent, column - 1 - extent});
        }
    return runs;
}

constexpr int kKeptRadii = 64;
constexpr int kKeptWidths = 16;

}  // namespace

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
    if (radius < kKeptRadii && width < kKeptWidths) {
        thread_local std::vector<std::optional<std::vector<Span>>> kept(kKeptRadii * kKeptWidths);
        auto& outline = kept[static_cast<std::size_t>(radius * kKeptWidths + std::max(width, 0))];
        if (!outline)
            outline = circleOutline(radius, width);
        for (const Span& s : *outline)
            px.span(cx + s.x0, cx + s.x1, cy + s.dy, colour);
        return;
    }
    walkCircle(radius, [&](int x, int y) { px.stamp(cx + x, cy + y, width, colour); });
}

void spans(QImage& image, QPoint origin, std::span<const Span> spans, QRgb colour)
{
    if (!drawable(image))
        return;
    Pixels px(image);
    for (const Span& s : spans)
        px.span(origin.x() + s.x0, origin.x() + s.x1, origin.y() + s.dy, colour);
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
