/*
 * Keeps a window's drawing as a persistent RGB32 image at the screen's device density, and copies
 * the damaged parts of it to the widget. Drawing calls turn logical coordinates (twips per unit)
 * into device pixels and reject non-finite or far-off values. They then rasterise through raster::
 * helpers or QPainter and report the touched area to changed(). changed() marks 32-pixel tiles and
 * posts one queued repaintDamage per burst, which merges the tiles into bands for update(). Text
 * is drawn from cached per-font stamps of pixel spans, and mouse events are reported in logical
 * units.
 */
#include "surface.h"

#include "number_text.h"
#include "raster.h"
#include "units.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <numbers>
#include <span>

namespace shell {
namespace {

// Device coordinates beyond this never reach an integer conversion: a diverging model draws
// nothing there instead of undefined behaviour.
constexpr double kDeviceLimit = 1.0e6;

// Damage is kept per tile of this many pixels: small enough that a moving figure repaints
// little more than itself, large enough that a frame's repaint is a handful of rectangles.
constexpr int kTile = 32;

// A line's damage, piece by piece along it: a long slanted line crosses few of the tiles its
// bounding box holds, so the repaint and the flush stay near its pixels.
template <class Visit>
void forEachPieceOfLine(QPoint from, QPoint to, int margin, Visit&& visit)
{
    // length is the longer axis extent, and there is one piece per tile along it: a 100×20 line
    // gives length 100 and 3 pieces.
    const int length = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    const int pieces = std::max(1, length / kTile);
    // The pixels of a piece lie within half a pixel of the ideal line, whose division points
    // are rounded towards the start here: a pixel more of margin holds them.
    const int m = pieces > 1 ? margin + 1 : margin;
    QPoint start = from;
    for (int i = 1; i <= pieces; ++i) {
        // Division points use truncating integer arithmetic; from (0,0) to (100,20) in 3 pieces
        // the first ends at (33,6), and the last piece ends exactly at `to`.
        const QPoint end = i == pieces ? to
                                       : QPoint(from.x() + (to.x() - from.x()) * i / pieces,
                                                from.y() + (to.y() - from.y()) * i / pieces);
        // Min/max corners keep the box valid for lines running left or up; it is then grown by the
        // margin.
        visit(QRect(QPoint(std::min(start.x(), end.x()), std::min(start.y(), end.y())),
                    QPoint(std::max(start.x(), end.x()), std::max(start.y(), end.y())))
                  .adjusted(-m, -m, m, m));
        start = end;
    }
}

// The dashes and gaps of the thin patterned lines, in pixels.
constexpr int kDash[] = {4, 2};
constexpr int kDot[] = {1, 2};
constexpr int kDashDot[] = {4, 2, 1, 2};
constexpr int kDashDotDot[] = {4, 2, 1, 2, 1, 2};

// An empty pattern stands for solid lines.
std::span<const int> dashPattern(DrawStyle s)
{
    switch (s) {
    case DrawStyle::Dash: return kDash;
    case DrawStyle::Dot: return kDot;
    case DrawStyle::DashDot: return kDashDot;
    case DrawStyle::DashDotDot: return kDashDotDot;
    case DrawStyle::Solid: break;
    }
    return {};
}

// lround rounds halves away from zero: −0.5 becomes −1 and 2.5 becomes 3.
int toInt(double v) { return static_cast<int>(std::lround(v)); }

// Liang-Barsky: cuts the segment to the rectangle; false when nothing of it is inside.
bool clipSegment(double& x0, double& y0, double& x1, double& y1, const QRectF& r)
{
    // t0 and t1 bound the part of the segment inside the rectangle; the four p/q pairs test the
    // left, right, top and bottom edges.
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - r.left(), r.right() - x0, y0 - r.top(), r.bottom() - y0};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to an edge is wholly outside when its start lies beyond that edge;
        // otherwise that edge does not cut it.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        // With p < 0 the segment enters across this edge, raising t0; with p > 0 it leaves,
        // lowering t1. For x from −10 to 10 against left edge 0, t = −10 / −20 = 0.5.
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // The start is saved because x0 is overwritten before x1 is computed from it.
    const double sx = x0, sy = y0;
    x0 = sx + t0 * dx;
    y0 = sy + t0 * dy;
    x1 = sx + t1 * dx;
    y1 = sy + t1 * dy;
    return true;
}

Qt::PenStyle penStyle(DrawStyle s)
{
    switch (s) {
    case DrawStyle::Dash: return Qt::DashLine;
    case DrawStyle::Dot: return Qt::DotLine;
    case DrawStyle::DashDot: return Qt::DashDotLine;
    case DrawStyle::DashDotDot: return Qt::DashDotDotLine;
    case DrawStyle::Solid: break;
    }
    return Qt::SolidLine;
}

}  // namespace

