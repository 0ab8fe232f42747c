/*
 * Each source's phase is its straight path to the screen point, divided by the model wavelength
 * and multiplied by 2π.
 */
#include "edge.h"

#include <cmath>
#include <numbers>

namespace halb {

bool Edge::acceptsWavelength(double nanometres)
{
    return nanometres >= lowestWavelength && nanometres <= highestWavelength;
}

// w_ scales 633 nm to 5 model units, so 400 nm gives about 3.16.
Edge::Edge(double nanometres) : nanometres_(nanometres), w_(5 * nanometres / 633) {}

PhasorSum Edge::sum(double h, bool keepChain) const
{
    std::vector<double> phases(sources);
    const double k = 2 * std::numbers::pi / w_;
    for (int i = 1; i <= sources; ++i)
        phases[i - 1] = k * std::hypot(h - sourceHeight(i), screenDistance);
    return addPhasors(phases, 1, keepChain);
}

double Edge::amplitudeOf(const PhasorSum& s) const { return 10 * s.length() / w_; }

double Edge::amplitude(double h) const { return amplitudeOf(sum(h)); }

}  // namespace halb
