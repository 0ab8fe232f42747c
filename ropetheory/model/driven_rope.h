#pragma once

#include "rope.h"

// The 1 m rope of 50 segments whose left end an exciter moves sinusoidally, so that standing
// waves form between the exciter and the right end.
namespace ropetheory {

class DrivenRope {
public:
    static constexpr int segments = 50;
    static constexpr double segmentLength = 0.02;   // m
    static constexpr double frameTime = 0.001;      // s of rope time per frame
    // The explicit scheme is stable only while c dt / dx stays below 1, which a whole frame
    // reaches at the top of the rope-force range (S = 400 N); each frame is therefore done in
    // sub-steps.
    static constexpr int subSteps = 2;
    static constexpr double startDisplacementWithoutTension = 10;

    static double screenX(int i) { return 10 + 12.8 * i; }
    // The missing end's damper slider: R = 1000 - value. It starts where R is the matched
    // c / dx of the rope force, at which a wave leaves the rope without reflection.
    static constexpr int damperSliderMaximum = 1000;
    static int matchedDamperSlider(double tension);
    static double damperFromSlider(int value) { return damperSliderMaximum - value; }

    DrivenRope();

    Rope& rope() { return rope_; }
    const Rope& rope() const { return rope_; }

    // At rest, except that without tension the uncoupled points start displaced.
    void start();
    // One frame with the exciter's amplitude (drawing units) and frequency (Hz).
    void step(double amplitude, double hertz);

    double time() const { return t_; }

private:
    Rope rope_;
    double t_ = 0;
};

}  // namespace ropetheory
