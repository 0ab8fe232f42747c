/*
 * Computes the screen intensity after scratching. For one target, intensityAt adds a phasor for
 * each kept strip among 1 to 99, turned by that strip's path length over lambda. scanScreen
 * repeats this for every integer target x and tracks the largest value. levelBeforeScratching
 * rescales that maximum by the ratio of two resultants.
 */
#include "screen_scan.h"

#include <algorithm>

namespace refl {

namespace {
// The scan adds the strips the runs walk, 1 ... 99.
constexpr int kLastWalkedStrip = 99;
}  // namespace

double intensityAt(Arrangement arrangement, const StripMarks& kept, double lambda, double targetX)
{
    // The arrangement is taken by value, so setting the target here leaves the caller's copy
    // unchanged.
    arrangement.targetX = targetX;
    Phasor sum;
    for (int i = 1; i <= kLastWalkedStrip; ++i)
        if (kept.up(i))
            sum += turned(arrangement.pathLength(strips::rightEdge(i)) / lambda);
    return 5 * sum.length();
}

ScreenScan scanScreen(const Arrangement& arrangement, const StripMarks& kept, double lambda, int firstTargetX,
                      int lastTargetX)
{
    ScreenScan scan;
    scan.firstTargetX = firstTargetX;
    for (int xT = firstTargetX; xT <= lastTargetX; ++xT) {
        const double i = intensityAt(arrangement, kept, lambda, xT);
        scan.intensity.push_back(i);
        scan.maximum = std::max(scan.maximum, i);
    }
    return scan;
}

std::optional<double> levelBeforeScratching(double maximum, double l1, double l2)
{
    // A zero resultant for the scratched mirror gives no level rather than a division by zero.
    if (l2 == 0)
        return std::nullopt;
    return maximum * l1 / l2;
}

}  // namespace refl
