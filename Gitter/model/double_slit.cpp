/*
 * Sums the phasors of each slit's centres for a film point, combines the two slits, and maps film
 * heights to scan indices.
 */
#include "double_slit.h"

#include <cmath>

namespace gitter {

// sign -1 mirrors every centre height, so the lower slit uses the upper slit's heights negated.
// Each of the ten centres adds one phasor of length 6.
PhasorChain DoubleSlit::sum(double y, double sign) const
{
    PhasorChain chain;
    for (int k = 1; k <= centresPerSlit; ++k)
        chain.add(pathPhase(sign * centreHeight(k), y, distance, distance, w_), phasorLength);
    return chain;
}

PhasorChain DoubleSlit::upperSum(double y) const { return sum(y, 1); }

PhasorChain DoubleSlit::lowerSum(double y) const { return sum(y, -1); }

double DoubleSlit::bothOpen(double y) const
{
    const Joint a = upperSum(y).resultant();
    const Joint b = lowerSum(y).resultant();
    // The two resultants are added component by component before squaring, which is where the two
    // slits interfere.
    return (a.s + b.s) * (a.s + b.s) + (a.c + b.c) * (a.c + b.c);
}

std::optional<int> DoubleSlit::scanIndex(double y)
{
    // Only exact scan points qualify: y = -45000 gives 0, -44875 gives 0.5 and is refused, and
    // 50000 gives 380, which equals rows and is refused.
    const double index = (y - firstY) / rowStep;
    if (!std::isfinite(index) || index < 0 || index >= rows || index != std::floor(index))
        return std::nullopt;
    return static_cast<int>(index);
}

}  // namespace gitter
