#pragma once

#include "mirror_strips.h"

#include <optional>
#include <vector>

// The intensity over the whole screen after scratching: for every target point, the unit
// phasors of the strips left on the mirror (one point per strip, at its right edge).
namespace refl {

struct ScreenScan {
    int firstTargetX = 0;
    std::vector<double> intensity;   // 5 |sum|, one per target from firstTargetX on, 1 mm apart
    double maximum = 0;
};

// Targets at model x = first, first + 1, ... last, all at the depth the arrangement names.
ScreenScan scanScreen(const Arrangement& arrangement, const StripMarks& kept, double lambda, int firstTargetX,
                      int lastTargetX);
double intensityAt(Arrangement arrangement, const StripMarks& kept, double lambda, double targetX);

// The mean level before scratching, scaled from the scan's maximum by the resultants of the
// whole mirror (l1) and the scratched one (l2). None when nothing was left on the mirror.
std::optional<double> levelBeforeScratching(double maximum, double l1, double l2);

}  // namespace refl
