#pragma once

#include "vec.h"

#include <vector>

namespace linse {

// Light from a source Q in medium 1 through the 81 points of an opening in a vertical boundary
// to a target Z in medium 2 of refractive index n. Each path's phase counts its run time; its
// path-length measure counts the same path as if both media were alike. Coordinates are the
// window's logical units, y downward.
class RefractionPaths {
public:
    static constexpr int points = 81;        // j = 0 ... 80 take part
    static constexpr double boundaryX = 320;
    static constexpr double phaseFactor = 3.27;
    static constexpr double dotSpacing = 10;

    RefractionPaths(Vec source, Vec target, double refractiveIndex, double wavelength);

    static Vec boundaryPoint(int j) { return {boundaryX, 138.75 + 2.5 * j}; }
    static bool acceptsRefractiveIndex(double n) { return n >= 0.5 && n <= 3; }
    // The wavelengths the question names, 2 to 10 cm.
    static bool acceptsWavelength(double lambda) { return lambda >= 2 && lambda <= 10; }

    double phase(int j) const;          // run time, 3.27 (s1 + n s2) / lambda
    double pathMeasure(int j) const;    // path length, 3.27 (s1 + s2) / lambda
    // The point of least value among the 81 (the first of equal ones). The run-time minimum is
    // the refraction point of geometric optics, sampled: sin a1 = n sin a2 there.
    int runTimeMinimum() const { return least(&RefractionPaths::phase); }
    int pathMinimum() const { return least(&RefractionPaths::pathMeasure); }
    // A least value at an end of the opening is no minimum of the paths: the law's point lies
    // beyond the opening.
    static bool insideOpening(int j) { return j > 0 && j < points - 1; }
    // Dots of equal run-time steps along the path through point j: 10 apart up to the
    // boundary, then 10/n apart towards Z, starting where the first dot beyond the boundary
    // fell, as long as they lie left of Z.
    std::vector<Vec> timeDots(int j) const;
    // The Cornu spiral: S_j is the sum of the phasors 15 (cos phi_k, sin phi_k), k <= j, over 5.
    std::vector<Vec> spiral() const;

    Vec source() const { return source_; }
    Vec target() const { return target_; }
    double refractiveIndex() const { return n_; }

private:
    int least(double (RefractionPaths::*value)(int) const) const;

    Vec source_;
    Vec target_;
    double n_;
    double lambda_;
};

}  // namespace linse
