/*
 * Path lengths come from the fixed source, centres and target; finalPhasor turns them into phasors
 * that chainSum adds up.
 */
#include "slit_paths.h"

#include <numbers>

namespace huygens {

double SlitPaths::pathLength(int j)
{
    const Vec c = centre(j);
    return (c - source).length() + (target - c).length();
}

Vec SlitPaths::finalPhasor(int j) const
{
    const double angle = 2 * std::numbers::pi * wavelengths(j);
    return {phasorLength * std::sin(angle), phasorLength * std::cos(angle)};
}

Vec SlitPaths::chainSum(int j) const
{
    Vec sum;
    // Each link is scaled by linkScale, for example 1.5 at lambda 20 and 0.75 at lambda 40.
    for (int i = 0; i <= j; ++i)
        sum = sum + linkScale() * finalPhasor(i);
    return sum;
}

}  // namespace huygens
