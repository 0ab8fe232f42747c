/*
 * Adapts the model's drawing interface to a QPainter. Each line arrives in twips and is scaled by
 * the zoom factor. It is dropped if an end is not finite, otherwise clipped to the device grown by
 * 64 pixels. It is then drawn with a round-capped pen whose width follows drawWidth and the zoom.
 */
#include "slitpattern/window/raster_target.h"

#include <algorithm>
#include <cmath>

namespace slitpattern {

namespace {

// Liang-Barsky: shortens the segment to the rectangle, false when nothing of it is inside.
bool clipToRect(QLineF& segment, const QRectF& rect)
{
    const double x1 = segment.x1(), y1 = segment.y1();
    const double dx = segment.dx(), dy = segment.dy();
    double t0 = 0, t1 = 1;
    // The four entries handle the left, right, top and bottom edges in turn; t0 is where the
    // segment enters and t1 where it leaves.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - rect.left(), rect.right() - x1, y1 - rect.top(), rect.bottom() - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    segment = QLineF(x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy);
    return true;
}

}  // namespace

QColor toQColor(Colour c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

int scaledPenWidth(int width, double pixelsPerTwip)
{
    // At 100 % the factor times 15 is 1, so widths stay as given; at double zoom a 1 becomes 2,
    // and the result is never below 1.
    return std::max(1, int(std::lround(width * pixelsPerTwip * kTwipsPerPixel)));
}

RasterTarget::RasterTarget(QPainter& painter, double pixelsPerTwip)
    : painter_(painter), pixelsPerTwip_(pixelsPerTwip)
{
}

void RasterTarget::line(double x1, double y1, double x2, double y2, Colour colour)
{
    const double k = pixelsPerTwip_;
    if (!std::isfinite(x1 * k) || !std::isfinite(y1 * k) || !std::isfinite(x2 * k) ||
        !std::isfinite(y2 * k))
        return;
    QLineF segment(x1 * k, y1 * k, x2 * k, y2 * k);
    const QRectF device(0, 0, painter_.device()->width(), painter_.device()->height());
    // The margin keeps wide round caps at the edge intact.
    if (!clipToRect(segment, device.adjusted(-64, -64, 64, 64)))
        return;
    QPen pen(toQColor(colour), scaledPenWidth(drawWidth_, k), Qt::SolidLine, Qt::RoundCap);
    painter_.setPen(pen);
    painter_.drawLine(segment);
}

}  // namespace slitpattern
