/*
 * Integrates the mass points with drift and kick half-steps. Point 0 only drifts, and its drivers
 * overwrite it. Points 1..N-1 feel both neighbours, the own-frequency pull and the damping. The
 * last point's force depends on the chosen right end.
 */
#include "rope.h"

#include <cmath>
#include <numbers>

namespace ropetheory {

Rope::Rope(int segments, double segmentLength)
    : segments_(segments),
      dx_(segmentLength),
      y_(static_cast<std::size_t>(segments + 1), 0.0),
      v_(static_cast<std::size_t>(segments + 1), 0.0)
{
}

void Rope::setTension(double newtons)
{
    tension_ = newtons;
    // For example, S = 100 N and dx = 0.02 m give k = 100 / 0.0004 = 250000 1/s^2.
    k_ = newtons / (massPerMetre * dx_ * dx_);
}

double Rope::waveSpeed() const { return std::sqrt(tension_ / massPerMetre); }

void Rope::setOwnFrequency(double hertz)
{
    const double omega0 = 2 * std::numbers::pi * hertz;
    omega0Squared_ = omega0 * omega0;
}

void Rope::setMissingEndDamper(double perSecond, bool boundToRest)
{
    endDamper_ = perSecond;
    endBoundToRest_ = boundToRest;
}

void Rope::holdLeftEnd(double y)
{
    y_[0] = y;
    // The velocity is zeroed so that the next drift does not carry the hand-set point away.
    v_[0] = 0;
}

void Rope::toRest()
{
    std::fill(y_.begin(), y_.end(), 0.0);
    std::fill(v_.begin(), v_.end(), 0.0);
}

void Rope::drift(double dt)
{
    // Includes point 0 and point N, so an undriven point 0 moves with whatever velocity it has.
    for (std::size_t i = 0; i < y_.size(); ++i)
        y_[i] += dt * v_[i];
}

void Rope::holdFixedEnd()
{
    // Only a fixed end is pinned; a loose or missing end keeps its own motion.
    if (end_ != RightEnd::Fixed)
        return;
    y_.back() = 0;
    v_.back() = 0;
}

double Rope::acceleration(int i) const
{
    const auto at = [this](int j) { return y_[static_cast<std::size_t>(j)]; };
    const double vi = v_[static_cast<std::size_t>(i)];
    // The discrete second difference. For i = 1, at(i - 1) is the driven point 0.
    if (i < segments_)
        return k_ * (at(i + 1) - 2 * at(i) + at(i - 1)) - omega0Squared_ * at(i) - damping_ * vi;
    // Point N has no right neighbour. Fixed gives no acceleration. Loose feels only the left
    // segment plus the own frequency and damping. Missing replaces the damping with endDamper and
    // keeps the own-frequency pull only when bound to rest.
    switch (end_) {
    case RightEnd::Fixed:
        return 0;
    case RightEnd::Loose:
        return k_ * (at(i - 1) - at(i)) - omega0Squared_ * at(i) - damping_ * vi;
    case RightEnd::Missing:
        break;
    }
    const double restoring = endBoundToRest_ ? omega0Squared_ * at(i) : 0.0;
    return k_ * (at(i - 1) - at(i)) - restoring - endDamper_ * vi;
}

void Rope::kick(double dt)
{
    // The fixed end is pinned first, so that point N-1's force uses y_N = 0.
    holdFixedEnd();
    // Every force is taken from the positions of this step before any velocity changes.
    for (int i = 1; i <= segments_; ++i)
        v_[static_cast<std::size_t>(i)] += dt * acceleration(i);
}

}  // namespace ropetheory
