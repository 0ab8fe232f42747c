/*
 * Computes each Huygens point's height and its path from the source once; sum adds the path to the
 * screen point and turns the total into a phase.
 */
#include "wide_slit.h"

#include <cmath>

namespace halb {

WideSlit::WideSlit(double sourceDistance, double screenDistance, double width, double wavelength)
    : a_(sourceDistance), b_(screenDistance), w_(width), lambda_(wavelength)
{
    heights_.reserve(points);
    sourcePaths_.reserve(points);
    for (int i = 1; i <= points; ++i) {
        // For w = 10, i = 1 gives 4.975 and i = 400 gives -5.
        const double h = w_ / 2 - i * w_ / points;
        heights_.push_back(h);
        sourcePaths_.push_back(std::hypot(h, a_));
    }
}

PhasorSum WideSlit::sum(double z, bool keepChain) const
{
    const double k = 8 * std::atan(1.0) / lambda_;
    std::vector<double> phases(points);
    for (int i = 0; i < points; ++i)
        phases[i] = k * (sourcePaths_[i] + std::hypot(heights_[i] - z, b_));
    return addPhasors(phases, phasorLength, keepChain);
}

}  // namespace halb
