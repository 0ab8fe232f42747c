/*
 * Steps the mass-spring chain in two halves per frame: positions advance by their velocities, then
 * points 1 to the last are accelerated by spring force minus damping, scaled by their inverse
 * mass. The right end's mode decides how the last point is handled, and startHalfStep staggers
 * velocities for a leapfrog start.
 */
#include "chain.h"

#include <algorithm>
#include <cmath>

namespace welle {

// Creates lastPoint + 1 points, so lastPoint 100 gives 101, all at 0, at rest and of mass 1.
Chain::Chain(int lastPoint, double coupling, double timeStep)
    : lastPoint_(lastPoint),
      coupling_(coupling),
      dt_(timeStep),
      y_(static_cast<std::size_t>(lastPoint) + 1, 0.0),
      v_(y_.size(), 0.0),
      inverseMass_(y_.size(), 1.0)
{
}

void Chain::setHeavyPart(int firstPoint, double massRatio)
{
    // Points before firstPoint are reset to mass 1, so a second call replaces the first instead of
    // stacking on it.
    for (int i = 0; i <= lastPoint_; ++i)
        inverseMass_[index(i)] = i >= firstPoint ? 1.0 / massRatio : 1.0;
}

void Chain::placeLeftEnd(double y)
{
    y_[0] = y;
    v_[0] = 0;
}

void Chain::rest()
{
    std::fill(y_.begin(), y_.end(), 0.0);
    std::fill(v_.begin(), v_.end(), 0.0);
}

void Chain::movePoints()
{
    for (std::size_t i = 0; i < y_.size(); ++i)
        y_[i] += dt_ * v_[i];
}

double Chain::springForce(int i) const
{
    const std::size_t k = index(i);
    // This is the discrete second difference: with neighbours at 0 and the point at 1 the force is
    // -2C. The last point feels only its left spring, which makes a loose end.
    if (i < lastPoint_)
        return coupling_ * (y_[k + 1] - 2 * y_[k] + y_[k - 1]);
    return coupling_ * (y_[k - 1] - y_[k]);
}

void Chain::accelerate()
{
    t_ += dt_;
    const std::size_t last = index(lastPoint_);
    // Zeroing before the loop keeps a fixed end at 0 even when its displacement or velocity was
    // set from outside.
    if (end_ == RightEnd::Fixed) {
        y_[last] = 0;
        v_[last] = 0;
    }
    for (int i = 1; i <= lastPoint_; ++i) {
        const std::size_t k = index(i);
        if (i == lastPoint_ && end_ == RightEnd::Fixed)
            continue;
        // Only the last point of a missing end swaps the rope's damping for the end damper, so
        // damping_ does not act there.
        const double friction = i == lastPoint_ && end_ == RightEnd::Missing ? endDamper_ : damping_;
        const double a = springForce(i) - friction * v_[k];
        v_[k] += dt_ * a * inverseMass_[k];
    }
}

void Chain::startHalfStep()
{
    // Point 0 and the last point are left out, and no damping is applied in this half step.
    for (int i = 1; i < lastPoint_; ++i)
        v_[index(i)] += springForce(i) * inverseMass_[index(i)] * dt_ / 2;
}

double Chain::energy() const
{
    double e = 0;
    // Dividing by the inverse mass gives m·v²/2.
    for (int i = 0; i <= lastPoint_; ++i)
        e += 0.5 * v_[index(i)] * v_[index(i)] / inverseMass_[index(i)];
    for (int i = 0; i < lastPoint_; ++i) {
        const double stretch = y_[index(i + 1)] - y_[index(i)];
        e += 0.5 * coupling_ * stretch * stretch;
    }
    return e;
}

// With C = 2 and m = 1 this is √2, about 1.414.
double matchedEndDamper(double coupling, double mass) { return std::sqrt(coupling * mass); }

}  // namespace welle
