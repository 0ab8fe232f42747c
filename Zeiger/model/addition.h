#pragma once

#include "model/phasor.h"

// Two oscillations of equal frequency, green and red, added by adding their rotating phasors.
// Time t counts frames; the numbers are the window's logical units.
namespace zeiger {

struct AdditionFrame {
    int t = 0;             // frame index, 0 for the first frame
    double psi = 0;        // phase of green, radians
    Phasor green;
    Phasor red;
    Phasor sum;
    double plotX = 0;      // x of the three s(t) points of this frame
};

class Addition {
public:
    static constexpr double centreX = 160;
    static constexpr double centreY = 260;
    static constexpr double startPhase = 0.1;
    static constexpr int framesPerPeriod = 50;
    static constexpr double horizontalSquash = 0.73;   // applied to the model's h component
    static constexpr double horizontalStretch = 1.4;   // applied when the tip is drawn
    static constexpr double axisX = 320;
    static constexpr double plotStep = 5;
    static constexpr double plotEndX = 750;
    static constexpr double axisEndX = 835;

    // phiDegrees: angle of red against green; red and green: amplitudes.
    Addition(double phiDegrees, double red, double green);

    AdditionFrame frame(int t) const;

    // The frame after frame t is drawn only while the s(t) points have not yet reached the end.
    static bool continuesAfter(const AdditionFrame& f) { return f.plotX < plotEndX; }

    static double tipX(Phasor p) { return centreX + horizontalStretch * p.h; }
    static double tipY(Phasor p) { return centreY - p.v; }

    // The construction is built up in three paces. While fewer than three frames are complete,
    // each of its four steps waits for a click; up to the seventh frame each frame waits for one;
    // after that the animation goes on by itself.
    static bool stepsWaitFor(int framesComplete) { return framesComplete < 3; }
    static bool runsByItselfAfter(int framesComplete) { return framesComplete > 6; }

    // The scroll bar gives the angle in steps of 3.6 degrees (0 to 100 for a full turn).
    static double angleFromScrollValue(int value) { return 3.6 * value; }

private:
    double phi_;   // radians
    double red_;
    double green_;
};

}  // namespace zeiger
