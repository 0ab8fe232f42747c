#pragma once

#include <numbers>
#include <vector>

// The electric field of a half-wave dipole in steady oscillation, from closed formulas, and
// the field lines traced through it by steps along the field direction. Model coordinates:
// x along the equatorial line away from the dipole, z along its axis, upward.
namespace feld {

struct FieldVector {
    double ex = 0;
    double ez = 0;
};

// A traced step from (x0, z0) to (x1, z1), in the half z < 0; its mirror image is the other
// half of the loop.
struct LineSegment {
    double x0, z0, x1, z1;
};

struct FieldLines {
    double firstStart = 0;   // where the first line of the family starts on the equatorial line
    std::vector<LineSegment> segments;
};

class HertzDipole {
public:
    static constexpr double waveNumberLength = 20;   // the wave number is 1/20
    static constexpr double wavelength = 2 * std::numbers::pi * waveNumberLength;
    static constexpr double halfLength = wavelength / 4;   // the dipole is half a wavelength long
    static constexpr double startPhase = -2 * std::numbers::pi * 0.49;
    static constexpr double phaseStep = 2 * std::numbers::pi / 150;
    static constexpr double switchOffAfter = 2 * std::numbers::pi * 0.49;   // elapsed phase
    static constexpr double lineSpacing = wavelength / 10;
    static constexpr double tracingStep = 2;
    static constexpr double tracingEnd = 270;   // tracing stops beyond this x
    // A line that neither closes nor leaves is cut here, so every frame's tracing ends.
    static constexpr int maxStepsPerLine = 4000;

    double phase() const { return phase_; }
    double elapsed() const { return phase_ - startPhase; }
    bool switchedOff() const { return elapsed() > switchOffAfter; }
    // The charge on the dipole as the circles show it: 5 sin(elapsed phase).
    double charge() const;

    void advance() { phase_ += phaseStep; }

    FieldVector fieldAt(double x, double z) const;
    FieldLines traceLines() const;

private:
    double phase_ = startPhase;
};

}  // namespace feld
