/*
 * Sends single Gaussian pulses along the rope from point 0. A request moves the state from None
 * through Requested to Running and back to None. While a pulse runs, each step() overwrites point
 * 0 between the rope's drift and kick. The clock reads the time since the pulse's maximum.
 */
#include "pulse_rope.h"

#include <cmath>

namespace ropetheory {

PulseRope::PulseRope() : rope_(segments, segmentLength) {}

void PulseRope::setTension(double newtons)
{
    rope_.setTension(newtons);
    // The damper is set again on every force change, because c / dx depends on S. The last point
    // is not bound to rest.
    rope_.setMissingEndDamper(rope_.waveSpeed() / segmentLength, false);
}

bool PulseRope::request(PulseKind kind)
{
    if (pulseBusy())
        return false;
    state_ = Pulse::Requested;
    kind_ = kind;
    return true;
}

void PulseRope::step()
{
    if (state_ == Pulse::Requested) {
        state_ = Pulse::Running;
        // The maximum comes `lead` after the step that takes up the request.
        centre_ = t_ + lead;
        clockArmed_ = true;
    }
    rope_.drift(dt);
    if (state_ == Pulse::Running) {
        const double from = t_ - centre_;
        // The pulse lasts from -lead to +lead around its maximum, 0.04 s in all. After that, point
        // 0 is put back to 0.
        if (from > lead) {
            rope_.setDisplacement(0, 0);
            state_ = Pulse::None;
        } else {
            const double sign = kind_ == PulseKind::Crest ? 1.0 : -1.0;
            // exp(-(100 from)^2): at from = ±0.01 s this is about 0.37 of the height, and at ±0.02
            // s about 0.018.
            rope_.setDisplacement(0, sign * height_ * std::exp(-(100 * from) * (100 * from)));
        }
    }
    t_ += dt;
    rope_.kick(dt);
}

std::optional<double> PulseRope::clockReading() const
{
    // clockOffset is subtracted, so the reading turns positive only a little after the maximum.
    const double reading = t_ - centre_ - clockOffset;
    if (!clockArmed_ || reading <= 0)
        return std::nullopt;
    return reading;
}

void PulseRope::reset()
{
    rope_.toRest();
    t_ = 0;
    state_ = Pulse::None;
    centre_ = 0;
    clockArmed_ = false;
}

}  // namespace ropetheory
