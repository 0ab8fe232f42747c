/*
 * Computes double-slit intensities as the squared length of a summed phasor, adding the sine and
 * cosine of every Huygens centre's phase. TwoPointPattern always uses the model wavelength 2.
 * WideSourcePattern uses the wavelength it was built with. sourcePoints lists the source heights
 * that the wide-source passes step through.
 */
#include "double_slit_sources.h"

#include <cmath>
#include <numbers>

namespace koh {

double TwoPointPattern::intensity(int j, double h)
{
    const double d2 = distance * distance;
    const double y = screenHeight(j);
    double s = 0, c = 0;
    // Thirty centres, each at +offset and -offset, give 60 phasors; 60 in phase give 60² = 3600,
    // the header's maximum.
    for (int k = 1; k <= centresPerSlit; ++k) {
        for (double centre : {centreOffset(k), -centreOffset(k)}) {
            // Model wavelength 2: the phase is the path times pi.
            const double path = std::sqrt(d2 + (h - centre) * (h - centre)) + std::sqrt(d2 + (y - centre) * (y - centre));
            const double phi = path * std::numbers::pi;
            s += std::sin(phi);
            c += std::cos(phi);
        }
    }
    return s * s + c * c;
}

std::array<double, TwoPointPattern::rows> TwoPointPattern::curve(double h)
{
    std::array<double, rows> values{};
    for (int j = 0; j < rows; ++j)
        values[static_cast<std::size_t>(j)] = intensity(j, h);
    return values;
}

double WideSourcePattern::intensity(double p, int row) const
{
    const double a2 = sourceDistance * sourceDistance;
    const double b2 = screenDistance * screenDistance;
    const double z = screenHeight(row);
    const double k = 2 * std::numbers::pi / w;
    double s = 0, c = 0;
    for (int slit = 1; slit <= 2; ++slit) {
        for (int n = 1; n <= 10; ++n) {
            const double y = centreHeight(slit, n);
            const double path = std::sqrt(a2 + (p - y) * (p - y)) + std::sqrt(b2 + (z - y) * (z - y));
            // The path is about 4*10^7 units: reduce it by whole wavelengths first, so the
            // sine sees a small argument whatever the wavelength.
            const double phi = std::fmod(path, w) * k;
            s += std::sin(phi);
            c += std::cos(phi);
        }
    }
    // Two slits of 10 centres give 20 phasors, so the brightest possible point is 3 × 400 = 1200.
    return 3 * (s * s + c * c);
}

std::vector<double> WideSourcePattern::sourcePoints(double ls)
{
    std::vector<double> points;
    double p = ls;
    for (int step = 0; step < passes; ++step) {
        // The stop test starts only from the second point on. For ls = 10 the points are 10, 8, …,
        // -8, ten in all, and the loop ends before reaching -10. For ls = 0 all ten points are 0.
        if (step > 0 && p < -ls)
            break;
        points.push_back(p);
        p -= ls / 5;
    }
    return points;
}

}  // namespace koh
