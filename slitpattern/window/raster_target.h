#pragma once

#include <QPainter>

#include "slitpattern/model/zeiger.h"

// Lets a phasor paint itself on a Qt raster: coordinates in twips, converted through the one
// factor of the window's current zoom. Widths are screen pixels at 100 % and grow with zoom.
namespace slitpattern {

constexpr double kTwipsPerPixel = 15;

QColor toQColor(Colour c);

class RasterTarget : public DrawTarget {
public:
    RasterTarget(QPainter& painter, double pixelsPerTwip);

    int drawWidth() const override { return drawWidth_; }
    void setDrawWidth(int width) override { drawWidth_ = width; }
    // Non-finite ends are dropped and far-away ends clipped before Qt turns them into integers.
    void line(double x1, double y1, double x2, double y2, Colour colour) override;

private:
    QPainter& painter_;
    double pixelsPerTwip_;
    int drawWidth_ = 1;
};

// Pen width in device pixels for a width given in pixels at 100 %.
int scaledPenWidth(int width, double pixelsPerTwip);

}  // namespace slitpattern
