#pragma once

#include "rope.h"

#include <optional>

// The 1 m rope on which single pulses run: 100 segments, its left end moved by a crest or a
// trough of Gaussian shape or by hand, and a clock that starts when the pulse's maximum
// leaves the left end, so that 1 m / reading is the wave speed.
namespace ropetheory {

enum class PulseKind { Crest, Trough };

class PulseRope {
public:
    static constexpr int segments = 100;
    static constexpr double segmentLength = 0.01;   // m
    static constexpr double dt = 4e-4;              // s
    static constexpr double lead = 0.02;            // s from the request to the maximum
    static constexpr double clockOffset = 1e-4;     // s

    static double screenX(int i) { return 10 + 6.5 * i; }

    PulseRope();

    Rope& rope() { return rope_; }
    const Rope& rope() const { return rope_; }
    // S in N; a missing end gets the damper c / dx that lets a wave leave without reflection.
    void setTension(double newtons);
    void setPulseHeight(double height) { height_ = height; }
    double pulseHeight() const { return height_; }

    // A pulse is accepted unless one is requested or under way; the request arms the clock.
    bool request(PulseKind kind);
    bool pulseBusy() const { return state_ != Pulse::None; }

    // One time step: a requested pulse begins, the points move, point 0 follows the pulse,
    // the time advances, and the forces at the new positions change the velocities.
    void step();

    double time() const { return t_; }
    double pulseCentre() const { return centre_; }
    // The reading of the clock: time since the pulse's maximum left the left end, once armed
    // and positive.
    std::optional<double> clockReading() const;

    // Everything back to rest: time 0, no pulse, clock disarmed.
    void reset();

private:
    enum class Pulse { None, Requested, Running };

    Rope rope_;
    double height_ = 100;
    double t_ = 0;
    Pulse state_ = Pulse::None;
    PulseKind kind_ = PulseKind::Crest;
    double centre_ = 0;
    bool clockArmed_ = false;
};

}  // namespace ropetheory
