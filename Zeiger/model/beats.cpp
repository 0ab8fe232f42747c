#include "model/beats.h"

#include <cmath>
#include <numbers>

namespace zeiger {

BeatFrame Beats::frame(int n, double df)
{
    BeatFrame f;
    // Multiplying instead of summing n steps keeps the end of the run at a fixed frame.
    f.t = n * dt;
    const double greenPhase = 2 * std::numbers::pi * baseFrequency * f.t;
    const double bluePhase = 2 * std::numbers::pi * (baseFrequency + df) * f.t;
    f.green = {amplitude * std::cos(greenPhase), amplitude * std::sin(greenPhase)};
    f.blue = {amplitude * std::cos(bluePhase), amplitude * std::sin(bluePhase)};
    f.sum = f.green + f.blue;
    f.plotX = axisX + pixelsPerSecond * f.t;
    f.plotY = centreY - f.sum.v;
    return f;
}

}  // namespace zeiger
