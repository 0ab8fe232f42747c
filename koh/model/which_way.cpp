/*
 * Computes one screen row of the six-slit grating. Each slit's 20 centre phasors are summed first.
 * The sums of the unmarked slits are then added as phasors into red, and the squared sums of the
 * marked slits are added into blue.
 */
#include "which_way.h"

#include <cmath>
#include <numbers>

namespace koh {

int WhichWayGrating::markedCount() const
{
    int m = 0;
    for (bool on : marked_)
        m += on ? 1 : 0;
    return m;
}

WhichWayGrating::Row WhichWayGrating::row(double z) const
{
    const double d2 = distance * distance;
    const double k = 2 * std::numbers::pi / w_;
    Row result;
    double su = 0, cu = 0, blue = 0;
    for (int s = 1; s <= slits; ++s) {
        double ss = 0, cs = 0;
        for (int j = 1; j <= centresPerSlit; ++j) {
            const double h = centreHeight(s, j);
            const double path = std::sqrt(h * h + d2) + std::sqrt((z - h) * (z - h) + d2);
            const double phi = std::fmod(path, w_) * k;
            ss += std::sin(phi);
            cs += std::cos(phi);
        }
        const auto i = static_cast<std::size_t>(s - 1);
        if (marked(s)) {
            // One slit with all 20 centres in phase adds 400 / 5 = 80 to blue.
            blue += (ss * ss + cs * cs) / 5;
        } else {
            su += ss;
            cu += cs;
            // A slit in phase gives a phasor of length 20, stored here as 4.
            result.a[i] = ss / 5;
            result.b[i] = cs / 5;
        }
    }
    // Six unmarked slits, all in phase, give 120² / 50 = 288.
    result.red = (su * su + cu * cu) / 50;
    // With no slit marked, blue stays 0 and the divisor is 1.
    result.blue = blue / (1 + markedCount());
    return result;
}

}  // namespace koh
