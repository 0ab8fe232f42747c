#pragma once

#include "thick_lens.h"

#include <vector>

namespace linse {

// Demonstration 10b: the lens of radii 20 cm (200 units) and index n images a source Q at
// object distance g and height G; 173 paths at heights 1 apart run from Q through the lens to
// a target Z. Units: 10 per cm; x from the lens centre to the right, heights upward.
class ImagePoint {
public:
    static constexpr int paths = 173;   // j = 1 ... 173

    static bool acceptsRefractiveIndex(double n) { return n >= 1.6 && n <= 3; }
    static bool acceptsWavelength(double lambda) { return lambda >= 0.5 && lambda <= 10; }
    // From 1/f = 2 (n - 1) / R.
    static double focalLength(double n) { return 100 / (n - 1); }
    static double pathHeight(int j) { return ThickLens::halfHeight() - j - 0.5; }

    ImagePoint(double refractiveIndex, double wavelength, Vec source, Vec target);

    double imageDistance() const;   // b = 1 / (1/f - 1/g)
    double imageHeight() const;     // B = b G / g: below the axis for a source above it
    Vec image() const { return {imageDistance(), -imageHeight()}; }

    struct Path {
        ThickLens::Path lens;
        double phaseCount = 0;   // optical path over lambda
    };
    Path path(int j) const;
    // The phasors 15 (sin 2 pi phi_j, cos 2 pi phi_j) summed from path 1 on: one point per path.
    std::vector<Vec> spiral() const;

    Vec source() const { return source_; }
    Vec target() const { return target_; }
    double wavelength() const { return lambda_; }

private:
    ThickLens lens_;
    double lambda_;
    Vec source_;   // (-g, G)
    Vec target_;   // (Xz, Yz)
};

}  // namespace linse
