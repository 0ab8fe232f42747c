/*
 * Gives, for each of the boundary points, the optical (phase) and geometric (pathMeasure) lengths
 * from Q to Z, the minimum of either, the dots along a path and the chain of phasors.
 */
#include "refraction.h"

namespace linse {

RefractionPaths::RefractionPaths(Vec source, Vec target, double refractiveIndex, double wavelength)
    : source_(source), target_(target), n_(refractiveIndex), lambda_(wavelength)
{
}

double RefractionPaths::phase(int j) const
{
    const Vec p = boundaryPoint(j);
    // The part beyond the boundary counts n times, so this is the run time; pathMeasure below is
    // the same sum without n.
    return phaseFactor * (distance(source_, p) + n_ * distance(p, target_)) / lambda_;
}

double RefractionPaths::pathMeasure(int j) const
{
    const Vec p = boundaryPoint(j);
    return phaseFactor * (distance(source_, p) + distance(p, target_)) / lambda_;
}

// Scans every point, and on equal values keeps the first, since the comparison is strict.
int RefractionPaths::least(double (RefractionPaths::*value)(int) const) const
{
    int best = 0;
    double smallest = (this->*value)(0);
    for (int j = 1; j < points; ++j)
        if (const double v = (this->*value)(j); v < smallest) {
            smallest = v;
            best = j;
        }
    return best;
}

std::vector<Vec> RefractionPaths::timeDots(int j) const
{
    std::vector<Vec> dots;
    const Vec p = boundaryPoint(j);
    const Vec in = (1 / distance(source_, p)) * (p - source_);
    Vec dot = source_;
    // Dots advance by dotSpacing along the incoming ray until one crosses boundaryX. That dot is
    // not stored, but its x fixes where the outgoing steps start.
    for (int k = 1; dot.x < boundaryX; ++k) {
        dots.push_back(dot);
        dot = source_ + (dotSpacing * k) * in;
    }
    // Beyond the boundary the steps shrink to 10/n: the same run time per step.
    const double length = distance(p, target_);
    if (length <= 0)
        return dots;
    const Vec out = (1 / length) * (target_ - p);
    const double step = dotSpacing / n_;
    // Starting past p by the crossing dot's overshoot keeps the spacing even across the boundary;
    // a ray with no rightward part starts at p itself.
    const double startAlong = out.x > 0 ? (dot.x - boundaryX) / out.x : 0;
    for (double t = startAlong;; t += step) {
        const Vec d = p + t * out;
        // Dots stop at the target's x, so a target left of p gets no outgoing dots.
        if (d.x >= target_.x)
            break;
        dots.push_back(d);
    }
    return dots;
}

std::vector<Vec> RefractionPaths::spiral() const
{
    std::vector<Vec> chain;
    Vec sum;
    for (int j = 0; j < points; ++j) {
        const double phi = phase(j);
        sum = sum + Vec{15 * std::cos(phi), 15 * std::sin(phi)};
        // The chain is scaled to a fifth; phasor angle 0 points along +x here.
        chain.push_back((1.0 / 5) * sum);
    }
    return chain;
}

}  // namespace linse
