#pragma once

#include <array>
#include <vector>

// Double-slit patterns of single light points, computed by adding the phasors of Huygens
// centres in both slits. Path lengths are tens of millions of model units while the model
// wavelength can be a quarter unit, so phases reach 10^9 rad: everything is double.
namespace koh {

// Two light points before a double slit: A on the axis, B at a height above it. Each slit
// holds 30 centres; the model wavelength is fixed at 2 units (800 nm).
struct TwoPointPattern {
    static constexpr int rows = 361;            // screen index j = 0 ... 360
    static constexpr int centralRow = 175;
    static constexpr int centresPerSlit = 30;
    static constexpr double distance = 100000;  // light point to slit and slit to screen
    static constexpr double maximum = 3600;     // 60 centres in phase

    // s_k = 50 + k/2 for k = 1 ... 30; the slits hold +s_k and -s_k.
    static double centreOffset(int k) { return 50 + k / 2.0; }
    static double screenHeight(int j) { return (j - centralRow) * 50.0; }
    // The height of B in model units for a source size l in millimetres.
    static double sourceHeight(double lMillimetres) { return lMillimetres * 768 / 0.18; }
    static bool acceptsWavelength(double nm) { return nm >= 0 && nm <= 800; }
    static bool acceptsSourceSize(double mm) { return mm >= 0 && mm <= 0.4; }

    // The intensity at screen row j from a light point at height h.
    static double intensity(int j, double h);
    static std::array<double, rows> curve(double h);
};

// An extended source before the double slit: ten source points from the upper edge B down
// towards the lower edge A, each giving its own pattern; the patterns add up.
struct WideSourcePattern {
    static constexpr int firstRow = 1;
    static constexpr int lastRow = 360;
    static constexpr int axisRow = 190;
    static constexpr int passes = 10;
    static constexpr double sourceDistance = 800000;
    static constexpr double screenDistance = 4.0e7;
    static constexpr double maximumHeight = 890;   // L_s = l * 1780 at most

    // The model wavelength for a wavelength in nm.
    static double modelWavelength(double nm) { return nm * 2 / 800; }
    static double sourceHeight(double lMillimetres) { return lMillimetres * 1780; }
    // The range the prompt names; 0 would divide every phase by zero.
    static bool acceptsWavelength(double nm) { return nm >= 100 && nm <= 800; }
    static bool acceptsSourceSize(double lMillimetres)
    {
        const double height = sourceHeight(lMillimetres);
        return height >= 0 && height <= maximumHeight;
    }
    static double centreHeight(int slit, int n) { return slit == 1 ? 1000 + 30.0 * n : -1015 - 30.0 * n; }
    static double screenHeight(int row) { return (row - axisRow) * 1000.0; }

    explicit WideSourcePattern(double nm) : w(modelWavelength(nm)) {}
    // The intensity of a source point at height p on screen row r (1 ... 360).
    double intensity(double p, int row) const;
    // The heights of the ten source points for a source of height ls: ls, then ls/5 lower
    // each time, as the pass loop steps them.
    static std::vector<double> sourcePoints(double ls);

    double w;
};

}  // namespace koh
