/*
 * Maps a fixed twip design onto the window and paints the client area. Each resize picks one
 * pixels-per-twip factor and a left offset, then places both picture boxes through that same
 * mapping. Painting draws the slit bars, one ray per slit at the stored angle, and the angle
 * captions under the strip. The slit count is read from the model at paint time.
 */
#include "slitpattern/window/form_view.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "slitpattern/window/pictures.h"
#include "slitpattern/window/raster_target.h"

namespace slitpattern {

FormView::FormView(MultiSlit& model, QWidget* parent)
    : QWidget(parent),
      model_(model),
      phasorPicture_(new PhasorPicture(model, form::phasorPicture.size(), this)),
      patternStrip_(new PatternStrip(form::patternStrip.size(), this))
{
    // Half the design size keeps the scale factor from dropping below half of the 100 % zoom.
    setMinimumSize(designSize() / 2);
}

QSize FormView::designSize()
{
    // 10665 by 7995 twips at 15 twips per pixel gives 711 by 533 pixels.
    return QSize(int(std::lround(form::clientSize.width() / kTwipsPerPixel)),
                 int(std::lround(form::clientSize.height() / kTwipsPerPixel)));
}

void FormView::setRayAngle(double thetaDegrees)
{
    rayAngle_ = thetaDegrees;
    update();
}

QPointF FormView::rayFarEnd(int k) const
{
    const Segment ray =
        turnedRay(form::raySlitEndX, form::rayY0 + form::slitPitch * k, form::rayLength, rayAngle_);
    return {ray.x1, ray.y1};
}

QPointF FormView::toPixels(QPointF twips) const
{
    return origin_ + twips * pixelsPerTwip_;
}

void FormView::resizeEvent(QResizeEvent*)
{
    // The smaller ratio makes the whole design fit. A 1422 by 600 widget gives min(0.133, 0.075) =
    // 0.075, so the content is about 800 pixels wide and starts at x = 311.
    pixelsPerTwip_ = std::min(width() / form::clientSize.width(),
                              height() / form::clientSize.height());
    // Spare width is shared left and right; the content stays at the top under the menu.
    origin_ = QPointF(std::floor((width() - form::clientSize.width() * pixelsPerTwip_) / 2), 0);
    phasorPicture_->placeAt(toPixels(form::phasorPicture.topLeft()).toPoint(), pixelsPerTwip_);
    patternStrip_->placeAt(toPixels(form::patternStrip.topLeft()).toPoint(), pixelsPerTwip_);
    update();
}

void FormView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintSlitSketch(painter);
    paintTicks(painter);
}

void FormView::paintSlitSketch(QPainter& painter) const
{
    const int n = model_.slitCount();
    // k runs to n inclusive, so n + 1 bars leave n gaps. Ray k starts at y 480 + 480k, inside the
    // gap between bar k and bar k + 1.
    for (int k = 0; k <= n; ++k) {
        const QPointF topLeft(form::slitBarLeft, form::slitBarTop0 + form::slitPitch * k);
        painter.fillRect(QRectF(toPixels(topLeft), form::slitBarSize * pixelsPerTwip_), Qt::black);
    }
    painter.setPen(QPen(Qt::black, scaledPenWidth(1, pixelsPerTwip_)));
    for (int k = 0; k < n; ++k) {
        const QPointF slitEnd(form::raySlitEndX, form::rayY0 + form::slitPitch * k);
        painter.drawLine(QLineF(toPixels(slitEnd), toPixels(rayFarEnd(k))));
    }
}

void FormView::paintTicks(QPainter& painter) const
{
    QFont font(QStringLiteral("MS Sans Serif"));
    // 8 point at 100 %, as the labels were designed for.
    font.setPixelSize(std::max(6, int(std::lround(8 * 20 * pixelsPerTwip_))));
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Ten captions, 0 to 90 degrees, are spaced 10335 / 9 ≈ 1148 twips apart; each box starts half
    // its width left of its tick.
    const double step = form::patternStrip.width() / 9;
    double left = form::patternStrip.left() - form::tickSize / 2;
    for (int c = 0; c <= 9; ++c, left += step) {
        const QString caption = c == 0 ? QStringLiteral("0") : QString::number(c * 10) + QChar(0x00B0);
        const QRectF box(toPixels({left, form::tickTop}), QSizeF(form::tickSize, form::tickSize) * pixelsPerTwip_);
        // Centred on the tick; a caption wider than its box may reach past it.
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, caption);
    }
}

}  // namespace slitpattern
