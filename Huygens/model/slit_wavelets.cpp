#include "slit_wavelets.h"

#include <numbers>

namespace huygens {

double SlitWavelets::unitsPerRadian() const { return 4 * lambda / std::numbers::pi; }

double SlitWavelets::outgoingLength(int k) const
{
    return unitsPerRadian() * 3 * std::numbers::pi / 2 + 40.0 * k * std::sin(beta);
}

double SlitWavelets::endPhase(int k) const
{
    const double p = unitsPerRadian();
    const double limit = outgoingLength(k);
    // The wave is drawn at a phase, then the test looks at the distance just drawn: the last
    // phase drawn is the first whose distance lies beyond the length.
    double phi = 0;
    double drawn = 0;
    double d = 0;
    do {
        drawn = phi;
        d = p * phi;
        phi += phaseStep;
    } while (d <= limit);
    return drawn;
}

double SlitWavelets::phasorLength() const { return beta > std::numbers::pi / 4 ? 15 : 22; }

Vec SlitWavelets::chainStart() const
{
    return std::abs(beta) <= 10 * std::numbers::pi / 180 + 1e-12 ? Vec{430, 120} : Vec{550, 180};
}

Vec SlitWavelets::chainTip() const
{
    Vec tip = chainStart();
    for (int k = 0; k < centres; ++k) {
        const double phi = endPhase(k);
        tip = tip - linkLength * Vec{std::cos(phi), std::sin(phi)};
    }
    return tip;
}

double SlitWavelets::amplitude() const { return (chainStart() - chainTip()).length() - 1.5; }

}  // namespace huygens
