#pragma once

#include "model/wave_point.h"

// Two transverse waves of equal wavelength and amplitude, one running to the right (row a,
// red), one to the left (row b, blue), and their sum phasor by phasor (row c): red phasor,
// blue phasor on its tip, black sum from the centre to the blue tip. The sum's length depends
// on the place only, so its square (row d) is a fixed curve with zeros at the nodes. All
// numbers are the window's logical units.
namespace wavephasor {

struct CounterWaveLayout {
    static constexpr double firstX = 18;
    static constexpr double spacing = 30;
    static constexpr double axisEndX = 618;
    static constexpr double rowAY = 55;
    static constexpr double rowBY = 125;
    static constexpr double rowCY = 190;
    // The x half-axis is stretched by the ratio of the window's scale factors, so that the
    // phasors turn on circles on the screen.
    static constexpr double halfAxisY = 22;
    static constexpr double halfAxisX = 1.2 * halfAxisY;
    static constexpr double phaseStep = 0.6;    // from one phasor to the next
    static constexpr double phasePerFrame = 0.2;
    static constexpr double tipRadius = 3;
    static constexpr int fullHighestIndex = 21;
    static constexpr int againHighestIndex = 20;
    static constexpr double redPointY = 25;
    static constexpr double bluePointY = 155;
    static constexpr double runningPointRadius = 3;
};

double counterPhasorX(int i);

// The figure of row c for phasor i: red from the centre, blue on the red tip, black sum.
struct SumFigure {
    Point centre;
    Point redTip;
    Point blueTip;   // also the tip of the black sum
};

// A running point moves from oldX to newX; the flags say whether the old circle is wiped and
// the new one drawn.
struct RunningPointMove {
    double oldX = 0;
    double newX = 0;
    bool wipeOld = false;
    bool drawNew = false;
};

// The animated state of the window: the common phase, the number of phasors and the two
// running points that follow the phase of each wave.
class CounterWaves {
public:
    int highestIndex() const { return highestIndex_; }
    double phase() const { return phase_; }

    // Before the first animation: phase 0 and the blue point's first turn.
    void prepare();
    // The again button's restart: phase 0, and one phasor fewer, as the restarted picture has.
    void restartFromAgain();
    void advance() { phase_ += CounterWaveLayout::phasePerFrame; }

    Point redTip(int i) const;    // row a
    Point blueTip(int i) const;   // row b
    SumFigure sum(int i) const;   // row c
    // Length of the sum phasor in units of the y axis (x components divided by the stretch).
    double sumLength(int i) const;

    // Red point in row a: runs with the right-going phase from x = 55 and starts again at the
    // left once past 660.
    RunningPointMove moveRedPoint();
    // Blue point in row b: sits on a fixed phase of the left-going wave; once it has run out
    // at the left it jumps two wavelengths back to the right.
    RunningPointMove moveBluePoint();

private:
    double phase_ = 0;
    int highestIndex_ = CounterWaveLayout::fullHighestIndex;
    double redPointStartPhase_ = 0;
    double redPointX_ = 0;
    int blueTurn_ = 1;
    double bluePointX_ = 0;
};

// Dashed node lines, k = 0..4, at the zeros of row d (k = 0 lies left of the surface).
inline constexpr int nodeLineCount = 5;
inline constexpr double nodeLineTopY = 50;
inline constexpr double nodeLineBottomY = 290;
double nodeLineX(int k);

// Row d, the squared length of the sum along x, for the curve parameter u (x = u - 60).
struct LengthCurve {
    static constexpr double baselineY = 291;
    static constexpr double baselineStartX = 10;
    static constexpr double baselineEndX = 630;
    static constexpr double footY = 290;
    static constexpr int firstU = 70;
    static constexpr int lastU = 710;
    static constexpr int lineStep = 25;     // the black bars
    static constexpr int circleStep = 5;    // the small circles on the curve
    static constexpr double circleRadius = 1;
    static double x(double u) { return u - 60; }
    static double height(double u);
    static Point top(double u) { return {x(u), footY - height(u)}; }
};

}  // namespace wavephasor