Surface::Surface(QWidget* parent, QSize clientTwips, SurfaceScale scale, QColor backColor)
    : QWidget(parent), scale_(scale), backColor_(backColor)
{
    // The widget size comes from the client size in twips; the image is this size times the device
    // ratio.
    const QSize size(Units::px(clientTwips.width()), Units::px(clientTwips.height()));
    setFixedSize(size);
    // Taken once: a persistent picture cannot be drawn again at another density. A window moved
    // to a screen of another density shows it scaled by the toolkit.
    deviceRatio_ = parent ? parent->devicePixelRatioF() : qGuiApp->devicePixelRatio();
    // A zero, negative, NaN or infinite ratio falls back to 1.
    if (!(deviceRatio_ > 0) || !std::isfinite(deviceRatio_))
        deviceRatio_ = 1.0;
    // Example: a 400×300 widget at ratio 1.5 gets a 600×450 image.
    const QSize device(toInt(size.width() * deviceRatio_), toInt(size.height() * deviceRatio_));
    image_ = QImage(device, QImage::Format_RGB32);
    image_.fill(backColor_);
    // Every widget pixel is painted from the image, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking sends mouseMoved even when no button is held.
    setMouseTracking(true);
    // Ceiling division: 600 device pixels give 19 tile columns, the last one reaching past the
    // image.
    tileColumns_ = (device.width() + kTile - 1) / kTile;
    tileRows_ = (device.height() + kTile - 1) / kTile;
    damagedTiles_.assign(static_cast<std::size_t>(tileColumns_ * tileRows_), false);
}

// Units per device pixel is the inverse of twips per unit × pixels per twip × device ratio; 15
// twips per unit, 1/15 pixel per twip and ratio 2 give 0.5.
double Surface::unitsPerDeviceX() const { return 1.0 / (scale_.twipsPerUnitX * Units::pixelsPerTwip() * deviceRatio_); }
double Surface::unitsPerDeviceY() const { return 1.0 / (scale_.twipsPerUnitY * Units::pixelsPerTwip() * deviceRatio_); }
double Surface::pixelScale() const { return Units::zoom() * deviceRatio_; }

// A drawWidth below 1 counts as 1, and the result is never below one pixel; drawWidth 2 at zoom 1
// and ratio 1.5 gives 3.
int Surface::penWidth() const { return std::max(1, toInt(std::max(1, drawWidth) * pixelScale())); }

// The widget pixels that show an area of the image, rounded outwards.
QRect Surface::widgetRect(const QRect& deviceArea) const
{
    // At ratio 1, image and widget pixels coincide.
    if (deviceRatio_ == 1.0)
        return deviceArea;
    const auto down = [this](int v) { return static_cast<int>(std::floor(v / deviceRatio_)); };
    const auto up = [this](int v) { return static_cast<int>(std::ceil(v / deviceRatio_)); };
    // Left and top are floored and the exclusive right and bottom ceiled, so partly covered widget
    // pixels are included; device columns 3..5 at ratio 2 give widget columns 1..2.
    return QRect(QPoint(down(deviceArea.left()), down(deviceArea.top())),
                 QPoint(up(deviceArea.right() + 1) - 1, up(deviceArea.bottom() + 1) - 1));
}

QSizeF Surface::extent() const
{
    return {image_.width() * unitsPerDeviceX(), image_.height() * unitsPerDeviceY()};
}

