/*
 * Q1 lies at relative (-a, 0) and Q2 at (a, 0); from these distances come the phases, the phasor
 * sums at a target point and the hyperbolas of whole-wavelength path difference. TargetTable keeps
 * the clicked points up to a fixed count.
 */
#include "two_sources.h"

#include <numbers>

namespace huygens {

double SourcePair::k() const { return 2 * std::numbers::pi / lambda; }

double SourcePair::distanceToQ1(Vec p) const { return std::hypot(p.x + a, p.y); }

double SourcePair::distanceToQ2(Vec p) const { return std::hypot(p.x - a, p.y); }

double SourcePair::pathDifference(Vec p) const { return (distanceToQ1(p) - distanceToQ2(p)) / lambda; }

// The wave lags by k per unit of distance: at lambda 100 and d 50 the lag is pi.
double SourcePair::phaseFromQ1(Vec p, double wt) const { return wt - k() * distanceToQ1(p); }

double SourcePair::phaseFromQ2(Vec p, double wt, double delta) const { return wt + delta - k() * distanceToQ2(p); }

Vec SourcePair::equalSum(Vec p, double wt, double delta, double length) const
{
    const double t1 = phaseFromQ1(p, wt);
    const double t2 = phaseFromQ2(p, wt, delta);
    return {length * (std::cos(t1) + std::cos(t2)), length * (std::sin(t1) + std::sin(t2))};
}

// Each phasor is 5000 / d long, so a source 100 away gives a link of 50.
Vec SourcePair::weightedSum(Vec p, double wt) const
{
    const double d1 = distanceToQ1(p);
    const double d2 = distanceToQ2(p);
    const double t1 = wt - k() * d1;
    const double t2 = wt - k() * d2;
    return {amplitudeFactor / d1 * std::cos(t1) + amplitudeFactor / d2 * std::cos(t2),
            amplitudeFactor / d1 * std::sin(t1) + amplitudeFactor / d2 * std::sin(t2)};
}

bool SourcePair::acceptsWeighted(Vec p) const
{
    const auto squared = [](double dx, double dy) { return dx * dx + dy * dy; };
    // A squared distance of at least 5000 is a distance of about 70.7 or more, which also keeps
    // 5000 / d finite.
    return squared(p.x + a, p.y) >= amplitudeFactor && squared(p.x - a, p.y) >= amplitudeFactor;
}

std::vector<double> SourcePair::hyperbolaPathDifferences() const
{
    std::vector<double> result;
    // The small tolerance keeps the end value 2a when the repeated additions overshoot it. At a
    // 250 and lambda 100, i runs from -500 to 500.
    for (double i = -2 * a; i <= 2 * a + 1e-9; i += lambda) {
        const double h = i / 2;
        // The endpoints, where h = ±a, give a² - h² = 0 and are dropped, so at a 250 and lambda
        // 100 nine values remain. This keeps b2 in hyperbolaX positive.
        if (a * a - h * h >= 1)
            result.push_back(i);
    }
    return result;
}

double SourcePair::hyperbolaX(double pathDifference, double v) const
{
    const double h = pathDifference / 2;
    const double b2 = a * a - h * h;
    // h carries the sign of the path difference and chooses the branch; i = 0 gives x = 0 for
    // every v.
    return h * std::sqrt(1 + v * v / b2);
}

bool TargetTable::add(Vec relative)
{
    // The limit counts the fixed entry 0, so a table of n entries takes n - 1 user points; further
    // points return false.
    if (static_cast<int>(points_.size()) >= entries_)
        return false;
    points_.push_back(relative);
    return true;
}

void TargetTable::clear()
{
    // Only the fixed point remains, so count() returns 0.
    points_.assign(1, fixed_);
}

}  // namespace huygens
