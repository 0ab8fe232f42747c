/*
 * Turns the path from source through centre to screen point into a phase, 2π per model wavelength.
 */
#include "phasor_chain.h"

#include <numbers>

namespace gitter {

double pathPhase(double h, double y, double before, double behind, double w)
{
    const double path = std::sqrt(h * h + before * before) + std::sqrt((y - h) * (y - h) + behind * behind);
    return 2 * std::numbers::pi * path / w;
}

}  // namespace gitter
