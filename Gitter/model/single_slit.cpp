#include "single_slit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace gitter {

namespace {

// The spacing is kept as the decimal text of b / 20 and read back, as the width is shown.
double throughDecimalText(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", v);
    return std::strtod(text, nullptr);
}

}  // namespace

SingleSlit::SingleSlit(Wave wave, double wavelength, double width)
    : wave_(wave),
      w_(wave == Wave::Light ? wavelength * 5 / 546 : wavelength),
      b_(wave == Wave::Light ? width * 100 : width),
      s_(throughDecimalText(b_ / centres))
{
}

PhasorChain SingleSlit::chain(double y) const
{
    PhasorChain chain;
    for (int k = 1; k <= centres; ++k)
        chain.add(pathPhase(centreHeight(k), y, distance, distance, w_));
    return chain;
}

double SingleSlit::theory(double d, double centralBar) const
{
    const double theta = std::atan(d / (distance / 1000));
    const double x = std::numbers::pi * b_ * theta / w_;
    if (x == 0)
        return centralBar;
    const double sinc = std::sin(x) / x;
    return centralBar * sinc * sinc;
}

}  // namespace gitter