QPoint Surface::toDevice(QPointF p) const
{
    // Clamping before rounding keeps lround in range; NaN passes through clamp unchanged and is
    // mapped to 0 below.
    const double x = std::clamp(p.x() / unitsPerDeviceX(), -kDeviceLimit, kDeviceLimit);
    const double y = std::clamp(p.y() / unitsPerDeviceY(), -kDeviceLimit, kDeviceLimit);
    return {std::isfinite(x) ? toInt(x) : 0, std::isfinite(y) ? toInt(y) : 0};
}

QPointF Surface::toLogical(QPointF device) const
{
    return {device.x() * unitsPerDeviceX(), device.y() * unitsPerDeviceY()};
}

void Surface::setFontSize(double points)
{
    fontPoints_ = points;
    fontChanged();
}

void Surface::setFontBold(bool bold)
{
    fontBold_ = bold;
    fontChanged();
}

void Surface::setFontName(const QString& family)
{
    fontFamily_ = family;
    fontChanged();
}

// Only the cached pointer is dropped; the next textFont() looks up or creates the entry for the
// new settings.
void Surface::fontChanged() { font_ = nullptr; }

Surface::TextFont& Surface::textFont()
{
    if (!font_) {
        // A window uses a handful of fonts; a program that tried many would not fill the memory.
        if (fonts_.size() >= 16)
            fonts_.clear();
        // operator[] creates an empty entry for a new key; its face and stamps are filled lazily.
        font_ = &fonts_[FontKey{fontFamily_, fontPoints_, fontBold_}];
    }
    return *font_;
}

const Surface::TextFace& Surface::face()
{
    TextFont& current = textFont();
    if (!current.face) {
        const QFont font = surfaceFont();
        const QFontMetrics metrics(font);
        // The print zone, the tab stop used by NextZone and PrintEnd::Zone, is 14 average
        // character widths.
        current.face.emplace(TextFace{font, metrics, 14 * metrics.averageCharWidth()});
    }
    return *current.face;
}

const Surface::TextStamp& Surface::stamp(const QString& text)
{
    QHash<QString, TextStamp>& stamps = textFont().stamps;
    // Stamps belong to the current font's entry, so the same text in another size or weight gets
    // its own stamp.
    if (const auto found = stamps.constFind(text); found != stamps.constEnd())
        return *found;
    // A frame prints a few texts again and again; numbers that change every frame must not
    // fill the memory.
    if (stamps.size() > 512)
        stamps.clear();
    const TextFace& f = face();
    TextStamp stamp;
    stamp.advance = f.metrics.horizontalAdvance(text);
    // Room for glyphs that reach before the pen, past the advance, above or below the line.
    const int pad = f.metrics.height();
    // The baseline sits at pad + ascent, so span rows later count from the top of the text line.
    QImage canvas(stamp.advance + 2 * pad, 3 * pad, QImage::Format_RGB32);
    // White on black: with the font's NoAntialias, any non-black pixel is ink.
    canvas.fill(Qt::black);
    {
        QPainter p(&canvas);
        p.setFont(f.font);
        p.setPen(Qt::white);
        p.drawText(QPoint(pad, pad + f.metrics.ascent()), text);
    }
    const QRgb background = qRgb(0, 0, 0);
    const int width = canvas.width(), height = canvas.height();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < width;) {
            // Only the colour bits are compared; the alpha byte is ignored.
            if ((row[x] & 0xffffffu) == (background & 0xffffffu)) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < width && (row[x] & 0xffffffu) != (background & 0xffffffu))
                ++x;
            // Each span is a row and inclusive first and last columns relative to the pen; ink in
            // canvas columns 20..24 of row 5 with pad 16 gives row −11, columns 4..8.
            stamp.spans.push_back({y - pad, first - pad, x - 1 - pad});
        }
    }
    return *stamps.insert(text, std::move(stamp));
}

