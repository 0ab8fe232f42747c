#include "model/sine_phasor.h"

#include <cmath>

namespace zeiger {

SinePhasorFrame SinePhasor::frame(int n)
{
    SinePhasorFrame f;
    // Multiplying instead of summing n steps keeps the end test exact: the plot ends at the
    // 412th frame, not one later because of accumulated rounding.
    f.t = n * dt;
    f.c = amplitude * std::cos(f.t);
    f.s = amplitude * std::sin(f.t);
    f.plotX = axisX + timeScale * f.t;
    return f;
}

}  // namespace zeiger
