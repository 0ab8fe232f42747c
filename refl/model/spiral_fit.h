#pragma once

#include "mirror_strips.h"

#include <vector>

// Where a chain of strip phasors is drawn so that it stays on a free part of the surface.
// Near the reflection point the strips add up in phase, so the chain of a long wave or of a
// scratched mirror is many times longer than the surface is high: it is drawn smaller.
namespace refl {

// The box the partial sums of a chain cover, its start (0, 0) included; y up.
struct ChainExtent {
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
};
ChainExtent chainExtent(const std::vector<Phasor>& links);

// A rectangle of the surface in logical units, y down.
struct Region {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// A sum (X, Y) is drawn at origin + scale (X, -Y).
struct ChainPlace {
    double originX = 0;
    double originY = 0;
};

// The largest scale up to `largest` at which every chain fits the region: one scale for all, so
// that their resultants compare by eye.
double fittingScale(const std::vector<ChainExtent>& chains, const Region& region, double largest);
// The origin nearest the preferred one at which the chain, drawn at the scale, lies in the region.
ChainPlace fittingPlace(const ChainExtent& chain, const Region& region, double scale, ChainPlace preferred);

}  // namespace refl
