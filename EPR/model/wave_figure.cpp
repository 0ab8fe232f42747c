/*
 * Maps a sample position along the beam to screen points for the wave figures, with the polarizer
 * point placed at polarizerSample.
 */
#include "wave_figure.h"

#include <cmath>
#include <numbers>

namespace epr {

namespace {
constexpr double kDeg = std::numbers::pi / 180;
}

WaveFigure::WaveFigure(Pt polarizer, double betaDegrees)
    : p_(polarizer), betaDegrees_(betaDegrees), sinB_(std::sin(betaDegrees * kDeg)), cosB_(std::cos(betaDegrees * kDeg))
{
}

Pt WaveFigure::axis(double s) const
{
    const double t = s - polarizerSample;
    // At t = 0 this gives the polarizer point itself; the axis then runs at 30°.
    return {p_.x + t * std::cos(30 * kDeg), p_.y - t * std::sin(30 * kDeg)};
}

Pt WaveFigure::secondAxis(double s) const
{
    const double t = s - polarizerSample;
    return {p_.x + t * std::cos(50 * kDeg), p_.y - t * std::sin(50 * kDeg)};
}

Pt WaveFigure::red(double s, double w) const
{
    const Pt a = axis(s);
    // The red wave is tilted by β, splitting w into w·sinβ across and w·cosβ up; blue keeps only
    // the upright part on the same axis.
    return {a.x - w * sinB_, a.y - w * cosB_};
}

Pt WaveFigure::blue(double s, double w) const
{
    const Pt a = axis(s);
    return {a.x, a.y - w * cosB_};
}

Pt WaveFigure::green(double s, double w) const
{
    // Green keeps only the sideways part, on the 50° axis.
    const Pt a = secondAxis(s);
    return {a.x - w * sinB_, a.y};
}

}  // namespace epr
