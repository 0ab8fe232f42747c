#pragma once

#include <vector>

// A rope of mass points 0..N, a segment length apart, each pulled towards its neighbours by
// the rope force and, if the points have an own frequency, towards its rest position. Point 0
// is never accelerated: whoever drives the rope sets it. Displacements are in drawing units,
// everything else in SI units.
namespace ropetheory {

enum class RightEnd { Missing, Fixed, Loose };

class Rope {
public:
    static constexpr double massPerMetre = 1.0;   // m1 in kg/m

    Rope(int segments, double segmentLength);

    int segments() const { return segments_; }
    double segmentLength() const { return dx_; }

    void setTension(double newtons);
    double tension() const { return tension_; }
    double waveSpeed() const;                  // c = sqrt(S / m1) in m/s
    double coupling() const { return k_; }     // S / (m1 dx^2) in 1/s^2
    // fo in Hz; only its square acts, so a negative fo binds like a positive one.
    void setOwnFrequency(double hertz);
    double ownAngularSquared() const { return omega0Squared_; }
    void setDamping(double perSecond) { damping_ = perSecond; }
    double damping() const { return damping_; }
    void setRightEnd(RightEnd end) { end_ = end; }
    RightEnd rightEnd() const { return end_; }
    // The damper that stands in for the rope beyond a missing end, in 1/s, and whether the
    // last point there is still bound to its rest position.
    void setMissingEndDamper(double perSecond, bool boundToRest);
    double missingEndDamper() const { return endDamper_; }

    double y(int i) const { return y_[static_cast<std::size_t>(i)]; }
    double v(int i) const { return v_[static_cast<std::size_t>(i)]; }
    const std::vector<double>& displacements() const { return y_; }
    const std::vector<double>& velocities() const { return v_; }
    void setDisplacement(int i, double y) { y_[static_cast<std::size_t>(i)] = y; }
    // Point 0 moved by hand: it stands where it is put.
    void holdLeftEnd(double y);
    void toRest();

    // The two halves of a time step. drift moves every point with its velocity; kick holds a
    // fixed end, then accelerates points 1..N by the forces at the new positions.
    void drift(double dt);
    void kick(double dt);
    void holdFixedEnd();

    double acceleration(int i) const;

private:
    int segments_;
    double dx_;
    double tension_ = 0;
    double k_ = 0;
    double omega0Squared_ = 0;
    double damping_ = 0;
    RightEnd end_ = RightEnd::Missing;
    double endDamper_ = 0;
    bool endBoundToRest_ = false;
    std::vector<double> y_;
    std::vector<double> v_;
};

}  // namespace ropetheory
