#include "mirror_strips.h"

#include <algorithm>
#include <numbers>

namespace refl {

Phasor turned(double phaseCount, double length)
{
    const double angle = 2 * std::numbers::pi * phaseCount;
    return {length * std::sin(angle), length * std::cos(angle)};
}

double Arrangement::pathLength(double mirrorX) const
{
    return std::hypot(sourceDepth, mirrorX - sourceX) + std::hypot(targetDepth, targetX - mirrorX);
}

Strip computeStrip(const Arrangement& arrangement, double lambda, int strip)
{
    Strip result;
    result.index = strip;
    for (int k = 1; k <= strips::pointsPerStrip; ++k) {
        const double s = arrangement.pathLength(strips::pointX(strip, k));
        const double n = s / lambda;
        result.phaseCounts[static_cast<std::size_t>(k - 1)] = n;
        result.phasor += turned(n, strips::pointPhasorLength);
        result.lastPathLength = s;
    }
    return result;
}

double pointerAngle(Phasor p)
{
    if (p.y == 0)
        return p.x == 0 ? 0 : std::numbers::pi / 2;
    const double a = std::atan(p.x / p.y);
    return p.x < 0 ? a - std::numbers::pi : a;
}

void StripMarks::set(int strip, bool up)
{
    if (strip >= 1 && strip <= count())
        up_[static_cast<std::size_t>(strip - 1)] = up;
}

void StripMarks::clear() { std::fill(up_.begin(), up_.end(), false); }

int StripMarks::upCount() const { return static_cast<int>(std::count(up_.begin(), up_.end(), true)); }

std::optional<int> RunTimeMinimum::feed(const Strip& strip)
{
    std::optional<int> foundAt;
    if (!x_ && strip.index >= 4 && previousLastCount_) {
        for (int k = 1; k <= strips::pointsPerStrip; ++k)
            if (strip.phaseCounts[static_cast<std::size_t>(k - 1)] > *previousLastCount_) {
                x_ = strips::pointX(strip.index, k);
                foundAt = k;
                break;
            }
    }
    previousLastCount_ = strip.phaseCounts.back();
    return foundAt;
}

}  // namespace refl
