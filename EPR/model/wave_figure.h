#pragma once

#include "polarization.h"

// The oblique view of 18a: a transverse wave running along an axis up to the right into a
// polarizer at P, and what passes it. Plain points in drawing units (y downward).
namespace epr {

struct Pt {
    double x = 0, y = 0;
};

class WaveFigure {
public:
    static constexpr int polarizerSample = 314;   // the sample index that lies at P
    static constexpr int lastFrameOffset = 194;   // frame offsets run 0, 2, ... 194: 98 frames

    WaveFigure(Pt polarizer, double betaDegrees);

    Pt polarizer() const { return p_; }
    double beta() const { return betaDegrees_; }

    // The point of the propagation axis at sample place s, and of the second (50°) axis.
    Pt axis(double s) const;
    Pt secondAxis(double s) const;
    // The incoming red wave's point at place s for the displacement w: tilted by β.
    Pt red(double s, double w) const;
    // Behind the polarizer: the Blau part (w cos β, vertical) on the first axis and the Grün
    // part (w sin β, horizontal) on the second.
    Pt blue(double s, double w) const;
    Pt green(double s, double w) const;
    // The displacement carried at place s in the frame with offset o: the wave runs towards
    // larger s. Red places 0 ... 314 and the places behind P, 314 ... 628, both read the
    // samples 314 - o ... 628 - o, so the wave is continuous at P.
    static int sampleBefore(int s, int o) { return s + polarizerSample - o; }
    static int sampleBehind(int s, int o) { return s - o; }

private:
    Pt p_;
    double betaDegrees_;
    double sinB_, cosB_;
};

}  // namespace epr
