/*
 * Computes the steady state of the driven, damped oscillator: its amplitude and phase lag by drive
 * frequency, the curve the window plots, the operating point for a slider value, and the y
 * positions for the time plot.
 */
#include "model/resonance.h"

#include <cmath>
#include <numbers>

namespace frequ {

namespace {
// Measured in squared angular frequency. On the 0.1 Hz grid, neighbouring points differ in w² by
// far more than 0.1, so at most one grid point counts as resonance.
constexpr double resonanceTolerance = 0.1;   // in (rad/s)^2
}

double Resonance::angular(double f)
{
    return 2 * std::numbers::pi * f;
}

bool Resonance::atResonance(double f)
{
    const double w = angular(f), w0 = angular(naturalFrequency);
    return std::abs(w * w - w0 * w0) < resonanceTolerance;
}

double Resonance::amplitude(double f) const
{
    const double w = angular(f), w0 = angular(naturalFrequency);
    const double detuning = w * w - w0 * w0;
    return forceScale / std::sqrt(w * w * k_ * k_ + detuning * detuning);
}

double Resonance::phaseLag(double f) const
{
    // Here w0² − w² is zero or nearly so, which would put the arctangent's denominator at zero, so
    // the lag is fixed at pi/2.
    if (atResonance(f))
        return std::numbers::pi / 2;
    const double w = angular(f), w0 = angular(naturalFrequency);
    const double lag = std::atan(w * k_ / (w0 * w0 - w * w));
    // Above resonance the arctangent turns negative; the lag goes on towards pi.
    return lag < 0 ? lag + std::numbers::pi : lag;
}

std::vector<CurvePoint> resonanceCurve(const Resonance& r)
{
    constexpr int steps = 400;
    std::vector<CurvePoint> curve;
    curve.reserve(steps + 1);
    double previousAmplitude = 0;
    for (int i = 0; i <= steps; ++i) {
        CurvePoint p;
        // f runs from 0 to 40 Hz in 0.1 Hz steps, matching the frequency slider's 0 to 400.
        p.f = i / 10.0;
        // At resonance the curve repeats the previous amplitude instead of using the formula,
        // whose value there grows without bound as k_ approaches 0.
        p.amplitude = Resonance::atResonance(p.f) ? previousAmplitude : r.amplitude(p.f);
        p.phase = r.phaseLag(p.f);
        previousAmplitude = p.amplitude;
        curve.push_back(p);
    }
    return curve;
}

OperatingPoint operatingPoint(const Resonance& r, int sliderValue)
{
    OperatingPoint p;
    p.f = sliderValue / 10.0;
    p.amplitude = r.amplitude(p.f);
    p.phase = r.phaseLag(p.f);
    return p;
}

double TimePlot::driveY(double f, double t)
{
    return driveBaseY - driveScale * std::sin(Resonance::angular(f) * t);
}

double TimePlot::responseY(double f, double amplitude, double phase, double t)
{
    // Example: with phase pi/2, the response's sine is at 0 while the drive's is at its peak, a
    // quarter period behind.
    return responseBaseY - responseScale * amplitude * std::sin(Resonance::angular(f) * t - phase);
}

}  // namespace frequ
