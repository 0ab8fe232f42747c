#include "slit_wavelets.h"

#include <cmath>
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

bool SlitWavelets::nearlyStraight() const { return std::abs(beta) <= 10 * std::numbers::pi / 180 + 1e-12; }

Vec SlitWavelets::chainStart() const { return nearlyStraight() ? Vec{520, 120} : Vec{550, 180}; }

namespace {
// The sum of the eight links of the given length, from the start to the tip.
Vec chainSum(const SlitWavelets& w, double length)
{
    Vec sum{0, 0};
    for (int k = 0; k < SlitWavelets::centres; ++k) {
        const double phi = w.endPhase(k);
        sum = sum - length * Vec{std::cos(phi), std::sin(phi)};
    }
    return sum;
}
}  // namespace

Vec SlitWavelets::chainTip() const { return chainStart() + chainSum(*this, drawnLinkLength()); }

double SlitWavelets::amplitude() const { return chainSum(*this, linkLength).length() - 1.5; }

}  // namespace huygens
