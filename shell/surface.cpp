#include "surface.h"

#include "number_text.h"
#include "raster.h"
#include "units.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace shell {
namespace {

// Device coordinates beyond this never reach an integer conversion: a diverging model draws
// nothing there instead of undefined behaviour.
constexpr double kDeviceLimit = 1.0e6;

int toInt(double v) { return static_cast<int>(std::lround(v)); }

// Liang-Barsky: cuts the segment to the rectangle; false when nothing of it is inside.
bool clipSegment(double& x0, double& y0, double& x1, double& y1, const QRectF& r)
{
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - r.left(), r.right() - x0, y0 - r.top(), r.bottom() - y0};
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
    const QSize device(Units::px(clientTwips.width()), Units::px(clientTwips.height()));
    setFixedSize(device);
    image_ = QImage(device, QImage::Format_RGB32);
    image_.fill(backColor_);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

double Surface::unitsPerDeviceX() const { return 1.0 / (scale_.twipsPerUnitX * Units::pixelsPerTwip()); }
double Surface::unitsPerDeviceY() const { return 1.0 / (scale_.twipsPerUnitY * Units::pixelsPerTwip()); }

QSizeF Surface::extent() const
{
    return {image_.width() * unitsPerDeviceX(), image_.height() * unitsPerDeviceY()};
}

QPoint Surface::toDevice(QPointF p) const
{
    const double x = std::clamp(p.x() / unitsPerDeviceX(), -kDeviceLimit, kDeviceLimit);
    const double y = std::clamp(p.y() / unitsPerDeviceY(), -kDeviceLimit, kDeviceLimit);
    return {std::isfinite(x) ? toInt(x) : 0, std::isfinite(y) ? toInt(y) : 0};
}

QPointF Surface::toLogical(QPointF device) const
{
    return {device.x() * unitsPerDeviceX(), device.y() * unitsPerDeviceY()};
}

void Surface::setFontSize(double points) { fontPoints_ = points; }
void Surface::setFontBold(bool bold) { fontBold_ = bold; }
void Surface::setFontName(const QString& family) { fontFamily_ = family; }

QFont Surface::surfaceFont() const
{
    QFont f = Units::font(fontFamily_, fontPoints_, fontBold_);
    // Text is wiped by printing it again in the background colour; only aliased glyphs do
    // that without a fringe.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QPen Surface::pen(const QColor& colour) const
{
    const int width = std::max(1, drawWidth);
    // Patterns exist only for thin lines; a wide patterned line is solid.
    QPen p(colour, width, width == 1 ? penStyle(drawStyle) : Qt::SolidLine);
    p.setCapStyle(width == 1 ? Qt::SquareCap : Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

void Surface::changed() { update(); }

void Surface::clear()
{
    image_.fill(backColor_);
    if (!background_.isNull()) {
        QPainter p(&image_);
        p.drawImage(0, 0, background_);
    }
    currentX = currentY = 0;
    changed();
}

bool Surface::deviceSegment(QPointF from, QPointF to, QPoint& a, QPoint& b) const
{
    double x0 = from.x() / unitsPerDeviceX(), y0 = from.y() / unitsPerDeviceY();
    double x1 = to.x() / unitsPerDeviceX(), y1 = to.y() / unitsPerDeviceY();
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return false;
    const double margin = 8.0 + drawWidth;
    if (!clipSegment(x0, y0, x1, y1, QRectF(-margin, -margin, image_.width() + 2 * margin,
                                            image_.height() + 2 * margin)))
        return false;
    a = {toInt(x0), toInt(y0)};
    b = {toInt(x1), toInt(y1)};
    return true;
}

void Surface::line(QPointF from, QPointF to, std::optional<QColor> colour)
{
    currentX = to.x();
    currentY = to.y();
    QPoint a, b;
    if (!deviceSegment(from, to, a, b))
        return;
    const QColor c = colour.value_or(foreColor);
    if (a == b) {
        point(to, c);
        return;
    }
    const int width = std::max(1, drawWidth);
    if (width > 1 || drawStyle == DrawStyle::Solid) {
        raster::line(image_, a, b, width, c.rgb());
    } else {
        QPainter p(&image_);
        p.setPen(pen(c));
        p.drawLine(a, b);
    }
    changed();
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
    if (!std::isfinite(corner1.x() + corner1.y() + corner2.x() + corner2.y()))
        return;
    const QRect r = QRect(toDevice(corner1), toDevice(corner2)).normalized();
    QPainter p(&image_);
    p.setPen(pen(colour.value_or(foreColor)));
    if (fillStyle == FillStyle::Solid)
        p.setBrush(fillColor);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    changed();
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
    changed();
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
    if (!std::isfinite(r) || !std::isfinite(cx) || !std::isfinite(cy) || r > kDeviceLimit)
        return;
    const QRectF bounds(cx - r, cy - r, 2 * r, 2 * r);
    if (!bounds.adjusted(-drawWidth, -drawWidth, drawWidth, drawWidth).intersects(QRectF(image_.rect())))
        return;
    const QPoint c(toInt(cx), toInt(cy));
    const int R = toInt(r);
    const QColor col = colour.value_or(foreColor);

    const double start = std::fabs(startAngle), end = std::fabs(endAngle);
    double span = end - start;
    if (std::fabs(span) >= 2 * std::numbers::pi - 1e-12) {
        if (fillStyle == FillStyle::Solid)
            raster::disc(image_, c, R, fillColor.rgb());
        raster::circle(image_, c, R, std::max(1, drawWidth), col.rgb());
        changed();
        return;
    }
    if (span < 0)
        span += 2 * std::numbers::pi;
    QPainter p(&image_);
    p.setPen(pen(col));
    const QRect rect(c.x() - R, c.y() - R, 2 * R, 2 * R);
    const auto sixteenths = [](double rad) { return toInt(rad * 180.0 / std::numbers::pi * 16.0); };
    p.drawArc(rect, sixteenths(start), sixteenths(span));
    const auto radiusTo = [&](double angle) {
        p.drawLine(c, QPoint(toInt(cx + r * std::cos(angle)), toInt(cy - r * std::sin(angle))));
    };
    if (startAngle < 0)
        radiusTo(start);
    if (endAngle < 0)
        radiusTo(end);
    changed();
}

void Surface::point(QPointF position, std::optional<QColor> colour)
{
    currentX = position.x();
    currentY = position.y();
    const double x = position.x() / unitsPerDeviceX(), y = position.y() / unitsPerDeviceY();
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kDeviceLimit || std::fabs(y) > kDeviceLimit)
        return;
    raster::dot(image_, QPoint(toInt(x), toInt(y)), std::max(1, drawWidth), colour.value_or(foreColor).rgb());
    changed();
}

void Surface::print(std::initializer_list<PrintItem> items, PrintEnd end)
{
    const QFont font = surfaceFont();
    const QFontMetrics metrics(font);
    const int zone = 14 * metrics.averageCharWidth();
    const QPoint origin = toDevice({currentX, currentY});
    int x = origin.x();
    const auto nextZone = [&] { x = zone > 0 ? (x / zone + 1) * zone : x; };

    QPainter p(&image_);
    p.setFont(font);
    p.setPen(foreColor);
    for (const PrintItem& item : items) {
        if (std::holds_alternative<NextZone>(item)) {
            nextZone();
            continue;
        }
        const QString text = std::holds_alternative<double>(item) ? NumberText::printItem(std::get<double>(item))
                                                                  : std::get<QString>(item);
        // Text is cut at the edge of the image, never wrapped.
        p.drawText(QPoint(x, origin.y() + metrics.ascent()), text);
        x += metrics.horizontalAdvance(text);
    }
    switch (end) {
    case PrintEnd::NewLine:
        currentX = 0;
        currentY += metrics.height() * unitsPerDeviceY();
        break;
    case PrintEnd::Zone:
        nextZone();
        [[fallthrough]];
    case PrintEnd::Stay:
        currentX = x * unitsPerDeviceX();
        break;
    }
    changed();
}

void Surface::printAt(double x, double y, const QString& text, PrintEnd end)
{
    currentX = x;
    currentY = y;
    print(text, end);
}

double Surface::textWidth(const QString& text) const
{
    return QFontMetrics(surfaceFont()).horizontalAdvance(text) * unitsPerDeviceX();
}

void Surface::freeze() { background_ = image_.copy(); }

void Surface::setBackgroundPicture(const QImage& picture)
{
    background_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
}

void Surface::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.drawImage(event->rect(), image_, event->rect());
}

void Surface::mousePressEvent(QMouseEvent* event)
{
    pressedButton_ = event->button();
    emit mousePressed(event->button(), event->modifiers(), toLogical(event->position()));
}

void Surface::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = toLogical(event->position());
    emit mouseReleased(event->button(), event->modifiers(), at);
    if (event->button() == pressedButton_ && rect().contains(event->position().toPoint()))
        emit clicked(event->button(), at);
    pressedButton_ = Qt::NoButton;
}

void Surface::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->buttons(), event->modifiers(), toLogical(event->position()));
}

}  // namespace shell
