#pragma once

#include "phasor_chain.h"

#include <array>
#include <optional>

// Two slits of ten centres each, a film far behind them: with both open the two slit sums add
// before squaring; opened one after the other, the film adds the squares.
namespace gitter {

class DoubleSlit {
public:
    static constexpr int centresPerSlit = 10;
    static constexpr double phasorLength = 6;
    static constexpr double distance = 100000;    // source to slits, and slits to film
    static constexpr double firstY = -45000;      // the film's scan, in steps of one row
    static constexpr double rowStep = 250;
    static constexpr double endY = 50000;
    static constexpr int rows = 380;              // film points from firstY while Y < endY

    static bool acceptsWavelength(double nm) { return nm >= 200 && nm <= 800; }

    explicit DoubleSlit(double lambdaNm) : lambdaNm_(lambdaNm), w_(5 * lambdaNm / 596) {}

    double lambdaNm() const { return lambdaNm_; }
    double modelWavelength() const { return w_; }
    // Height of centre k (1 ... 10) in the upper (red) slit; the lower (green) one mirrors it.
    static double centreHeight(int k) { return 35 - 1.17 * k; }
    // The sums of the upper and of the lower slit's phasors for the film point at height y.
    PhasorChain upperSum(double y) const;
    PhasorChain lowerSum(double y) const;
    // Intensity with both slits open, and of one slit alone.
    double bothOpen(double y) const;
    double upperAlone(double y) const { return upperSum(y).intensity(); }
    double lowerAlone(double y) const { return lowerSum(y).intensity(); }

    // Film point and row: the row on the surface is 190 + y / 250; the stored intensities of
    // a pass are indexed by the scan's row from its first point.
    static double rowOnSurface(double y) { return 190 + y / rowStep; }
    static double filmHeight(double surfaceY) { return (surfaceY - 190) * rowStep; }
    static std::optional<int> scanIndex(double y);

private:
    PhasorChain sum(double y, double sign) const;

    double lambdaNm_;
    double w_;
};

}  // namespace gitter
