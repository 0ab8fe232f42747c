/*
 * Implements the two picture boxes on a base class that owns an off-screen image. placeAt sizes
 * the widget from its twip size and the zoom. Only when the zoom or the image size changed does it
 * build a new image, whiten it and have the subclass redraw it from stored data. paintEvent copies
 * the image, adds the subclass's overlay and draws a grey frame. The phasor box stores only its
 * last angle and redraws by asking the model again; the strip stores the tallest bar per twip
 * column and repaints those bars.
 */
#include "slitpattern/window/pictures.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "slitpattern/window/raster_target.h"

namespace slitpattern {

PictureBox::PictureBox(QSizeF sizeInTwips, QWidget* parent)
    : QWidget(parent), sizeInTwips_(sizeInTwips)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::placeAt(QPoint topLeft, double pixelsPerTwip)
{
    const QSize size(std::max(1, int(std::lround(sizeInTwips_.width() * pixelsPerTwip))),
                     std::max(1, int(std::lround(sizeInTwips_.height() * pixelsPerTwip))));
    // The picture has the screen's density, so that a scaled desktop shows it sharp; it is
    // drawn in widget pixels all the same.
    const qreal ratio = devicePixelRatioF();
    const QSize device(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio)));
    // The comparison is exact, so any zoom change rebuilds the image, while a pure move keeps the
    // cached one.
    const bool rescaled = pixelsPerTwip != pixelsPerTwip_ || device != raster_.size();
    pixelsPerTwip_ = pixelsPerTwip;
    setGeometry(QRect(topLeft, size));
    if (rescaled) {
        // A new QImage has undefined contents, hence the wipe before redrawing.
        raster_ = QImage(device, QImage::Format_RGB32);
        raster_.setDevicePixelRatio(ratio);
        wipeRaster();
        redrawRaster();
        update();
    }
}

void PictureBox::wipeRaster()
{
    raster_.fill(Qt::white);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, raster_);
    paintOverlay(painter);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

PhasorPicture::PhasorPicture(MultiSlit& model, QSizeF sizeInTwips, QWidget* parent)
    : PictureBox(sizeInTwips, parent), model_(model)
{
}

PhasorSum PhasorPicture::showAngle(double thetaDegrees)
{
    // Stored first so that redrawRaster can replay this angle after a zoom change.
    angle_ = thetaDegrees;
    wipeRaster();
    QPainter painter(&mutableRaster());
    RasterTarget target(painter, pixelsPerTwip());
    const PhasorSum sum = model_.addPhasors(thetaDegrees, &target);
    update();
    return sum;
}

void PhasorPicture::clear()
{
    // Forgetting the angle keeps a later zoom from bringing the chain back.
    angle_.reset();
    wipeRaster();
    update();
}

void PhasorPicture::redrawRaster()
{
    if (angle_)
        showAngle(*angle_);
}

PatternStrip::PatternStrip(QSizeF sizeInTwips, QWidget* parent)
    : PictureBox(sizeInTwips, parent),
      barHeights_(std::size_t(std::lround(sizeInTwips.width())) + 1, 0.0)
{
    setCursor(Qt::CrossCursor);
}

void PatternStrip::addBar(double thetaDegrees, double height)
{
    const Segment bar =
        patternBar(thetaDegrees, sizeInTwips().width(), sizeInTwips().height(), height);
    // Angles past 90 degrees put their bars beyond the right edge, where nothing is seen.
    if (!(bar.x1 >= 0 && bar.x1 <= sizeInTwips().width()))
        return;
    // x1 lies in 0..width, so the rounded column is a valid index.
    const auto column = std::size_t(std::lround(bar.x1));
    const double barHeight = bar.y1 - bar.y2;
    // Only a taller bar is drawn; a lower one would be hidden in the same column anyway.
    if (!(barHeight > barHeights_[column]))
        return;
    barHeights_[column] = barHeight;
    QPainter painter(&mutableRaster());
    drawBar(painter, int(column), barHeight);
    update();
}

void PatternStrip::clear()
{
    std::fill(barHeights_.begin(), barHeights_.end(), 0.0);
    wipeRaster();
    update();
}

void PatternStrip::setMarkerX(double xTwips)
{
    markerX_ = xTwips;
    update();
}

double PatternStrip::barHeightAt(int column) const
{
    if (column < 0 || std::size_t(column) >= barHeights_.size())
        return 0;
    return barHeights_[std::size_t(column)];
}

void PatternStrip::drawBar(QPainter& painter, int column, double height)
{
    const double k = pixelsPerTwip();
    const int width = scaledPenWidth(1, k);
    const int x = int(std::lround(column * k)) - width / 2;
    const int bottom = int(std::lround(raster().deviceIndependentSize().height()));
    // Height counts up from the strip's bottom; the clamp keeps bars taller than the strip at the
    // top edge.
    const int top = std::clamp(int(std::lround((sizeInTwips().height() - height) * k)), 0, bottom);
    painter.fillRect(QRect(x, top, width, bottom - top), Qt::black);
}

void PatternStrip::redrawRaster()
{
    QPainter painter(&mutableRaster());
    for (std::size_t column = 0; column < barHeights_.size(); ++column)
        if (barHeights_[column] > 0)
            drawBar(painter, int(column), barHeights_[column]);
}

void PatternStrip::paintOverlay(QPainter& painter)
{
    const double k = pixelsPerTwip();
    const double x = markerX_ * k;
    // An 8-pixel margin lets a wide marker near either edge still show; NaN fails this test too.
    if (!(x > -8 && x < width() + 8))
        return;
    painter.setPen(QPen(QColor(255, 0, 0), scaledPenWidth(2, k), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QLineF(x, 0, x, 2520 * k));
}

void PatternStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit dragged(event->position().x() / pixelsPerTwip());
}

void PatternStrip::mouseMoveEvent(QMouseEvent* event)
{
    const double x = event->position().x() / pixelsPerTwip();
    // While the button is held, the strip keeps receiving moves outside itself; addBar drops
    // angles past the right edge.
    if ((event->buttons() & Qt::LeftButton) && x > 0)
        emit dragged(x);
}

}  // namespace slitpattern
