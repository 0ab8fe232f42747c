/*
 * Computes the oblique view's geometry from the header's constants. Ray points step along the 30
 * degree direction. The polygon and openness both sum the phases at the rays' ends: the polygon is
 * drawn squashed by the perspective, while openness is unsquashed.
 */
#include "oblique_slit.h"

#include <cmath>

namespace gitter {

namespace {
constexpr double kPi = std::numbers::pi;
const double kBeta = kPi / 6;
}  // namespace

// The across step is spacing tan 30°, about 38 × 0.577 ≈ 21.9 units.
double ObliqueSlit::stepX() { return spacing * std::tan(kBeta); }

// Negative so that the ray climbs on the picture, squashed by perspective and sin 30°.
double ObliqueSlit::stepY() { return -stepX() * perspective * std::sin(kBeta); }

Point ObliqueSlit::rayPoint(int k, double j) { return {start.x + j * stepX(), start.y + spacing * k + j * stepY()}; }

int ObliqueSlit::directionIndex(double phi)
{
    const double u = phi / (2 * kPi);
    // u - floor(u) maps phi into [0, 1), so a phase of -π/2 gives 0.75 and index 75; rounding can
    // give 100, which the header counts as 0.
    return static_cast<int>(std::lround(100 * (u - std::floor(u))));
}

Point ObliqueSlit::ellipseOffset(int index)
{
    const double angle = 2 * kPi * index / 100;
    return {18 * std::cos(angle), 18 * perspective * std::sin(angle)};
}

std::array<double, ObliqueSlit::rays> ObliqueSlit::endPhases(double tau) const
{
    std::array<double, rays> phases{};
    for (int k = 0; k < rays; ++k)
        phases[static_cast<std::size_t>(k)] = phase(pointsOnRay(k) - 1, tau);
    return phases;
}

std::array<Point, ObliqueSlit::rays + 1> ObliqueSlit::polygon(double tau) const
{
    std::array<Point, rays + 1> corners{};
    corners[0] = target;
    const auto phases = endPhases(tau);
    for (std::size_t k = 0; k < rays; ++k)
        corners[k + 1] = {corners[k].x + polygonSide * std::cos(phases[k]),
                          corners[k].y - polygonSide * perspective * std::sin(phases[k])};
    return corners;
}

double ObliqueSlit::openness() const
{
    double x = 0, y = 0;
    for (double phi : endPhases(startPhase)) {
        x += polygonSide * std::cos(phi);
        y += polygonSide * std::sin(phi);
    }
    return std::hypot(x, y) / (rays * polygonSide);
}

}  // namespace gitter
