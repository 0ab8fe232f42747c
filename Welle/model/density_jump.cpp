/*
 * Maps the mass-ratio slider to a ratio R and its label, and bounds the time step by the stability
 * limit of the lighter part. It also picks the drawing look for a ratio and gives the reflected
 * and transmitted height factors at the jump.
 */
#include "density_jump.h"

#include <algorithm>
#include <cmath>

namespace welle::density_jump {

std::string ratioText(double r)
{
    // lround rounds the label: R = 1/3 reads "3:1".
    if (r >= 1)
        return "1:" + std::to_string(std::lround(r));
    return std::to_string(std::lround(1 / r)) + ":1";
}

Ratio ratioFromSlider(int value)
{
    // Slider 50 gives m = 2, rounded 2, R = 3; slider 0 gives m = -3, so R = 1/(1 + 3) = 1/4.
    const double m = (value - 30) / 10.0;
    // Halves round to the even number.
    const int rounded = static_cast<int>(std::nearbyint(m));
    const double r = m > 0 ? rounded + 1 : 1.0 / (1 - rounded);
    return {r, ratioText(r)};
}

double stableTimeStep(double r)
{
    const double lightMass = std::min(1.0, r);
    // R = 0.5 gives 0.8·√(0.5e-6) ≈ 0.000566. R = 4 gives 0.8·√(1e-6) = 0.0008, exactly the mouse
    // step.
    return 0.8 * std::sqrt(lightMass / coupling);
}

double boundedTimeStep(double wanted, double r) { return std::min(wanted, stableTimeStep(r)); }

double timeStepFor(double wanted, double r)
{
    return boundedTimeStep(r < 0.5 ? std::min(wanted, lightRightTimeStep) : wanted, r);
}

Look lookForRatio(double r)
{
    const PartLook small{1, Tint::Blue};
    const PartLook large{3, Tint::Red};
    // R above 1 means the right part is heavier, so it gets the large red look; equal halves are
    // both drawn black with radius 2.
    if (r > 1)
        return {small, large};
    if (r < 1)
        return {large, small};
    return {{2, Tint::Black}, {2, Tint::Black}};
}

Look startLook() { return {{1, Tint::Blue}, {3, Tint::Red}}; }

double reflection(double r)
{
    const double z = std::sqrt(r);   // wave impedance of the right part relative to the left
    // For R = 4, z = 2 gives -1/3 reflected, and transmission gives 2/3.
    return (1 - z) / (1 + z);
}

double transmission(double r) { return 2 / (1 + std::sqrt(r)); }

}  // namespace welle::density_jump
