#pragma once

#include <vector>

// A chain of mass points coupled by springs, the wave machine of all four demonstrations.
// Point 0 is moved from outside (a pulse, the exciter, the mouse) or held; it is never
// accelerated by its neighbours. Each frame first moves every point by its velocity, then,
// from the new positions, accelerates points 1 to the last: the update order the pictures
// are drawn in, and a scheme that stays stable while the time step is below 2 / ω_max.
namespace welle {

enum class RightEnd {
    Missing,   // a damper matched to the chain: the wave leaves without reflection
    Fixed,     // held at rest: reflection with a phase jump
    Loose,     // free: reflection without a phase jump
};

class Chain {
public:
    Chain(int lastPoint, double coupling, double timeStep);

    int lastPoint() const { return lastPoint_; }
    double coupling() const { return coupling_; }
    void setCoupling(double c) { coupling_ = c; }
    double timeStep() const { return dt_; }
    void setTimeStep(double dt) { dt_ = dt; }
    double damping() const { return damping_; }
    void setDamping(double d) { damping_ = d; }
    RightEnd rightEnd() const { return end_; }
    void setRightEnd(RightEnd end) { end_ = end; }
    // The damper of the missing end, per unit of velocity.
    double endDamper() const { return endDamper_; }
    void setEndDamper(double z) { endDamper_ = z; }
    // Points from `firstPoint` on weigh `massRatio` times as much as those before.
    void setHeavyPart(int firstPoint, double massRatio);
    double mass(int i) const { return 1.0 / inverseMass_[index(i)]; }

    double time() const { return t_; }
    void setTime(double t) { t_ = t; }
    double y(int i) const { return y_[index(i)]; }
    double v(int i) const { return v_[index(i)]; }
    const std::vector<double>& displacements() const { return y_; }
    const std::vector<double>& velocities() const { return v_; }
    void setDisplacement(int i, double y) { y_[index(i)] = y; }
    void setVelocity(int i, double v) { v_[index(i)] = v; }
    // Point 0 put at `y` and at rest there.
    void placeLeftEnd(double y);

    // Every point at rest in its place of rest; the time goes on.
    void rest();
    // First half of a frame: every point moves by dt times its velocity.
    void movePoints();
    // Second half: t advances by dt, a fixed end is set to rest, and points 1 to the last
    // are accelerated from the positions just reached.
    void accelerate();
    void step()
    {
        movePoints();
        accelerate();
    }
    // Leapfrog start from rest: the velocities of the inner points advance by half a step,
    // so that positions and velocities are staggered from the first frame on.
    void startHalfStep();

    // Sum of kinetic and spring energy (masses and couplings as set).
    double energy() const;

private:
    std::size_t index(int i) const { return static_cast<std::size_t>(i); }
    double springForce(int i) const;

    int lastPoint_;
    double coupling_;
    double dt_;
    double damping_ = 0;
    RightEnd end_ = RightEnd::Missing;
    double endDamper_ = 0;
    double t_ = 0;
    std::vector<double> y_, v_, inverseMass_;
};

// The damper that lets a wave leave the end of a chain without reflection: the chain's own
// wave impedance √(C·m).
double matchedEndDamper(double coupling, double mass = 1.0);

}  // namespace welle
