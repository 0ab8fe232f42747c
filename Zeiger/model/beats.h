#pragma once

#include "model/phasor.h"

// Beats: green at 50 Hz and blue at 50 Hz + df, both of amplitude 40, and their red sum.
// t is in seconds; the numbers are the window's logical units.
namespace zeiger {

struct BeatFrame {
    double t = 0;
    Phasor green;
    Phasor blue;
    Phasor sum;
    double plotX = 0;   // x of the red s(t) point
    double plotY = 0;   // y of the red s(t) point
};

struct Beats {
    static constexpr double centreX = 100;
    static constexpr double centreY = 200;
    static constexpr double amplitude = 40;
    static constexpr double baseFrequency = 50;
    static constexpr double dt = 0.00007;
    static constexpr double axisX = 200;
    static constexpr double pixelsPerSecond = 1000;
    static constexpr double runLength = 0.5;   // seconds shown in one run

    // Frame n (1-based; time advances before the first frame is drawn). df may change from
    // frame to frame: the blue phase is computed afresh from t, not accumulated.
    static BeatFrame frame(int n, double df);

    // A run ends with the frame whose time has passed the diagram's 0.5 s.
    static bool continuesAfter(const BeatFrame& f) { return pixelsPerSecond * f.t <= 500; }

    static double tipX(Phasor p) { return centreX + p.h; }
    static double tipY(Phasor p) { return centreY - p.v; }

    // The scroll bar runs from 0 to 50 for -10 Hz to +40 Hz.
    static double differenceFromScrollValue(int value) { return value - 10; }
};

}  // namespace zeiger
