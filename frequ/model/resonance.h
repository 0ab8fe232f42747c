#pragma once

#include <vector>

// One damped oscillator with a natural frequency of 20 Hz, driven at frequency f, described by
// the closed formulas of its steady state. Lengths returned by the geometry helpers are the
// logical units of the resonance window.
namespace frequ {

class Resonance {
public:
    static constexpr double naturalFrequency = 20;   // Hz
    static constexpr double forceScale = 600;        // numerator of the amplitude formula

    explicit Resonance(double damping) : k_(damping) {}
    double damping() const { return k_; }

    // A(f) = 600 / sqrt(w^2 k^2 + (w^2 - w0^2)^2). Not finite for k = 0 at exactly 20 Hz.
    double amplitude(double f) const;
    // Phase lag of the response behind the drive, between 0 and pi; pi/2 at resonance.
    double phaseLag(double f) const;
    // True where w^2 - w0^2 is too small for the arctangent: on the 0.1 Hz grid only at 20 Hz.
    static bool atResonance(double f);

    static double angular(double f);

private:
    double k_;
};

// The resonance diagram: frequency 0 to 40 Hz over 300 units from the origin (140, 400).
struct ResonanceDiagram {
    static constexpr double originX = 140;
    static constexpr double originY = 400;
    static constexpr double unitsPerHz = 7.5;
    static constexpr double amplitudeScale = 1000;
    static constexpr double phaseScale = 30;
    static constexpr double markerX = 290;   // 20 Hz

    static double x(double f) { return originX + unitsPerHz * f; }
    static double amplitudeY(double a) { return originY - amplitudeScale * a; }
    static double phaseY(double delta) { return originY - phaseScale * delta; }
};

struct CurvePoint {
    double f = 0;
    double amplitude = 0;
    double phase = 0;
};

// The curves as the window plots them: f = 0 to 40 Hz in steps of 0.1 Hz, 401 points. Each f
// is i / 10, so the sweep meets 20 Hz exactly; there the amplitude of the previous step is
// kept, because the closed form has no finite value for an undamped oscillator.
std::vector<CurvePoint> resonanceCurve(const Resonance& r);

// The operating point chosen on the frequency slider: values 0 to 400 give f = value / 10.
struct OperatingPoint {
    double f = 0;
    double amplitude = 0;
    double phase = 0;
};
OperatingPoint operatingPoint(const Resonance& r, int sliderValue);

// The time plot above the diagram: drive and forced response against time.
struct TimePlot {
    static constexpr double dt = 0.0007;      // s per frame
    static constexpr double sweepEnd = 0.6;   // s
    static constexpr double originX = 20;
    static constexpr double unitsPerSecond = 1000;
    static constexpr double driveBaseY = 40;
    static constexpr double responseBaseY = 150;
    static constexpr double driveScale = 10;
    static constexpr double responseScale = 500;

    // Time of frame n of a sweep (0-based), computed without accumulated rounding.
    static double time(int frame) { return frame * dt; }
    // The sweep goes on after a frame whose advanced time is still below 0.6 s.
    static bool continuesAt(double t) { return t < sweepEnd; }
    static double x(double t) { return originX + unitsPerSecond * t; }
    static double driveY(double f, double t);
    // The response uses the operating point's amplitude and lag, which the sliders may have
    // set for another damping, and the frequency read afresh for this frame.
    static double responseY(double f, double amplitude, double phase, double t);
};

}  // namespace frequ
