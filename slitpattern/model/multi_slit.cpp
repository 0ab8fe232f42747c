/*
 * Models N slits as a chain of equal phasors. The setters store wavelength, spacing and count.
 * addPhasors turns the first slitCount_ phasors to i times the phase step and adds them tip to
 * tail. patternBar and turnedRay turn an angle and a length into segments for the sketch.
 */
#include "slitpattern/model/multi_slit.h"

#include <cmath>

namespace slitpattern {

bool phaseStepStaysFinite(double spacing, double wavelength)
{
    if (!std::isfinite(spacing) || !std::isfinite(wavelength) || wavelength == 0)
        return false;
    // Uses the worst case of sin = 1 and index 6. Wavelength 1e-307 with spacing 0.02 gives 360 ×
    // 2e305 × 6 ≈ 4.3e308, past the largest double, so it returns false.
    return std::isfinite(360.0 * (spacing / wavelength) * (kMaxSlits - 1));
}

MultiSlit::MultiSlit(double pictureWidth, double pictureHeight)
    : width_(pictureWidth), height_(pictureHeight)
{
    // width / 14 each, so seven in line span half the width, from the centre to the edge.
    for (Zeiger& z : slits_)
        z.setR(width_ / (2 * kMaxSlits));
}

void MultiSlit::setSlitCount(int n)
{
    slitCount_ = n;
    // Half the width split over n phasors: n = 2 gives width / 4 each.
    for (Zeiger& z : slits_)
        z.setR(width_ / n / 2);
}

double MultiSlit::phaseStepDegrees(double thetaDegrees) const
{
    const double thetaRadians = thetaDegrees / 180 * Zeiger::Pi;
    return 360.0 * (spacing_ / wavelength_) * std::sin(thetaRadians);
}

PhasorSum MultiSlit::addPhasors(double thetaDegrees, DrawTarget* picture)
{
    const double step = phaseStepDegrees(thetaDegrees);
    const double midX = width_ / 2;
    const double midY = height_ / 2;
    Zeiger sum;
    for (int i = 0; i < slitCount_; ++i) {
        Zeiger& slit = slits_[std::size_t(i)];
        slit.setPhase(i * step);
        if (picture)
            slit.paint(*picture, float(midX + sum.x()), float(midY - sum.y()));
        sum.setX(sum.x() + slit.x());
        sum.setY(sum.y() + slit.y());
    }
    sum.setFarbe(rgb(255, 0, 0));
    sum.setDicke(2);
    if (picture)
        sum.paint(*picture, float(midX), float(midY));
    // At theta 0 the step is 0, all phasors lie in line, and the percentage is 100.
    return {sum.x(), sum.y(), sum.r(), sum.r() / slitPhasorLength() / slitCount_ * 100};
}

Segment patternBar(double thetaDegrees, double stripWidth, double stripHeight, double sumLength)
{
    // Theta 90 reaches the full strip width; a negative theta gives a negative x.
    const double x = thetaDegrees / 90 * stripWidth;
    return {x, stripHeight, x, stripHeight - sumLength};
}

Segment turnedRay(double slitEndX, double slitEndY, double length, double thetaDegrees)
{
    const double thetaRadians = thetaDegrees / 180 * Zeiger::Pi;
    return {slitEndX - std::cos(-thetaRadians) * length, slitEndY + std::sin(-thetaRadians) * length,
            slitEndX, slitEndY};
}

}  // namespace slitpattern
