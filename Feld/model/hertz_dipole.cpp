/*
 * Computes the half-wave dipole's field at a point from the distances to both ends of the dipole,
 * at the dipole's current phase. Field lines are traced from starting points spaced along the
 * equatorial line, each moving in steps of fixed length along the field direction. Only steps that
 * start in the half z < 0 are kept, for the caller to mirror.
 */
#include "hertz_dipole.h"

#include <cmath>

namespace feld {

double HertzDipole::charge() const { return 5 * std::sin(elapsed()); }

FieldVector HertzDipole::fieldAt(double x, double z) const
{
    // A zero distance becomes 0.0001 so that the divisions by r1 and r2 stay finite at either end
    // of the dipole.
    const auto distance = [](double d) { return d == 0 ? 0.0001 : d; };
    const double r1 = distance(std::sqrt(x * x + (z + halfLength) * (z + halfLength)));
    const double r2 = distance(std::sqrt(x * x + (z - halfLength) * (z - halfLength)));
    const double s1 = std::sin(r1 / waveNumberLength - phase_);
    const double s2 = std::sin(r2 / waveNumberLength - phase_);
    // On the axis x is nudged off zero, so the division by x stays finite.
    const double xs = x == 0 ? 0.000001 : x;
    return {-(z + halfLength) * s1 / (xs * r1) - (z - halfLength) * s2 / (xs * r2), s1 / r1 + s2 / r2};
}

FieldLines HertzDipole::traceLines() const
{
    FieldLines lines;
    // The first start moves outward with the phase: lineSpacing is 2π·20/10 ≈ 12.57, and each
    // phase step adds 20·2π/150 ≈ 0.84.
    double xs = lineSpacing + waveNumberLength * phase_;
    if (xs == 0)
        xs = 0.001;
    lines.firstStart = xs;
    double x = xs, z = 0;
    int steps = 0;
    const auto nextLine = [&] {
        xs += lineSpacing;
        x = xs;
        z = 0;
        steps = 0;
    };
    for (;;) {
        const FieldVector e = fieldAt(x, z);
        const double length = std::hypot(e.ex, e.ez);
        // Written as !(length > 0) so that a NaN length also ends the line.
        if (!(length > 0) || !std::isfinite(length)) {
            // No direction to follow: the line ends here.
            if (xs > tracingEnd)
                break;
            nextLine();
            continue;
        }
        const double x1 = x + tracingStep * e.ex / length;
        const double z1 = z + tracingStep * e.ez / length;
        if (x >= 0 && z < 0)
            lines.segments.push_back({x, z, x1, z1});
        // The whole tracing stops here, not just this line, because every later line starts
        // further out.
        if (x1 > tracingEnd)
            break;
        // A line ends when it returns to the equatorial line (z ≥ 0), reaches the axis (x ≤ 0) or
        // runs out of steps; the next line then starts one spacing further out.
        if (z1 >= 0 || x1 <= 0 || ++steps >= maxStepsPerLine)
            nextLine();
        else {
            x = x1;
            z = z1;
        }
    }
    return lines;
}

}  // namespace feld
