/*
 * Runs one frame of the driven rope as two sub-steps, each a drift, then the exciter setting point
 * 0 from a sine on the model's own clock t_, then a kick. The matched-damper helpers convert
 * between the right end's damper and its slider position.
 */
#include "driven_rope.h"

#include <cmath>
#include <numbers>

namespace ropetheory {

DrivenRope::DrivenRope() : rope_(segments, segmentLength) {}

int DrivenRope::matchedDamperSlider(double tension)
{
    // c / dx with m1 = 1 kg/m. For example, S = 100 N gives c = 10 m/s and 500 1/s, so the slider
    // is 500. S = 400 N gives 1000, the cap, so the slider is 0. A negative force counts as 0,
    // giving slider 1000 and R = 0.
    const double matched = std::sqrt(std::max(tension, 0.0) / Rope::massPerMetre) / segmentLength;
    return damperSliderMaximum - static_cast<int>(std::lround(std::min(matched, double(damperSliderMaximum))));
}

void DrivenRope::start()
{
    rope_.toRest();
    t_ = 0;
    // With no tension the points are not coupled, so without this they would stay flat. Point 0 is
    // left for the exciter.
    if (rope_.tension() == 0)
        for (int i = 1; i <= segments; ++i)
            rope_.setDisplacement(i, startDisplacementWithoutTension);
}

void DrivenRope::step(double amplitude, double hertz)
{
    const double omega = 2 * std::numbers::pi * hertz;
    // 0.001 s / 2 = 0.5 ms per sub-step.
    const double h = frameTime / subSteps;
    for (int s = 0; s < subSteps; ++s) {
        rope_.drift(h);
        // Set after the drift and before the kick, so the kick's forces see the exciter at time
        // t_.
        rope_.setDisplacement(0, amplitude * std::sin(omega * t_));
        t_ += h;
        rope_.kick(h);
    }
}

}  // namespace ropetheory
