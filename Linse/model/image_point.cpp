/*
 * Finds the image of Q by the thin-lens equation and the optical path of each lens path; spiral()
 * sums the phasors of the paths, whose phase counts are optical path over lambda.
 */
#include "image_point.h"

#include <numbers>

namespace linse {

ImagePoint::ImagePoint(double refractiveIndex, double wavelength, Vec source, Vec target)
    : lens_(refractiveIndex), lambda_(wavelength), source_(source), target_(target)
{
}

double ImagePoint::imageDistance() const
{
    // x runs right from the lens centre, so a source left of the lens has a positive g. For
    // example, n 1.8 gives f 125, and g 250 gives b = 1 / (1/125 - 1/250) = 250.
    const double g = -source_.x;
    return 1 / (1 / focalLength(lens_.refractiveIndex()) - 1 / g);
}

double ImagePoint::imageHeight() const { return imageDistance() * source_.y / -source_.x; }

ImagePoint::Path ImagePoint::path(int j) const
{
    Path p;
    p.lens = lens_.path(source_, pathHeight(j), target_);
    p.phaseCount = p.lens.optical / lambda_;
    return p;
}

std::vector<Vec> ImagePoint::spiral() const
{
    std::vector<Vec> points;
    Vec sum;
    // Paths start at 1, so points[k] is the running sum up to path k + 1. Sine and cosine are
    // swapped, so angle 0 points up.
    for (int j = 1; j <= paths; ++j) {
        const double angle = 2 * std::numbers::pi * path(j).phaseCount;
        sum = sum + Vec{15 * std::sin(angle), 15 * std::cos(angle)};
        points.push_back(sum);
    }
    return points;
}

}  // namespace linse