QFont Surface::surfaceFont() const
{
    QFont f = Units::font(fontFamily_, fontPoints_, fontBold_);
    // Glyphs are drawn at the image's own density, not enlarged from the widget's.
    f.setPixelSize(std::max(1, toInt(fontPoints_ * 20.0 * Units::pixelsPerTwip() * deviceRatio_)));
    // Text is wiped by printing it again in the background colour; only aliased glyphs do
    // that without a fringe.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QPen Surface::pen(const QColor& colour) const
{
    const int width = penWidth();
    // Patterns exist only for thin lines; a wide patterned line is solid. Enlarged, a thin
    // line keeps its pattern, whose lengths the toolkit counts in pen widths.
    QPen p(colour, width, patterned() ? penStyle(drawStyle) : Qt::SolidLine);
    p.setCapStyle(width == 1 ? Qt::SquareCap : patterned() ? Qt::FlatCap : Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

void Surface::changed(const QRect& deviceArea)
{
    // A hidden surface is painted whole when it is shown.
    if (!isVisible())
        return;
    // The area is cut to the image so that the tile indices below stay in range.
    const QRect area = deviceArea.intersected(image_.rect());
    if (area.isEmpty())
        return;
    for (int row = area.top() / kTile; row <= area.bottom() / kTile; ++row)
        for (int column = area.left() / kTile; column <= area.right() / kTile; ++column)
            damagedTiles_[static_cast<std::size_t>(row * tileColumns_ + column)] = true;
    // Any number of changes within one turn of the event loop posts a single repaint; the flag is
    // reset when it runs.
    if (!repaintPosted_) {
        repaintPosted_ = true;
        QMetaObject::invokeMethod(this, &Surface::repaintDamage, Qt::QueuedConnection);
    }
}

// One band per run of tile rows with the same damaged columns: Qt repaints and flushes a few
// rectangles instead of the whole image.
void Surface::repaintDamage()
{
    // Cleared first, so any change after this point posts another repaint.
    repaintPosted_ = false;
    std::vector<QRect> rects;
    std::vector<QRect> band, previousBand;
    for (int row = 0; row < tileRows_; ++row) {
        band.clear();
        for (int column = 0; column < tileColumns_;) {
            if (!damagedTiles_[static_cast<std::size_t>(row * tileColumns_ + column)]) {
                ++column;
                continue;
            }
            const int first = column;
            // A run of damaged tiles in a row becomes one rectangle, and its tiles are cleared as
            // they are taken.
            while (column < tileColumns_ && damagedTiles_[static_cast<std::size_t>(row * tileColumns_ + column)])
                damagedTiles_[static_cast<std::size_t>(row * tileColumns_ + column++)] = false;
            band.emplace_back(first * kTile, row * kTile, (column - first) * kTile, kTile);
        }
        // A row whose runs match the previous row's columns one for one stretches the rectangles
        // already added; tiles 2..4 damaged in rows 0..3 become one rectangle 96 wide and 128
        // tall.
        const bool sameColumns = !band.empty() && band.size() == previousBand.size() &&
            std::equal(band.begin(), band.end(), previousBand.begin(),
                       [](const QRect& a, const QRect& b) { return a.left() == b.left() && a.right() == b.right(); });
        if (sameColumns) {
            for (std::size_t i = 0; i < band.size(); ++i)
                rects[rects.size() - band.size() + i].setBottom(band[i].bottom());
        } else {
            rects.insert(rects.end(), band.begin(), band.end());
        }
        previousBand = band;
    }
    if (rects.empty())
        return;
    QRegion region;
    for (QRect& r : rects)
        r = widgetRect(r.intersected(image_.rect()));
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    update(region);
}

void Surface::clear()
{
    image_.fill(backColor_);
    // A frozen or set background is drawn back after the fill, so clear returns to it rather than
    // to the plain colour.
    if (!background_.isNull()) {
        QPainter p(&image_);
        p.drawImage(0, 0, background_);
    }
    // Clearing also moves the current position to the origin.
    currentX = currentY = 0;
    changed(image_.rect());
}

bool Surface::deviceSegment(QPointF from, QPointF to, QPoint& a, QPoint& b) const
{
    double x0 = from.x() / unitsPerDeviceX(), y0 = from.y() / unitsPerDeviceY();
    double x1 = to.x() / unitsPerDeviceX(), y1 = to.y() / unitsPerDeviceY();
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return false;
    // Clipping to the image plus a margin of 8 pixels and the pen width keeps the cut ends off the
    // visible image. It also turns huge coordinates into small ones before rounding.
    const double margin = 8.0 + penWidth();
    if (!clipSegment(x0, y0, x1, y1, QRectF(-margin, -margin, image_.width() + 2 * margin,
                                            image_.height() + 2 * margin)))
        return false;
    a = {toInt(x0), toInt(y0)};
    b = {toInt(x1), toInt(y1)};
    return true;
}

void Surface::line(QPointF from, QPointF to, std::optional<QColor> colour)
{
    // The current position moves to the end point even when nothing is drawn.
    currentX = to.x();
    currentY = to.y();
    QPoint a, b;
    if (!deviceSegment(from, to, a, b))
        return;
    const QColor c = colour.value_or(foreColor);
    // A segment that rounds to one pixel is drawn as a dot.
    if (a == b) {
        point(to, c);
        return;
    }
    const int width = penWidth();
    // Patterns exist only for thin lines; a wide patterned line is solid.
    if (!patterned())
        raster::line(image_, a, b, width, c.rgb());
    else if (width == 1)
        raster::patternedLine(image_, a, b, dashPattern(drawStyle), c.rgb());
    else
        raster::patternedWideLine(image_, a, b, width, dashPattern(drawStyle), c.rgb());
    // Damage is marked piece by piece along the line, with the pen width plus one as margin.
    forEachPieceOfLine(a, b, width + 1, [this](const QRect& piece) { changed(piece); });
}

void Surface::lineTo(QPointF to, std::optional<QColor> colour)
{
    line({currentX, currentY}, to, colour);
}

void Surface::lineBy(QPointF from, QPointF offset, std::optional<QColor> colour)
{
    line(from, from + offset, colour);
}

void Surface::box(QPointF corner1, QPointF corner2, std::optional<QColor> colour)
{
    currentX = corner2.x();
    currentY = corner2.y();
    // The sum is one finiteness test: NaN or an infinity in any coordinate makes it non-finite.
    if (!std::isfinite(corner1.x() + corner1.y() + corner2.x() + corner2.y()))
        return;
    // normalized gives the same rectangle whichever corners come first.
    const QRect r = QRect(toDevice(corner1), toDevice(corner2)).normalized();
    QPainter p(&image_);
    p.setPen(pen(colour.value_or(foreColor)));
    if (fillStyle == FillStyle::Solid)
        p.setBrush(fillColor);
    // The outline is drawn on a rectangle one pixel smaller so that it stays within r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const int margin = penWidth() + 1;
    // The damage grows by the pen width plus one, since a wide outline spreads beyond r.
    changed(r.adjusted(-margin, -margin, margin, margin));
}

void Surface::filledBox(QPointF corner1, QPointF corner2, std::optional<QColor> colour)
{
    currentX = corner2.x();
    currentY = corner2.y();
    if (!std::isfinite(corner1.x() + corner1.y() + corner2.x() + corner2.y()))
        return;
    const QRect r = QRect(toDevice(corner1), toDevice(corner2)).normalized();
    QPainter p(&image_);
    p.fillRect(r, colour.value_or(foreColor));
    changed(r);
}

void Surface::circle(QPointF centre, double radius, std::optional<QColor> colour)
{
    arc(centre, radius, 0, 2 * std::numbers::pi, colour);
}

void Surface::arc(QPointF centre, double radius, double startAngle, double endAngle,
                  std::optional<QColor> colour)
{
    currentX = centre.x();
    currentY = centre.y();
    // The radius counts in units of x, so the circle is round on the screen.
    const double r = std::fabs(radius) / unitsPerDeviceX();
    const double cx = centre.x() / unitsPerDeviceX(), cy = centre.y() / unitsPerDeviceY();
    // The radius limit keeps the rounding below in range.
    if (!std::isfinite(r) || !std::isfinite(cx) || !std::isfinite(cy) || r > kDeviceLimit)
        return;
    const QRectF bounds(cx - r, cy - r, 2 * r, 2 * r);
    const int width = penWidth();
    // A circle whose bounds, widened by the pen, miss the image draws nothing.
    if (!bounds.adjusted(-width, -width, width, width).intersects(QRectF(image_.rect())))
        return;
    const QPoint c(toInt(cx), toInt(cy));
    const int R = toInt(r);
    const QColor col = colour.value_or(foreColor);
    const int margin = R + width + 1;
    const QRect area(c.x() - margin, c.y() - margin, 2 * margin + 1, 2 * margin + 1);

    // Angles are in radians; a negative angle means the same angle with a radius drawn to it, so
    // the absolute values set the arc.
    const double start = std::fabs(startAngle), end = std::fabs(endAngle);
    double span = end - start;
    // A span of a full turn (within 1e-12) is a whole circle, drawn by raster:: with an optional
    // solid fill; circle() passes 0 and 2π.
    if (std::fabs(span) >= 2 * std::numbers::pi - 1e-12) {
        if (fillStyle == FillStyle::Solid)
            raster::disc(image_, c, R, fillColor.rgb());
        raster::circle(image_, c, R, width, col.rgb());
        changed(area);
        return;
    }
    // A negative span wraps: start 5 and end 1 give 1 − 5 + 2π ≈ 2.28 radians.
    if (span < 0)
        span += 2 * std::numbers::pi;
    QPainter p(&image_);
    p.setPen(pen(col));
    const QRect rect(c.x() - R, c.y() - R, 2 * R, 2 * R);
    // QPainter counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock:
    // π/2 becomes 1440.
    const auto sixteenths = [](double rad) { return toInt(rad * 180.0 / std::numbers::pi * 16.0); };
    p.drawArc(rect, sixteenths(start), sixteenths(span));
    const auto radiusTo = [&](double angle) {
        // y is subtracted because device y grows downwards, so positive angles turn
        // counter-clockwise on the screen.
        p.drawLine(c, QPoint(toInt(cx + r * std::cos(angle)), toInt(cy - r * std::sin(angle))));
    };
    if (startAngle < 0)
        radiusTo(start);
    if (endAngle < 0)
        radiusTo(end);
    changed(area);
}

void Surface::point(QPointF position, std::optional<QColor> colour)
{
    currentX = position.x();
    currentY = position.y();
    const double x = position.x() / unitsPerDeviceX(), y = position.y() / unitsPerDeviceY();
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kDeviceLimit || std::fabs(y) > kDeviceLimit)
        return;
    const QPoint at(toInt(x), toInt(y));
    const int width = penWidth();
    raster::dot(image_, at, width, colour.value_or(foreColor).rgb());
    changed(QRect(at, at).adjusted(-width, -width, width, width));
}

void Surface::points(const std::vector<ColouredPoint>& dots)
{
    const int width = penWidth();
    // The bounds start inverted, so right < left afterwards means no dot was drawn.
    int left = image_.width(), top = image_.height(), right = -1, bottom = -1;
    for (const ColouredPoint& d : dots) {
        const double x = d.at.x() / unitsPerDeviceX(), y = d.at.y() / unitsPerDeviceY();
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kDeviceLimit || std::fabs(y) > kDeviceLimit)
            continue;
        const QPoint at(toInt(x), toInt(y));
        raster::dot(image_, at, width, d.colour);
        left = std::min(left, at.x());
        top = std::min(top, at.y());
        right = std::max(right, at.x());
        bottom = std::max(bottom, at.y());
    }
    // An empty list leaves the current position alone.
    if (dots.empty())
        return;
    currentX = dots.back().at.x();
    currentY = dots.back().at.y();
    // Unlike the other calls, this damage goes straight to update() as one bounding rectangle,
    // without the tile pass.
    if (right >= left)
        update(widgetRect(QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-width, -width, width, width)));
}

