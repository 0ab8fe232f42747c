/*
 * Turns path lengths into phasors. computeStrip measures each of a strip's points, keeps its phase
 * count and sums the turned phasors. RunTimeMinimum reads those phase counts strip by strip, and
 * pointerAngle gives the drawn direction of a strip phasor.
 */
#include "mirror_strips.h"

#include <algorithm>
#include <numbers>

namespace refl {

Phasor turned(double phaseCount, double length)
{
    const double angle = 2 * std::numbers::pi * phaseCount;
    // Phase 0 points straight up as (0, length), and a quarter turn points right.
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
        // This is overwritten for each k, so it ends as the value for point 17, the leftmost.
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

std::optional<RunTimeMinimum::Found> RunTimeMinimum::feed(const Strip& strip)
{
    if (found_)
        return std::nullopt;
    bool lowestHere = false;
    for (int k = 1; k <= strips::pointsPerStrip; ++k) {
        const double n = strip.phaseCounts[static_cast<std::size_t>(k - 1)];
        // On ties, the point met first stays the lowest.
        if (!any_ || n < lowestCount_) {
            any_ = true;
            lowestCount_ = n;
            lowest_ = {strip.index, strips::pointX(strip.index, k), strip.lastPathLength};
            // This ends true only when the last new lowest found in this strip was its rightmost
            // point, point 1.
            lowestHere = k == 1;
        }
    }
    // Point 1 is the strip's rightmost: the shortest path there may still fall further right.
    if (!any_ || (lowest_.strip == strip.index && lowestHere))
        return std::nullopt;
    // Reached when the minimum lies in an earlier strip, or inside this strip left of point 1.
    // Setting found_ makes every later feed return nothing.
    found_ = true;
    return lowest_;
}

}  // namespace refl
