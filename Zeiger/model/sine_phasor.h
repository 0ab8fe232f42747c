#pragma once

// One red phasor turning about a fixed centre; its vertical projection is s = A sin t and the
// same value is plotted against time to the right. The numbers are the window's logical units.
namespace zeiger {

struct SinePhasorFrame {
    double t = 0;        // phase = time, one unit of angular frequency
    double c = 0;        // A cos t, the horizontal component before stretching
    double s = 0;        // A sin t, the vertical component
    double plotX = 0;    // x of the s(t) point
};

struct SinePhasor {
    static constexpr double centreX = 100;
    static constexpr double baselineY = 155;
    static constexpr double axisX = 218;
    static constexpr double projectionEndX = 216;
    static constexpr double amplitude = 40;
    static constexpr double horizontalStretch = 1.3;
    static constexpr double dt = 0.05;
    static constexpr double timeScale = 20;
    static constexpr double plotEndX = 630;

    // Frame n (1-based) of the animation.
    static SinePhasorFrame frame(int n);
    // True while the animation goes on after frame n.
    static bool continuesAfter(const SinePhasorFrame& f) { return f.plotX < plotEndX; }
    // The tip of the drawn phasor.
    static double tipX(const SinePhasorFrame& f) { return centreX + horizontalStretch * f.c; }
    static double tipY(const SinePhasorFrame& f) { return baselineY - f.s; }
};

}  // namespace zeiger
