#pragma once

#include "vec.h"

#include <vector>

// Twenty wave paths from a source Q through the centres of a slit to one target point Z, in
// screen units (y down). Each path ends with a phase of 2 pi times its length in wavelengths;
// the final phasors, scaled and chained, make the Cornu spiral.
namespace huygens {

struct SlitPaths {
    static constexpr int centres = 20;
    static constexpr Vec source{70, 300};
    static constexpr Vec target{620, 150};
    static constexpr double slitX = 320;
    static constexpr double phasorLength = 20;
    static constexpr Vec chainAnchor{500, 280};

    static Vec centre(int j) { return {slitX, 155 + 10.0 * j}; }
    static double phasorRowX(int j) { return 20 + 35.0 * j; }
    // Source to centre j to target.
    static double pathLength(int j);
    // The top of the travel-time bar of path j (the bars hang from y = 480).
    static double travelTimeBarTop(int j) { return 480 - pathLength(j) / 4; }

    double lambda = 20;
    static bool acceptsWavelength(double l) { return l >= 10 && l <= 60; }

    double wavelengths(int j) const { return pathLength(j) / lambda; }
    // The final phasor of path j: angle 2 pi w counted clockwise from straight up, as
    // components (sin, cos) with y up.
    Vec finalPhasor(int j) const;
    double linkScale() const { return lambda <= 25 ? 1.5 : 30 / lambda; }
    // The chain's sum after the paths 0..j.
    Vec chainSum(int j) const;
};

}  // namespace huygens
