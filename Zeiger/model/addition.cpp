/*
 * Turns an angle and two amplitudes into per-frame phasors: green and red turn together with red
 * ahead by phi, and their vector sum is plotted one step further along x each frame.
 */
#include "model/addition.h"

#include <numbers>

namespace zeiger {

Addition::Addition(double phiDegrees, double red, double green)
    : phi_(phiDegrees * std::numbers::pi / 180), red_(red), green_(green)
{
}

AdditionFrame Addition::frame(int t) const
{
    AdditionFrame f;
    f.t = t;
    // Frame 50 gives 0.1 + 2π, one full turn after frame 0.
    f.psi = startPhase + t * 2 * std::numbers::pi / framesPerPeriod;
    f.green = {horizontalSquash * green_ * std::cos(f.psi), green_ * std::sin(f.psi)};
    f.red = {horizontalSquash * red_ * std::cos(f.psi + phi_), red_ * std::sin(f.psi + phi_)};
    f.sum = f.green + f.red;
    f.plotX = axisX + plotStep * t;
    return f;
}

}  // namespace zeiger
