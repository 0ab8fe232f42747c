/*
 * Beam fixes one phasor per centre for a given wavelength. step(d) adds up the phasors of the
 * centres within width d and keeps the doubled running sums for the spiral. BeamOptimum follows
 * the brightnesses a run feeds it.
 */
#include "beam_width.h"

#include <algorithm>
#include <cmath>

namespace refl {

// For example, d = 10 gives centres 76 to 225 and d = 20 gives all 300. At d = 0 the first centre
// is 151 and the last is 150, so none are used.
int Beam::firstCentre(double d) { return 1 + static_cast<int>(std::floor((1 - d / fullWidth) * 150)); }

int Beam::lastCentre(double d) { return static_cast<int>(std::floor((1 + d / fullWidth) * 150)); }

std::vector<double> Beam::widths()
{
    std::vector<double> all{fullWidth};
    for (double d = fullWidth; narrowsFurther(d);) {
        d = narrowed(d);
        all.push_back(d);
    }
    return all;
}

Beam::Beam(double lambdaNm) : lambdaNm_(lambdaNm)
{
    const double lambdaMm = lambdaNm * 1e-6;
    for (int j = 1; j <= centres; ++j) {
        const double y = centreHeight(j);
        // The path runs source to centre to eye, with both 10 m away, so it is twice the slant
        // distance. The factor 1e-6 turns nm into mm.
        const double s = 2 * std::sqrt(y * y + distance * distance);
        phasors_[static_cast<std::size_t>(j - 1)] = turned(s / lambdaMm, phasorLength);
    }
}

Beam::Step Beam::step(double d) const
{
    Step result;
    result.width = d;
    for (int j = std::max(1, firstCentre(d)); j <= std::min(centres, lastCentre(d)); ++j) {
        result.sum += phasors_[static_cast<std::size_t>(j - 1)];
        result.partialSums.push_back(2 * result.sum);
    }
    result.brightness = 5 * result.sum.length();
    return result;
}

void BeamOptimum::add(double width, double brightness)
{
    // The test is strictly greater than the previous step, whose brightness is 0 before the first
    // add.
    if (brightness > previous_) {
        width_ = width;
        brightness_ = brightness;
    }
    previous_ = brightness;
}

}  // namespace refl