void Surface::print(std::initializer_list<PrintItem> items, PrintEnd end)
{
    const TextFace& f = face();
    const QFontMetrics& metrics = f.metrics;
    const int zone = f.zone;
    const QPoint origin = toDevice({currentX, currentY});
    int x = origin.x();
    // Moves x to the next multiple of the zone: with zone 98, x 120 becomes 196, and x 98 also
    // becomes 196, so a pen already on a stop still advances.
    const auto nextZone = [&] { x = zone > 0 ? (x / zone + 1) * zone : x; };

    const QRgb colour = foreColor.rgb();
    for (const PrintItem& item : items) {
        if (std::holds_alternative<NextZone>(item)) {
            nextZone();
            continue;
        }
        // Numbers are formatted by NumberText::printItem; strings are drawn as given.
        const QString text = std::holds_alternative<double>(item) ? NumberText::printItem(std::get<double>(item))
                                                                  : std::get<QString>(item);
        // Text is cut at the edge of the image, never wrapped.
        const TextStamp& s = stamp(text);
        // Span rows count from the top of the text line, so the current y is the top of the line,
        // not its baseline.
        raster::spans(image_, QPoint(x, origin.y()), s.spans, colour);
        x += s.advance;
    }
    switch (end) {
    case PrintEnd::NewLine:
        currentX = 0;
        // NewLine goes back to x 0 and down one line height, converted to logical units.
        currentY += metrics.height() * unitsPerDeviceY();
        break;
    case PrintEnd::Zone:
        nextZone();
        [[fallthrough]];
    case PrintEnd::Stay:
        // The device x after the text becomes the logical current x.
        currentX = x * unitsPerDeviceX();
        break;
    }
    // Glyphs may reach a little before the pen position and past their advance.
    const int h = metrics.height();
    changed(QRect(origin.x() - h, origin.y() - 2, x - origin.x() + 2 * h, h + 4));
}

