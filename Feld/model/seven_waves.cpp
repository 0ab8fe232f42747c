/*
 * Builds seven plane waves once in the constructor, fixing each wave's wavelength, direction and
 * wave vector. fieldAt and phasorsAt evaluate these waves at one point. fieldColumn produces the
 * same field down a column by turning phasors instead of calling cos for each point. mark sorts a
 * field value into zero, crest, trough or nothing. PhasorWheel is separate: it turns seven
 * fixed-length phasors and adds them up.
 */
#include "seven_waves.h"

#include <cmath>
#include <numbers>

namespace feld {

SevenWaves::SevenWaves(double wavelength, double spreadPercent, double angleDegrees, double amplitude)
    : amplitude_(amplitude), delta_(angleDegrees * 2 * std::numbers::pi / 360)
{
    const double d = spreadPercent / 100;
    // For example, with d = 0.1 the factors are 0.8, 1.3, 0.9, 1.1, 1.2, 1, 0.7, so a wavelength
    // of 100 gives 80, 130, 90, 110, 120, 100, 70, spread evenly about the mean.
    const std::array<double, count> factors{1 - 2 * d, 1 + 3 * d, 1 - d, 1 + d, 1 + 2 * d, 1, 1 - 3 * d};
    for (int k = 0; k < count; ++k) {
        wavelengths_[k] = wavelength * factors[k];
        // Wave 0 gets +3δ, wave 3 gets zero and wave 6 gets −3δ.
        directions_[k] = (3 - k) * delta_;
        kx_[k] = 2 * std::numbers::pi * std::cos(directions_[k]) / wavelengths_[k];
        ky_[k] = 2 * std::numbers::pi * std::sin(directions_[k]) / wavelengths_[k];
    }
}

double SevenWaves::fieldAt(double x, double y) const
{
    double e = 0;
    for (int k = 0; k < count; ++k)
        e += amplitude_ * std::cos(kx_[k] * x + ky_[k] * y);
    return e;
}

std::array<std::complex<double>, SevenWaves::count> SevenWaves::phasorsAt(double x, double y) const
{
    std::array<std::complex<double>, count> p;
    for (int k = 0; k < count; ++k)
        p[k] = std::polar(amplitude_, kx_[k] * x + ky_[k] * y);
    return p;
}

void SevenWaves::fieldColumn(double x, double firstY, std::span<double> out) const
{
    std::array<std::complex<double>, count> phasor, turn;
    for (int k = 0; k < count; ++k) {
        phasor[k] = std::polar(amplitude_, kx_[k] * x + ky_[k] * firstY);
        // Neighbouring points of the column differ by 1 in y, so each step multiplies the phase by
        // exp(i ky).
        turn[k] = std::polar(1.0, ky_[k]);
    }
    for (double& e : out) {
        double sum = 0;
        for (int k = 0; k < count; ++k) {
            // A phasor's real part is A cos(kx x + ky y), that wave's share of the field.
            sum += phasor[k].real();
            phasor[k] *= turn[k];
        }
        e = sum;
    }
}

ContourMark SevenWaves::mark(double e) const
{
    const double g = 0.2 * amplitude_;
    const double e2 = e * e;
    if (e2 < g)
        return ContourMark::Zero;
    // With A = 0.5, g is 0.1: e = 1.02 gives e² = 1.0404, whose fraction 0.0404 < 0.1 makes a
    // crest; e = 1.41 gives 1.988, whose fraction 0.988 is too large.
    if (e2 > 0.5 && e2 - std::floor(e2) < g)
        return e >= 0 ? ContourMark::Crest : ContourMark::Trough;
    return ContourMark::None;
}

double PhasorWheel::length(int j)
{
    static constexpr std::array<double, count> lengths{20, 25, 35, 15, 40, 30, 45};
    return lengths[j];
}

// The speed rises by 10δ from one phasor to the next, so with δ = 0 all seven turn at 10.
double PhasorWheel::angularSpeed(int j) const { return 10 + 10 * j * delta_; }

std::complex<double> PhasorWheel::tip(int j, double tau) const
{
    static constexpr std::array<double, count> startPhases{1.0054, 2.0024, 5.3097, 6.3013, 3.9032, 1.6028, 0};
    return std::polar(length(j), angularSpeed(j) * tau + startPhases[j]);
}

std::complex<double> PhasorWheel::sum(double tau) const
{
    std::complex<double> s;
    for (int j = 0; j < count; ++j)
        s += tip(j, tau);
    return s;
}

}  // namespace feld
