/*
 * Fits phasor chains into a drawing region. chainExtent walks a chain's partial sums to get its
 * box. fittingScale lowers one shared scale until every box fits. fittingPlace moves one chain's
 * origin as little as possible from a preferred one so that the chain stays inside.
 */
#include "spiral_fit.h"

#include <algorithm>

namespace refl {

ChainExtent chainExtent(const std::vector<Phasor>& links)
{
    ChainExtent e;
    Phasor sum;
    for (Phasor link : links) {
        sum += link;
        e.minX = std::min(e.minX, sum.x);
        e.maxX = std::max(e.maxX, sum.x);
        e.minY = std::min(e.minY, sum.y);
        e.maxY = std::max(e.maxY, sum.y);
    }
    return e;
}

double fittingScale(const std::vector<ChainExtent>& chains, const Region& region, double largest)
{
    double scale = largest;
    for (const ChainExtent& c : chains) {
        // A chain with no width (or no height) sets no limit on that axis, which also keeps the
        // division from reaching zero.
        if (c.maxX > c.minX)
            scale = std::min(scale, (region.right - region.left) / (c.maxX - c.minX));
        if (c.maxY > c.minY)
            scale = std::min(scale, (region.bottom - region.top) / (c.maxY - c.minY));
    }
    return scale;
}

namespace {
// The value nearest `preferred` within [low, high]; the middle when the range is empty.
double nearestWithin(double preferred, double low, double high)
{
    // When the chain is too big for the region, the low bound exceeds the high one, so the
    // midpoint centres the chain instead.
    return low <= high ? std::clamp(preferred, low, high) : (low + high) / 2;
}
}  // namespace

ChainPlace fittingPlace(const ChainExtent& chain, const Region& region, double scale, ChainPlace preferred)
{
    // Sums are drawn at originY - scale·Y, so the top bound uses maxY and the bottom uses minY.
    // For example, top 96, scale 2 and maxY 10 give an origin y of at least 116.
    return {nearestWithin(preferred.originX, region.left - scale * chain.minX, region.right - scale * chain.maxX),
            nearestWithin(preferred.originY, region.top + scale * chain.maxY, region.bottom + scale * chain.minY)};
}

}  // namespace refl