void Surface::printAt(double x, double y, const QString& text, PrintEnd end)
{
    currentX = x;
    currentY = y;
    print(text, end);
}

double Surface::textWidth(const QString& text) const
{
    // A fresh metrics object from surfaceFont keeps this const and off the cache; the result is in
    // logical x units.
    return QFontMetrics(surfaceFont()).horizontalAdvance(text) * unitsPerDeviceX();
}

// The current drawing becomes the picture that clear() restores.
void Surface::freeze() { background_ = image_.copy(); }

void Surface::setBackgroundPicture(const QImage& picture)
{
    // The picture is stored in the image's own format; a null picture removes the background.
    background_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
}

void Surface::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // At ratio 1, each damaged rectangle is copied pixel for pixel.
    if (deviceRatio_ == 1.0) {
        for (const QRect& r : event->region())
            p.drawImage(r.topLeft(), image_, r);
        return;
    }
    // Whole image pixels onto whole screen pixels: the copy is one to one, never resampled.
    const auto down = [this](int v) { return static_cast<int>(std::floor(v * deviceRatio_)); };
    const auto up = [this](int v) { return static_cast<int>(std::ceil(v * deviceRatio_)); };
    for (const QRect& r : event->region()) {
        // Widget pixels are widened outwards to whole device pixels; at ratio 1.5, widget columns
        // 1..2 give device columns 1..4.
        const QRect device = QRect(QPoint(down(r.left()), down(r.top())), QPoint(up(r.right() + 1) - 1, up(r.bottom() + 1) - 1))
                                 .intersected(image_.rect());
        const QRectF target(device.x() / deviceRatio_, device.y() / deviceRatio_, device.width() / deviceRatio_,
                            device.height() / deviceRatio_);
        p.drawImage(target, image_, device);
    }
}

void Surface::mousePressEvent(QMouseEvent* event)
{
    pressedButton_ = event->button();
    // Widget positions are scaled to device pixels, then converted to logical units.
    emit mousePressed(event->button(), event->modifiers(), toLogical(event->position() * deviceRatio_));
}

void Surface::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = toLogical(event->position() * deviceRatio_);
    emit mouseReleased(event->button(), event->modifiers(), at);
    // A click is a release of the pressed button inside the widget.
    if (event->button() == pressedButton_ && rect().contains(event->position().toPoint()))
        emit clicked(event->button(), at);
    pressedButton_ = Qt::NoButton;
}

void Surface::mouseMoveEvent(QMouseEvent* event)
{
    // Moves report every button held, since a move has no single button of its own.
    emit mouseMoved(event->buttons(), event->modifiers(), toLogical(event->position() * deviceRatio_));
}

}  // namespace shell
